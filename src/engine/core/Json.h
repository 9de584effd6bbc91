#pragma once

#include "engine/core/Value.h"

#include <optional>

namespace qx {

/// JSON text to Value trees and back. Mapper.h carries those on to records.
class Json {
public:
    /// Deeper text is refused, so that no input can overflow the stack.
    static constexpr std::size_t MAX_DEPTH = 200;

    enum class Escape {
        Minimal,    ///< Non-ASCII text stays UTF-8.
        AsciiLower, ///< Everything outside printable ASCII becomes \u and lower-case digits.
        AsciiUpper, ///< The same with upper-case digits.
    };

    /// Throws a FormatError that says where the text went wrong. A whole number beyond 64 bits reads as a fraction.
    static Value Parse(std::string_view text);
    static std::optional<Value> TryParse(std::string_view text);

    /// The object that a settings file holds; an empty one when there is no such file. Errors name the file.
    static Value ReadOptionalFile(const std::string& path);

    /// Without white space. A plain object is written as its stored members; NaN and the infinities as null.
    static std::string Write(const Value& value, Escape escape = Escape::Minimal);
};

} // namespace qx
