/*
 * Cuts text into lines or trimmed pieces and capitalises words. SplitToLines loops over ReadLine,
 * whose position carries the progress from call to call; ToTitleCase eats its view from the front,
 * one word or one other byte at a time.
 */
#include "framework/extension/StringExtension.h"

#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

/// Every byte of a character beyond ASCII counts as a letter.
bool IsInWord(unsigned char byte) {
    return byte >= 0x80 || std::isalnum(byte) || byte == '\'';
}

} // namespace

std::vector<std::string> StringExtension::SplitToLines(std::string_view sText) {
    QX_HOOK_STATIC(StringExtension, SplitToLines, sText);
    std::vector<std::string> lines;
    for (int position = 0; auto line = ReadLine(sText, position);)
        lines.push_back(std::move(*line));
    return lines;
}

std::optional<std::string> StringExtension::ReadLine(std::string_view text, int& position) {
    QX_HOOK_STATIC(StringExtension, ReadLine, text, position);
    if (position >= std::ssize(text))
        return std::nullopt;
    if (position < 0)
        throw ArgumentError("cannot read a line at the position {}", position);
    const std::string_view rest = text.substr(position);
    const std::string_view line = rest.substr(0, rest.find_first_of("\r\n"));
    const std::size_t lineBreak = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    // With "ab", CR, LF, "cd", the first call moves from 0 to 4 and the second from 4 to 6. The
    // last line has no break, so min stops at the end of the text instead of one past it.
    position += static_cast<int>(std::min(line.size() + lineBreak, rest.size()));
    return std::string(line);
}

std::optional<std::vector<std::string>> StringExtension::SplitToArray(std::string_view s, char segment) {
    QX_HOOK_STATIC(StringExtension, SplitToArray, s, segment);
    if (s.empty())
        return std::nullopt;
    std::vector<std::string> pieces = Split(s, segment);
    for (std::string& piece : pieces)
        piece = std::string(Trim(piece));
    return pieces;
}

std::string StringExtension::ToTitleCase(std::string_view s) {
    QX_HOOK_STATIC(StringExtension, ToTitleCase, s);
    std::string title;
    while (!s.empty()) {
        // An apostrophe belongs to a word but cannot begin one: "don't" becomes "Don't", while in
        // "'tis" the mark is copied alone and "tis" becomes "Tis".
        const bool startsWord = IsInWord(s.front()) && s.front() != '\'';
        const std::string_view word(s.begin(), startsWord ? std::ranges::find_if_not(s, IsInWord) : s.begin() + 1);
        // "NASA" stays as it is, but "NASA's" becomes "Nasa's", because the small s makes it
        // differ from its upper-case form.
        title += word == ToUpper(word) ? std::string(word) : ToUpper(word.substr(0, 1)) + ToLower(word.substr(1));
        s.remove_prefix(word.size());
    }
    return title;
}

QX_CLASS(StringExtension, "qx.StringExtension") {}

} // namespace qx
