#pragma once

#include "engine/core/Value.h"

#include <string>

namespace qx {

/// A class of the app's Java side. A missing class or method, and a Java failure, are Errors. A Java byte[] travels as
/// a text that holds the bytes, any other array as a list.
class JavaClass {
public:
    explicit JavaClass(std::string name) : m_Name(std::move(name)) {}

    Value CallStatic(std::string_view method, const Value::List& args = {}) const;

private:
    std::string m_Name;
};

/// An instance of a class of the app's Java side, made with its no-argument constructor. Failures are Errors.
class JavaObject {
public:
    explicit JavaObject(std::string className);

    Value Call(std::string_view method, const Value::List& args = {}) const;

private:
    std::string m_ClassName;
};

/// Implements a Java interface natively. Passed as an argument, it lives for as long as the Java side holds it.
class JavaProxy : public Object {
public:
    explicit JavaProxy(std::string interfaceName) : m_InterfaceName(std::move(interfaceName)) {}

    const std::string& InterfaceName() const { return m_InterfaceName; }

    /// The Java side calls a method of the interface, on any thread.
    virtual void Invoke(std::string_view method, const Value::List& args) = 0;

private:
    std::string m_InterfaceName;
};

} // namespace qx
