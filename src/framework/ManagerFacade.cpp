/*
 * Resolves the managers through FrameworkFactory once and hands them out as references. Each
 * accessor goes through Get, which runs InitManager on the first use and afterwards returns the
 * same shared struct. An exception from that first run is kept and thrown again on later uses, so
 * creation is not retried.
 */
#include "framework/ManagerFacade.h"

#include "engine/core/Sole.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkFactory.h"
#include "framework/IPrefsManager.h"
#include "framework/pool/IPoolManager.h"
#include "network/IDownloadManager.h"
#include "network/IHttpManager.h"
#include "network/INetworkManager.h"
#include "resources/IResManager.h"
#include "resources/ResConst.h"
#include "sound/ISoundManager.h"

namespace qx {

// Holds shared ownership, so clearing the factory's list does not by itself destroy these
// managers.
struct ManagerFacade::Managers {
    std::shared_ptr<IResManager> res;
    std::shared_ptr<IPrefsManager> prefs;
    std::shared_ptr<INetworkManager> network;
    std::shared_ptr<ISoundManager> sound;
    std::shared_ptr<IDownloadManager> download;
    std::shared_ptr<IHttpManager> http;
    std::shared_ptr<IPoolManager> pool;

    // Set when creation starts, not when it succeeds.
    bool isBegun = false;
    std::exception_ptr failure;

    static inline Sole<Managers> s_Instance;
};

void ManagerFacade::InitManager() {
    QX_HOOK_STATIC(ManagerFacade, InitManager);
    Managers& managers = Managers::s_Instance.Get();
    // Only the resource manager has its editor variant chosen here. The fields are filled one at a
    // time, so a manager that uses the facade while it is being created can reach only those
    // assigned before it: the network manager could already get res and prefs, but not sound.
    managers.res = FrameworkFactory::GetManager<IResManager>(ResConst::IsEditorMode);
    managers.prefs = FrameworkFactory::GetManager<IPrefsManager>(false);
    managers.network = FrameworkFactory::GetManager<INetworkManager>(false);
    managers.sound = FrameworkFactory::GetManager<ISoundManager>(false);
    managers.download = FrameworkFactory::GetManager<IDownloadManager>(false);
    managers.http = FrameworkFactory::GetManager<IHttpManager>(false);
    managers.pool = FrameworkFactory::GetManager<IPoolManager>(false);
}

const ManagerFacade::Managers& ManagerFacade::Get() {
    Managers& managers = Managers::s_Instance.Get();
    try {
        // The flag is raised before InitManager runs, so a nested use of the facade during
        // creation does not start it again; it gets the partly filled struct.
        if (!std::exchange(managers.isBegun, true))
            InitManager();
    } catch (const std::exception&) {
        managers.failure = std::current_exception();
    }
    if (managers.failure)
        std::rethrow_exception(managers.failure);
    return managers;
}

IResManager& ManagerFacade::ResManager() {
    // The pointer can be null even after a successful start, since GetManager returns null for a
    // class that does not implement the interface. Hence the check in every accessor, with the
    // name of the manager concerned.
    return Required(Get().res, "ResManager");
}

IPrefsManager& ManagerFacade::PrefsManager() {
    return Required(Get().prefs, "PrefsManager");
}

INetworkManager& ManagerFacade::NetworkManager() {
    return Required(Get().network, "NetworkManager");
}

ISoundManager& ManagerFacade::SoundManager() {
    return Required(Get().sound, "SoundManager");
}

IDownloadManager& ManagerFacade::DownloadManager() {
    return Required(Get().download, "DownloadManager");
}

IHttpManager& ManagerFacade::HttpManager() {
    return Required(Get().http, "HttpManager");
}

IPoolManager& ManagerFacade::PoolManager() {
    return Required(Get().pool, "PoolManager");
}

QX_CLASS(ManagerFacade, "ManagerFacade") {
    c.Property<&ManagerFacade::ResManager>("ResManager");
    c.Property<&ManagerFacade::PrefsManager>("PrefsManager");
    c.Property<&ManagerFacade::NetworkManager>("NetworkManager");
    c.Property<&ManagerFacade::SoundManager>("SoundManager");
    c.Property<&ManagerFacade::DownloadManager>("DownloadManager");
    c.Property<&ManagerFacade::HttpManager>("HttpManager");
    c.Property<&ManagerFacade::PoolManager>("PoolManager");
}

} // namespace qx
