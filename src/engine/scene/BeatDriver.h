#pragma once

#include "engine/scene/Component.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// Fires the scripts' UpdateBeat, LateUpdateBeat and FixedUpdateBeat, and advances their routines.
class BeatDriver final : public Component {
public:
    /// Runs the base script, which defines the beats, and the hot-fix script; then adds the driver to `host`.
    static void StartScripts(SceneObject& host);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    LuaFunction m_Update, m_LateUpdate, m_FixedUpdate;
};

} // namespace qx
