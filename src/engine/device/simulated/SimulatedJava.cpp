#include "engine/device/simulated/SimulatedJava.h"

#include "engine/core/Application.h"
#include "engine/core/Error.h"

namespace qx {
namespace {

using MethodsByClass = std::map<std::string, SimulatedJavaClass::Methods>;

MethodsByClass& StaticMethods() {
    static MethodsByClass classes;
    return classes;
}

MethodsByClass& InstanceMethods() {
    static MethodsByClass classes;
    return classes;
}

Value CallMethod(const MethodsByClass& classes, const std::string& className, std::string_view method,
                 const Value::List& args) {
    if (const auto found = classes.find(className); found != classes.end())
        if (const auto call = found->second.find(method); call != found->second.end())
            return call->second(args);
    throw Error("the Java side has no method {}.{}", className, method);
}

} // namespace

SimulatedJavaClass::SimulatedJavaClass(const std::string& name, Methods staticMethods, Methods instanceMethods) {
    StaticMethods()[name].merge(staticMethods);
    if (!instanceMethods.empty())
        InstanceMethods()[name].merge(instanceMethods);
}

std::shared_ptr<JavaProxy> SimulatedJavaClass::AsProxy(const Value& argument, std::string_view interfaceName) {
    auto* proxy = dynamic_cast<JavaProxy*>(argument.GetObject());
    if (!proxy || proxy->InterfaceName() != interfaceName)
        argument.ThrowExpected(interfaceName);
    return {proxy->shared_from_this(), proxy};
}

Value JavaClass::CallStatic(std::string_view method, const Value::List& args) const {
    return CallMethod(StaticMethods(), m_Name, method, args);
}

JavaObject::JavaObject(std::string className) : m_ClassName(std::move(className)) {
    if (Application::Platform() != RuntimePlatform::Android)
        throw Error("cannot make a {}: only Android has a Java side", m_ClassName);
    if (!InstanceMethods().contains(m_ClassName))
        throw Error("the Java side cannot make a {}", m_ClassName);
}

Value JavaObject::Call(std::string_view method, const Value::List& args) const {
    return CallMethod(InstanceMethods(), m_ClassName, method, args);
}

} // namespace qx
