#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "network/IDownloadManager.h"

namespace qx {

class DownloadManager final : public FrameworkManager, public IDownloadManager {
public:
    void OnUpdate(float, float) override {}
    void Shutdown() override {}
};

QX_CLASS(IDownloadManager, "qx.IDownloadManager") {
    c.Interface();
}

QX_CLASS(DownloadManager, "qx.DownloadManager", FrameworkManager) {
    c.Implements<IDownloadManager>();
}

} // namespace qx
