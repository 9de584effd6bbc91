#pragma once

#include "engine/core/Sole.h"
#include "engine/scene/Component.h"
#include "engine/script/LuaRef.h"

namespace qx {

/// Carries plain texts between the app's native side and the game. It sits on the start-up object.
class NativeBrigeManager final : public Component {
public:
    using CsCallback = std::function<void(const std::string& message)>;

    static inline SoleHandle<NativeBrigeManager> Instance;

    /// From now on native messages go to the table's function "OnNativeMessageCallback".
    void Init(const LuaTable& luaTable);
    void OnNativeMessageCallback(const std::string& str);

    /// `callback` gets the native side's answers until it is replaced; `endCallback` starts what is to be answered.
    void InitCsCallback(const CsCallback& callback, const std::function<void()>& endCallback);
    void OnNativeMessageCsCallback(const std::string& str);

    /// The native side's answer to the text. A failure is logged and gives the empty text.
    std::optional<std::string> CallNativeMethod(const std::string& str);

private:
    void OnCreate() override;

    LuaFunction _onNativeMessageCallback;
    CsCallback m_OnNativeMessageCsCallback;
};

} // namespace qx
