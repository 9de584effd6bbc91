#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qx {

class StringExtension {
public:
    static inline const std::vector<std::string> EMPTY_STRING_ARRAY;

    static std::vector<std::string> SplitToLines(std::string_view sText);

    /// The line at `position`, which moves past its break: CR, LF or the pair. Nothing at the end of the text.
    static std::optional<std::string> ReadLine(std::string_view text, int& position);

    /// The trimmed pieces, empty ones too; nothing for an empty text.
    static std::optional<std::vector<std::string>> SplitToArray(std::string_view s, char segment);

    /// A word written wholly in capitals stays. Only ASCII letters change.
    static std::string ToTitleCase(std::string_view s);
};

} // namespace qx
