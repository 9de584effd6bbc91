/*
 * Formats, edits and searches UTF-16 text builders. The formatting calls all end in Format, which
 * copies the pattern into its target and then runs ReplaceNoGC once for each argument that is not
 * null. Replacing and appending formats borrow scratch builders from StringHelper's pool and give
 * them back when done.
 */
#include "chat/library/common/StringBuilderExtension.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>
#include <locale>

namespace qx {
namespace {

// The index is the argument's number, so the table must have an entry for each of the
// MAX_ARGUMENTS that Format lets through.
constexpr std::u16string_view ParamNumArray[StringBuilderExtension::MAX_ARGUMENTS] = {
    u"{0}",  u"{1}",  u"{2}",  u"{3}",  u"{4}",  u"{5}",  u"{6}",  u"{7}",  u"{8}",  u"{9}",
    u"{10}", u"{11}", u"{12}", u"{13}", u"{14}", u"{15}", u"{16}", u"{17}", u"{18}", u"{19}"};

/// In every script that has letter case, whatever the player's locale.
wchar_t Lowered(char16_t character) {
    // Static, so that the locale is built once and not for every character compared.
    static const std::locale unicode("C.UTF-8");
    return std::tolower(static_cast<wchar_t>(character), unicode);
}

} // namespace

std::u16string StringBuilderExtension::WholePart(double value) {
    const double whole = std::trunc(value);
    // The cast to int is defined only within this range; larger values, infinities and NaN take
    // the general path. -2.7 gives -2, and -0.5 gives 0 without a sign.
    return std::abs(whole) < 0x1p31 ? StringHelper::IntToStr(static_cast<int>(whole)) : StandardText(whole);
}

void StringBuilderExtension::Format(StringBuilder& sb, Text format, std::span<const Argument> args) {
    if (args.size() > MAX_ARGUMENTS)
        throw ArgumentError("a format takes at most {} arguments, not {}", MAX_ARGUMENTS, args.size());
    sb = format;
    // A null argument is skipped but still uses up its number: "{0}/{1}" with null and 7 becomes
    // "{0}/7".
    for (std::size_t i = 0; i < args.size(); ++i)
        if (const Argument& argument = args[i])
            ReplaceNoGC(sb, ParamNumArray[i], *argument);
}

void StringBuilderExtension::AppendFormatNoGCStringSlice(StringBuilder& sb, Text format,
                                                         const StringSlice::List& args) {
    std::vector<Argument> texts;
    // Each slice becomes a text of its own before Format overwrites `sb`, which a slice may point
    // into.
    std::ranges::transform(args, std::back_inserter(texts), &StringSlice::ToString);
    Format(sb, format, texts);
}

void StringBuilderExtension::AppendFormat3StringSlice(StringBuilder& sb, Text format, StringSlice a0, StringSlice a1,
                                                      StringSlice a2) {
    const std::array<Argument, 3> texts = {a0.ToString(), a1.ToString(), a2.ToString()};
    // Format overwrites its target, so it works on a pooled builder, and `sb` changes only when
    // the result is appended.
    auto formatted = StringHelper::PoolNew();
    Format(*formatted, format, texts);
    sb += *formatted;
    StringHelper::PoolDel(formatted);
}

void StringBuilderExtension::ReplaceNoGC(StringBuilder& sb, Text oldValue, Text newValue, int startIndex, int count) {
    if (sb.empty() || oldValue.empty() || count == 0)
        return;
    if (startIndex < 0 || count < 0)
        throw ArgumentError("cannot replace in {} characters from position {}", count, startIndex);

    // Ends the search at the window's edge. The sum is made in std::size_t, as the default count
    // would overflow an int with any start above 0.
    const Text window = Text(sb).substr(0, static_cast<std::size_t>(startIndex) + count);
    auto replaced = StringHelper::PoolNew();
    std::size_t done = 0;
    // `sb` stays unchanged during the search, so both texts may be views into it. With "-"
    // replaced by "++", "a-b-c" collects "a++b++" and done = 4; those first 4 characters are then
    // exchanged and the "c" stays in place.
    for (std::size_t at = window.find(oldValue, startIndex); at != Text::npos; at = window.find(oldValue, done)) {
        replaced->append(sb, done, at - done).append(newValue);
        done = at + oldValue.size();
    }
    sb.replace(0, done, *replaced);
    StringHelper::PoolDel(replaced);
}

int StringBuilderExtension::IndexOf(const StringBuilder& sb, Text value, int startIndex, bool ignoreCase) {
    if (startIndex < 0)
        throw ArgumentError("cannot search from position {}", startIndex);
    // The plain search also covers what the iterators below cannot take: a start past the end
    // gives -1, and an empty value is found at the start position itself.
    if (!ignoreCase || value.empty() || startIndex > std::ssize(sb))
        return FoundAt(sb.find(value, startIndex));
    const auto found = std::search(sb.begin() + startIndex, sb.end(), value.begin(), value.end(),
                                   [](char16_t a, char16_t b) { return Lowered(a) == Lowered(b); });
    return found == sb.end() ? -1 : static_cast<int>(found - sb.begin());
}

void StringBuilderExtension::SubStringBuilder(StringBuilder& sb, const StringBuilder* from, int startIndex, int count) {
    // Widened so that the sum cannot overflow. From "abcdef", start 2 and count 3 insert "cde",
    // while count 5 would end at 7, past 6, and inserts nothing.
    if (from && startIndex >= 0 && count > 0 && std::int64_t{startIndex} + count <= std::ssize(*from))
        sb.insert(0, *from, startIndex, count);
}

} // namespace qx
