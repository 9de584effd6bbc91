#include "engine/script/Registry.h"
#include "framework/FrameworkManager.h"
#include "sound/ISoundManager.h"

namespace qx {

class SoundManager final : public FrameworkManager, public ISoundManager {
public:
    void OnUpdate(float, float) override {}
    void Shutdown() override {}
};

QX_CLASS(ISoundManager, "qx.ISoundManager") {
    c.Interface();
}

QX_CLASS(SoundManager, "qx.SoundManager", FrameworkManager) {
    c.Implements<ISoundManager>();
}

} // namespace qx
