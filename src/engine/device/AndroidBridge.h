#pragma once

#include "engine/core/Value.h"

#include <string>

namespace qx {

/// A class of the app's Java side. A missing class or method, and a Java failure, are Errors. A Java byte[] travels as
/// a text that holds the bytes.
class JavaClass {
public:
    explicit JavaClass(std::string name) : m_Name(std::move(name)) {}

    Value CallStatic(std::string_view method, const Value::List& args = {}) const;

private:
    std::string m_Name;
};

} // namespace qx
