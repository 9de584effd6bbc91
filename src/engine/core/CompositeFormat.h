#pragma once

#include "engine/core/Type.h"
#include "engine/core/Value.h"

#include <array>
#include <concepts>
#include <optional>
#include <span>
#include <string_view>

namespace qx {

/// Appends `format` with its items "{index[,width][:specifier]}" filled in. Numbers know the specifiers x, X, D, F and
/// N, each with an optional digit count. Throws a FormatError for a malformed item or an index without an argument.
void AppendComposite(std::string& out, std::string_view format, std::span<const Value> args);

/// Whether `format` is well formed and each of its items has one of `count` arguments: the compile-time half of the
/// checks that AppendComposite makes (whether a specifier suits its argument is known only when it is filled in).
constexpr bool IsCompositeFormat(std::string_view format, std::size_t count) {
    // A whole number in `text` from `at` on, spaces around it skipped; `at` ends after it.
    const auto number = [](std::string_view text, std::size_t& at, bool isSigned) -> std::optional<long long> {
        const auto skipSpaces = [&] {
            while (at < text.size() && text[at] == ' ')
                ++at;
        };
        skipSpaces();
        const bool isNegative = isSigned && at < text.size() && text[at] == '-';
        at += isNegative;
        const std::size_t first = at;
        long long value = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && value < 1'000'000'000; ++at)
            value = value * 10 + (text[at] - '0');
        skipSpaces();
        return at == first ? std::nullopt : std::optional(isNegative ? -value : value);
    };
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char character = format[at];
        if (character != '{' && character != '}')
            continue;
        if (at + 1 < format.size() && format[at + 1] == character) {
            ++at;
            continue;
        }
        const std::size_t end = format.find('}', at);
        if (character == '}' || end == std::string_view::npos)
            return false;
        const std::string_view item = format.substr(at + 1, end - at - 1);
        const std::string_view head = item.substr(0, item.find(':'));
        std::size_t in = 0;
        const auto index = number(head, in, false);
        if (!index || *index >= static_cast<long long>(count))
            return false;
        if (in < head.size()) {
            constexpr long long MAX_WIDTH = 1'000'000;
            const auto width = head[in] == ',' ? number(head, ++in, true) : std::nullopt;
            if (!width || in != head.size() || *width <= -MAX_WIDTH || *width >= MAX_WIDTH)
                return false;
        }
        at = end;
    }
    return true;
}

/// A composite format whose form and item indices are checked when it is compiled, against `Count` arguments.
template <std::size_t Count>
class CompositeFormatString {
public:
    template <class Text>
    requires std::convertible_to<const Text&, std::string_view>
    consteval CompositeFormatString(const Text& format) : m_Format(format) {
        if (!IsCompositeFormat(m_Format, Count))
            FormatIsMalformedOrLacksAnArgument();
    }

    constexpr std::string_view Get() const { return m_Format; }

private:
    // Not constexpr: calling it stops the compilation at the format that is wrong.
    static void FormatIsMalformedOrLacksAnArgument() {}

    std::string_view m_Format;
};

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
