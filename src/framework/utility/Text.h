#pragma once

#include "engine/core/CompositeFormat.h"

namespace qx::Utility {

class Text {
public:
    /// The composite format, through one reused builder for each thread. Any thread.
    static std::string Format(std::optional<std::string_view> format, const Value::List& args);

    /// The shortest prefix of at least maxLen / 2 UTF-16 units that reaches `maxLen` bytes, then the ellipsis; the text
    /// itself when it fits.
    static std::string ShowTextInLimitLength(std::optional<std::string_view> textStr, int maxLen,
                                             std::string_view ellipsis);
};

} // namespace qx::Utility
