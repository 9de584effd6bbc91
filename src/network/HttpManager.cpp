#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "network/IHttpManager.h"

namespace qx {

class HttpManager final : public FrameworkManager, public IHttpManager {
public:
    void OnUpdate(float, float) override {}
    void Shutdown() override {}
};

QX_CLASS(IHttpManager, "qx.IHttpManager") {
    c.Interface();
}

QX_CLASS(HttpManager, "qx.HttpManager", FrameworkManager) {
    c.Implements<IHttpManager>();
}

} // namespace qx
