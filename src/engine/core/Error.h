#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace qx {

/// A failure. Its message says what was tried, on what, and why it failed.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// The caller passed something that the operation cannot take: nil, a position out of range, the wrong kind.
class ArgumentError : public Error {
public:
    using Error::Error;
};

/// Text or bytes do not have the form they should.
class FormatError : public Error {
public:
    using Error::Error;
};

/// A setting of qx_settings.json is missing or of the wrong kind. It stays so for the whole run, so the console writes
/// each such error once.
class SettingError : public Error {
public:
    using Error::Error;
};

/// What a nullable argument holds; an ArgumentError that names the argument when it is null.
template <class Nullable>
decltype(auto) Required(const Nullable& argument, std::string_view name) {
    if (!argument)
        throw ArgumentError("'{}' must not be null", name);
    return *argument;
}

} // namespace qx
