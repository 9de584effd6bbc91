#pragma once

#include "engine/core/Sole.h"
#include "engine/scene/Component.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// Starts the scripts when it is created, then forwards focus, pause, quit and the Escape key to them.
class LuaManager final : public Component {
public:
    static inline SoleHandle<LuaManager> Instance;

    /// A global or a dotted path; empty when there is no such function.
    LuaFunction GetLuaFunction(const std::string& funcName, bool beLogMiss);

    /// With exactly one argument. A missing function is skipped; an error of the script is thrown.
    void CallFunction(const std::string& funcName, const LuaRef& args, bool beLogMiss);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnFocus(bool hasFocus) override;
    void OnPause(bool pauseStatus) override;
    void OnQuit() override;

    /// Set once the main script has run.
    static inline bool _initialize = false;
};

} // namespace qx
