#include "engine/device/simulated/SimulatedJava.h"

#include "engine/core/Error.h"
#include "engine/device/AndroidBridge.h"

namespace qx {
namespace {

std::map<std::string, SimulatedJavaClass::Methods>& Classes() {
    static std::map<std::string, SimulatedJavaClass::Methods> classes;
    return classes;
}

} // namespace

SimulatedJavaClass::SimulatedJavaClass(const std::string& name, Methods staticMethods) {
    Classes()[name].merge(staticMethods);
}

Value JavaClass::CallStatic(std::string_view method, const Value::List& args) const {
    if (const auto found = Classes().find(m_Name); found != Classes().end())
        if (const auto call = found->second.find(method); call != found->second.end())
            return call->second(args);
    throw Error("the Java side has no static method {}.{}", m_Name, method);
}

} // namespace qx
