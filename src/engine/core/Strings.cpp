/*
 * Trims, splits, replaces and changes case byte by byte, without regard to the locale.
 */
#include "engine/core/Strings.h"

namespace qx {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    // Other bytes pass unchanged; 'C' becomes 'C' - 'A' + 'a', which is 'c'.
    for (char& character : shifted)
        if (character >= fromA && character < fromA + 26)
            character = static_cast<char>(character - fromA + toA);
    return shifted;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WHITE_SPACE);
    // The result is a view into `text`, so it must not outlive those characters.
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        pieces.emplace_back(text.substr(0, end));
    // What follows the last separator is always added: "a," gives "a" and "", and an empty text
    // gives one empty piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. The search resumes behind each match, so inserted
    // text is not searched again: "aa" to "b" turns "aaa" into "ba".
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;
         text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

} // namespace qx
