/*
 * Formats text for scripts and shortens long text with an ellipsis. The two methods are
 * independent and share no state.
 */
#include "framework/utility/Text.h"

#include "engine/core/FixedText.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {

using Utility::Text;

std::string Text::Format(std::optional<std::string_view> format, const Value::List& args) {
    QX_HOOK_STATIC(Text, Format, format, args);
    if (!format)
        throw FrameworkException(FixedText("Format is invalid."));
    // The initial length reserves room that later calls can reuse. Returning by value copies the
    // text out, so the next call cannot change an earlier result.
    thread_local std::string s_CachedStringBuilder(1024, '\0');
    s_CachedStringBuilder.clear();
    AppendComposite(s_CachedStringBuilder, *format, args);
    return s_CachedStringBuilder;
}

std::string Text::ShowTextInLimitLength(std::optional<std::string_view> textStr, int maxLen,
                                        std::string_view ellipsis) {
    QX_HOOK_STATIC(Text, ShowTextInLimitLength, textStr, maxLen, ellipsis);
    const std::string_view text = Required(textStr, "textStr");
    // Either measure is enough: with maxLen 10, four three-byte characters are 12 bytes but only 4
    // units, within 5, and come back whole.
    if (std::ssize(text) <= maxLen || std::ssize(Unicode::ToUtf16(text)) <= maxLen / 2)
        return std::string(text);

    // Grows by whole characters. One of four bytes is two UTF-16 units.
    std::ptrdiff_t bytes = 0, units = 0;
    // Stops once both limits are reached. With maxLen 10, six three-byte characters are cut after
    // the fifth, at 15 bytes and 5 units. With maxLen 0 the loop never runs, and a text that isn't
    // empty becomes the ellipsis alone.
    while (bytes < std::ssize(text) && (bytes < maxLen || units < maxLen / 2)) {
        units += static_cast<unsigned char>(text[bytes]) >= 0xF0 ? 2 : 1;
        // Steps over the lead byte, then its continuation bytes, so the cut never splits a
        // character.
        do
            ++bytes;
        while (bytes < std::ssize(text) && (text[bytes] & 0xC0) == 0x80);
    }
    return std::string(text.substr(0, bytes)).append(ellipsis);
}

QX_CLASS(Text, "qx.Utility.Text") {
    c.Static<&Text::Format>("Format"); // A table as the one argument is the list of arguments.
    c.Static("Format", [](std::optional<std::string_view> format, const Remaining<Value>& args) {
        return Text::Format(format, args);
    });
    c.Static<&Text::ShowTextInLimitLength>("ShowTextInLimitLength");
}

} // namespace qx
