#pragma once

#include "engine/core/CompositeFormat.h"
#include "engine/core/Error.h"

#include <exception>

namespace qx {

/// The framework's argument and state errors.
class FrameworkException : public Error {
public:
    FrameworkException() : Error("A framework error occurred.") {}
    explicit FrameworkException(const std::string& message) : Error(message) {}
    FrameworkException(const std::string& message, std::exception_ptr innerException)
        : Error(message), m_InnerException(std::move(innerException)) {}

    /// The message in the composite format, checked against its arguments when it is compiled.
    template <class First, class... Rest>
    FrameworkException(CompositeFormatString<1 + sizeof...(Rest)> format, const First& first,
                       const Rest&... rest) requires(!std::same_as<First, std::exception_ptr>)
        : Error(Compose(format.Get(), first, rest...)) {}

    const std::exception_ptr& InnerException() const { return m_InnerException; }

private:
    std::exception_ptr m_InnerException;
};

} // namespace qx
