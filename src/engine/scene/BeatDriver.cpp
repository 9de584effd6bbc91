/*
 * Starts the Lua scripts and then passes them the frame's phases. The base script returns a table
 * of functions, which the driver keeps and calls from its frame, late-frame and physics-step
 * handlers.
 */
#include "engine/scene/BeatDriver.h"

#include "engine/core/Console.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/Registry.h"

namespace qx {

void BeatDriver::StartScripts(SceneObject& host) {
    const std::function<void(std::string_view)> report = Console::Escaped;
    const auto beats = LuaState::LoadFile("Runtime/Base.lua").Call<LuaTable>(report);
    LuaState::LoadFile("Runtime/HotFix.lua").Call();

    auto& driver = host.Attach<BeatDriver>();
    // Without a table the driver stays attached with no functions to call, and still releases
    // collected Lua objects in its late frame.
    if (!beats)
        return;
    driver.m_Update = beats.Get<LuaFunction>("update");
    driver.m_LateUpdate = beats.Get<LuaFunction>("lateUpdate");
    driver.m_FixedUpdate = beats.Get<LuaFunction>("fixedUpdate");
}

void BeatDriver::OnFrame() {
    if (m_Update)
        m_Update.Call(Time::Delta(), Time::UnscaledDelta());
}

void BeatDriver::OnLateFrame() {
    if (m_LateUpdate)
        m_LateUpdate.Call();
    LuaObjects::ReleaseCollected();
}

void BeatDriver::OnPhysicsStep() {
    if (m_FixedUpdate)
        m_FixedUpdate.Call(Time::PHYSICS_STEP);
}

QX_CLASS(BeatDriver, "Engine.BeatDriver", Component) {}

} // namespace qx
