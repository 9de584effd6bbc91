#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "framework/pool/IPoolManager.h"

namespace qx {

class PoolManager final : public FrameworkManager, public IPoolManager {
public:
    void OnUpdate(float, float) override {}
    void Shutdown() override {}
};

QX_CLASS(IPoolManager, "qx.IPoolManager") {
    c.Interface();
}

QX_CLASS(PoolManager, "qx.PoolManager", FrameworkManager) {
    c.Implements<IPoolManager>();
}

} // namespace qx
