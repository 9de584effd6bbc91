#pragma once

#include "engine/core/Type.h"
#include "engine/core/Value.h"

#include <array>
#include <optional>
#include <span>

namespace qx {

/// Appends `format` with its items "{index[,width][:specifier]}" filled in. Numbers know the specifiers x, X, D, F and
/// N, each with an optional digit count. Throws a FormatError for a malformed item or an index without an argument.
void AppendComposite(std::string& out, std::string_view format, std::span<const Value> args);

/// An argument of the composite format: an enumeration stands for its name, an empty optional for null.
template <class T>
Value FormatArgument(const T& argument) {
    if constexpr (std::is_enum_v<T>)
        return EnumName(argument);
    else if constexpr (requires { argument.has_value(); })
        return argument ? FormatArgument(*argument) : Value();
    else
        return Value(argument);
}

/// The game's texts are written in the composite format: booleans come out as True and False, enumerations by name.
template <class... Args>
std::string Compose(std::string_view format, const Args&... args) {
    std::string text;
    AppendComposite(text, format, std::array<Value, sizeof...(Args)>{FormatArgument(args)...});
    return text;
}

} // namespace qx
