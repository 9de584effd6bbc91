/*
 * Receives native messages on a scene object and passes each to the listeners registered under its
 * name. The static calls create that object on first use and keep the listeners in its two maps.
 * Callback parses the text and works out the name, then Dispatch runs the one-shot listener
 * followed by the lasting one.
 */
#include "platform/QXNative.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

QXNative& QXNative::instance() {
    if (!s_Instance)
        Init();
    return *s_Instance;
}

void QXNative::Init() {
    QX_HOOK_STATIC(QXNative, Init);
    auto& receiver = Make<SceneObject>("QXNative");
    // The listeners live in this component, so losing the object on a scene change would lose them
    // too.
    receiver.SurviveSceneLoads();
    s_Instance = receiver.Attach<QXNative>();
}

void QXNative::AddListenerOnce(const std::string& method, const Listener& callback) {
    QX_HOOK_STATIC(QXNative, AddListenerOnce, method, callback);
    // A second registration under the same name replaces the first. An empty callback may be
    // stored; Dispatch passes over it.
    instance().m_CallbacksOnce[method] = callback;
}

void QXNative::AddListener(const std::string& method, const Listener& callback) {
    QX_HOOK_STATIC(QXNative, AddListener, method, callback);
    instance().m_Callbacks[method] = callback;
}

void QXNative::RemoveListener(const std::string& method) {
    QX_HOOK_STATIC(QXNative, RemoveListener, method);
    instance().m_Callbacks.erase(method);
}

void QXNative::ConnectReachStartNotifier() {
    QX_HOOK_STATIC(QXNative, ConnectReachStartNotifier);
}

void QXNative::Callback(const std::string& param) {
    QX_HOOK(QXNative, Callback, param);
    Console::Info(FixedText("[QXNative] Callback: {}"), param);
    Value message = Json::TryParse(param).value_or(Value());
    // Text that is not a JSON object is itself the name: a plain "resume" reaches the listeners of
    // "resume" with null data. Valid JSON of another kind, such as a list, is treated likewise.
    if (!message.IsDict())
        return Dispatch(param, nullptr);
    if (message["method"].IsNull())
        return Console::Error(FixedText("[QXNative] Callback error. method not found. param = {}"), param);

    // Taken before the numbers are converted, so the conversion cannot alter the name.
    const std::string name = message["method"].ToText();
    message.VisitAll([](Value& value) {
        // For example, 3 in {"method":"done","code":3} is handed on as the floating-point 3.0.
        if (value.IsInteger()) // A large one would reach the scripts as a 64-bit integer.
            value = value.AsNumber();
    });
    Dispatch(name, message);
}

void QXNative::Dispatch(const std::string& name, const Value& data) {
    QX_HOOK(QXNative, Dispatch, name, data);
    // Both are called outside their maps, so a listener may replace or remove itself.
    if (const auto once = m_CallbacksOnce.extract(name); once && once.mapped())
        once.mapped()(data);
    // Looked up only after the one-shot listener has run, so a lasting listener it adds or removes
    // already counts for this message.
    if (const auto found = m_Callbacks.find(name); found != m_Callbacks.end())
        if (const Listener listener = found->second)
            listener(data);
}

QX_CLASS(QXNative, "qx.QXNative", Component) {
    c.Static<&QXNative::AddListenerOnce>("AddListenerOnce");
    c.Static<&QXNative::AddListener>("AddListener");
    c.Static<&QXNative::RemoveListener>("RemoveListener");
    c.Static<&QXNative::ConnectReachStartNotifier>("ConnectReachStartNotifier");
    c.Message<&QXNative::Callback>("Callback");
}

} // namespace qx
