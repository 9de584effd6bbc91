#pragma once

#include "engine/device/AndroidBridge.h"

#include <functional>
#include <map>

namespace qx {

/// A Java class of the simulated device. Define one as a constant, in a file named after the class.
class SimulatedJavaClass {
public:
    using Methods = std::map<std::string, std::function<Value(const Value::List& args)>, std::less<>>;

    /// Only a class with instance methods can be constructed.
    SimulatedJavaClass(const std::string& name, Methods staticMethods, Methods instanceMethods = {});

    /// The argument as an implementation of that interface; an Error when it is none.
    static std::shared_ptr<JavaProxy> AsProxy(const Value& argument, std::string_view interfaceName);
};

} // namespace qx
