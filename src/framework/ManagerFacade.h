#pragma once

namespace qx {

class IDownloadManager;
class IHttpManager;
class INetworkManager;
class IPoolManager;
class IPrefsManager;
class IResManager;
class ISoundManager;

/// The way to the seven framework managers. Its first use creates them all, in the order below; if that fails, every
/// later use fails too.
class ManagerFacade {
public:
    static IResManager& ResManager();
    static IPrefsManager& PrefsManager();
    static INetworkManager& NetworkManager();
    static ISoundManager& SoundManager();
    static IDownloadManager& DownloadManager();
    static IHttpManager& HttpManager();
    static IPoolManager& PoolManager();

private:
    struct Managers;

    static const Managers& Get();
    static void InitManager();
};

} // namespace qx
