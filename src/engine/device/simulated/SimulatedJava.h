#pragma once

#include "engine/core/Value.h"

#include <functional>
#include <map>

namespace qx {

/// A Java class of the simulated device. Define one as a constant, in a file named after the class.
class SimulatedJavaClass {
public:
    using Methods = std::map<std::string, std::function<Value(const Value::List& args)>, std::less<>>;

    SimulatedJavaClass(const std::string& name, Methods staticMethods);
};

} // namespace qx
