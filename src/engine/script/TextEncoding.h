#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Object.h"

namespace qx {

/// A way of turning text into bytes, as an object that scripts can pass. None writes a byte-order mark.
class TextEncoding final : public Object {
public:
    enum class Kind { Utf8, Utf16, Ascii };

    static TextEncoding& Utf8();
    static TextEncoding& Utf16(); ///< Little-endian.
    static TextEncoding& Ascii(); ///< Anything beyond it becomes a question mark.

    explicit TextEncoding(Kind kind) : m_Kind(kind) {}

    Bytes GetBytes(std::string_view text) const;
    std::string GetString(ByteView bytes) const;

private:
    Kind m_Kind;
};

} // namespace qx
