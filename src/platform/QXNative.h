#pragma once

#include "engine/core/Sole.h"
#include "engine/core/Value.h"
#include "engine/scene/Component.h"

#include <map>

namespace qx {

/// Hands the native side's JSON messages to the listeners of their "method". A name has at most one listener of each
/// kind; the one-shot listener runs first.
class QXNative final : public Component {
public:
    /// Gets the message's object, or null when the message is a bare name.
    using Listener = std::function<void(const Value& data)>;

    /// Makes the receiving scene object when there is none.
    static QXNative& instance();

    static void AddListenerOnce(const std::string& method, const Listener& callback);
    static void AddListener(const std::string& method, const Listener& callback);

    /// Leaves a one-shot listener in place.
    static void RemoveListener(const std::string& method);

    /// Does nothing.
    static void ConnectReachStartNotifier();

    void Callback(const std::string& param);

private:
    static void Init();
    void Dispatch(const std::string& name, const Value& data);

    static inline SoleHandle<QXNative> s_Instance;

    std::map<std::string, Listener> m_CallbacksOnce, m_Callbacks;
};

} // namespace qx
