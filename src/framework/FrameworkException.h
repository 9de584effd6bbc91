#pragma once

#include "engine/core/CompositeFormat.h"
#include "engine/core/Error.h"

#include <concepts>
#include <exception>

namespace qx {

/// An argument of a message's composite format; an exception_ptr is an inner exception instead.
template <class T>
concept MessageArgument = !std::same_as<T, std::exception_ptr>;

/// The framework's argument and state errors.
class FrameworkException : public Error {
public:
    explicit FrameworkException(const std::string& message) : Error(message) {}
    FrameworkException(const std::string& message, std::exception_ptr innerException)
        : Error(message), m_InnerException(std::move(innerException)) {}

    /// The message in the composite format, checked against its arguments when it is compiled.
    template <MessageArgument First, class... Rest>
    FrameworkException(CompositeFormatString<1 + sizeof...(Rest)> format, const First& first, const Rest&... rest)
        : Error(Compose(format.Get(), first, rest...)) {}

    const std::exception_ptr& InnerException() const { return m_InnerException; }

private:
    std::exception_ptr m_InnerException;
};

} // namespace qx
