/*
 * Provides the download manager that scripts see through IDownloadManager. Its calls to add or
 * remove downloads end in an error that names qx.HttpTask as the way to download, and its update
 * and shutdown do no work of their own.
 */
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "network/IDownloadManager.h"

namespace qx {

// Defined in this source file, so other code reaches it through the interface or the registration
// at the end.
class DownloadManager final : public FrameworkManager, public IDownloadManager {
public:
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    int AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                    const Value& userData) override;
    bool RemoveDownload(int id) override;
    void RemoveAllDownload() override;

private:
    // Because it is marked noreturn, AddDownload and RemoveDownload can end with this call and
    // need no return value.
    [[noreturn]] static void Refuse() { throw Error("the operation is not implemented: download with qx.HttpTask"); }
};

void DownloadManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    QX_HOOK(DownloadManager, OnUpdate, elapseSeconds, realElapseSeconds);
}

void DownloadManager::Shutdown() {
    QX_HOOK(DownloadManager, Shutdown);
}

int DownloadManager::AddDownload(const std::string& downloadPath, const std::string& downloadUri, int priority,
                                 const Value& userData) {
    QX_HOOK(DownloadManager, AddDownload, downloadPath, downloadUri, priority, userData);
    Refuse();
}

bool DownloadManager::RemoveDownload(int id) {
    QX_HOOK(DownloadManager, RemoveDownload, id);
    Refuse();
}

void DownloadManager::RemoveAllDownload() {
    QX_HOOK(DownloadManager, RemoveAllDownload);
    Refuse();
}

// What scripts see of the downloads and their settings.
QX_CLASS(IDownloadManager, "qx.IDownloadManager") {
    using Self = IDownloadManager;
    c.Interface();
    c.Method<&Self::AddDownload>("AddDownload");
    // The shorter form for scripts: it passes priority 0, turns omitted user data into a null
    // value, and goes through the same virtual AddDownload as the full form.
    c.Method("AddDownload",
             [](Self& self, const std::string& path, const std::string& uri, std::optional<Value> userData) {
                 return self.AddDownload(path, uri, 0, userData.value_or(nullptr));
             });
    c.Method<&Self::RemoveDownload>("RemoveDownload");
    c.Method<&Self::RemoveAllDownload>("RemoveAllDownload");
    c.Field<&Self::IsPaused>("IsPaused");
    c.Field<&Self::FlushSize>("FlushSize");
    c.Field<&Self::TimeOut>("TimeOut");
    c.ReadOnlyField<&Self::TotalAgentCount>("TotalAgentCount");
    c.ReadOnlyField<&Self::FreeAgentCount>("FreeAgentCount");
    c.ReadOnlyField<&Self::WorkingAgentCount>("WorkingAgentCount");
    c.ReadOnlyField<&Self::CurrentSpeed>("CurrentSpeed");
}

QX_CLASS(DownloadManager, "qx.DownloadManager", FrameworkManager) {
    // Ties the class to the interface registered above, where the methods and fields are
    // described.
    c.Implements<IDownloadManager>();
    c.New<>();
}

} // namespace qx
