#pragma once

#include "chat/library/common/StringHelper.h"
#include "chat/library/common/StringSlice.h"

namespace qx {

/// Formatting, search and replace on text builders. Wherever a text is taken, a builder or a slice serves too, even the
/// builder that is being changed. Searches give -1 for "not found".
class StringBuilderExtension {
public:
    using Text = std::u16string_view;

    static constexpr std::size_t MAX_ARGUMENTS = 20;

    /// Makes `sb` the format, then replaces every "{0}", every "{1}" and so on, in turn. A null argument leaves its
    /// placeholder standing, and a double counts as its whole part.
    static void AppendFormatNoGC(StringBuilder& sb, Text format, const auto&... args) {
        Format(sb, format, std::array<Argument, sizeof...(args)>{ToArgument(args)...});
    }
    static void AppendFormatNoGCStringSlice(StringBuilder& sb, Text format, const StringSlice::List& args);

    static void AppendFormatNoGC_Int(StringBuilder& sb, Text format, int arg0) { AppendFormatNoGC(sb, format, arg0); }
    static void AppendFormatNoGC_String(StringBuilder& sb, Text format, Text arg0) {
        AppendFormatNoGC(sb, format, arg0);
    }
    static void AppendFormatNoGC_Int_Int(StringBuilder& sb, Text format, int arg0, int arg1) {
        AppendFormatNoGC(sb, format, arg0, arg1);
    }
    static void AppendFormatNoGC_Int_String(StringBuilder& sb, Text format, int arg0, Text arg1) {
        AppendFormatNoGC(sb, format, arg0, arg1);
    }
    static void AppendFormatNoGC_String_Int(StringBuilder& sb, Text format, Text arg0, int arg1) {
        AppendFormatNoGC(sb, format, arg0, arg1);
    }
    static void AppendFormatNoGC_String_String(StringBuilder& sb, Text format, Text arg0, Text arg1) {
        AppendFormatNoGC(sb, format, arg0, arg1);
    }

    /// Unlike the forms above, this one keeps what `sb` holds and appends to it.
    static void AppendFormat3StringSlice(StringBuilder& sb, Text format, StringSlice a0, StringSlice a1,
                                         StringSlice a2);

    /// Replaces every occurrence, or those that lie wholly in the window. An empty `oldValue` changes nothing.
    static void ReplaceNoGC(StringBuilder& sb, Text oldValue, Text newValue, int startIndex = 0,
                            int count = std::numeric_limits<int>::max());

    static int IndexOf(const StringBuilder& sb, Text value, int startIndex, bool ignoreCase);
    static int IndexOf(const StringBuilder& sb, char16_t value, int startIndex, bool ignoreCase) {
        return IndexOf(sb, Text(&value, 1), startIndex, ignoreCase);
    }
    static int LastIndexOf(const StringBuilder& sb, Text value) {
        return value.empty() ? -1 : FoundAt(sb.rfind(value));
    }
    static int LastIndexOf(const StringBuilder& sb, char16_t value) { return FoundAt(sb.rfind(value)); }

    /// Inserts that part of `from` at the front of `sb`; does nothing when `from` has no such part.
    static void SubStringBuilder(StringBuilder& sb, const StringBuilder* from, int startIndex, int count);

    static void AppendStringBuilderNoGC(StringBuilder& sb, const StringBuilder& other) { sb += other; }

private:
    using Argument = std::optional<std::u16string>;

    template <class T>
    static Argument ToArgument(const T& value) {
        if constexpr (std::is_null_pointer_v<T>)
            return std::nullopt;
        else if constexpr (std::same_as<T, int>)
            return StringHelper::IntToStr(value);
        else if constexpr (std::same_as<T, std::uint64_t>)
            return StringHelper::UlongToStr(value);
        else if constexpr (std::same_as<T, float>)
            return StringHelper::FloatToStr(value);
        else if constexpr (std::same_as<T, double>)
            return WholePart(value);
        else
            return StandardText(value);
    }

    static std::u16string WholePart(double value);
    static void Format(StringBuilder& sb, Text format, std::span<const Argument> args);
};

} // namespace qx
