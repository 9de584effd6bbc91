#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "network/INetworkManager.h"

namespace qx {

class NetworkManager final : public FrameworkManager, public INetworkManager {
public:
    void OnUpdate(float, float) override {}
    void Shutdown() override {}
};

QX_CLASS(INetworkManager, "qx.INetworkManager") {
    c.Interface();
}

QX_CLASS(NetworkManager, "qx.NetworkManager", FrameworkManager) {
    c.Implements<INetworkManager>();
}

} // namespace qx
