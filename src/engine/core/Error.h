#pragma once

#include <fmt/core.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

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

/// A write found no room left on the disk. Whoever writes file after file stops at it: the next would fail as well.
class DiskFullError : public Error {
public:
    using Error::Error;
};

/// The Error of a system call on a file that failed with `code`: "cannot write 'a.tmp': No space left on device".
[[noreturn]] inline void FailOnFile(std::string_view action, const std::string& path, int code = errno) {
    const std::string reason = std::generic_category().message(code);
    if (code == ENOSPC || code == EDQUOT)
        throw DiskFullError("cannot {} '{}': the disk is full ({})", action, path, reason);
    throw Error("cannot {} '{}': {}", action, path, reason);
}

/// What a nullable argument holds; an ArgumentError that names the argument when it is null.
template <class Nullable>
decltype(auto) Required(const Nullable& argument, std::string_view name) {
    if (!argument)
        throw ArgumentError("'{}' must not be null", name);
    return *argument;
}

} // namespace qx
