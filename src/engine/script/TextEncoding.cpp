/*
 * Converts script text to bytes and back in one of three encodings, chosen by the kind each object
 * holds. Scripts reach three shared instances, each built on first use and kept by a static
 * pointer.
 */
#include "engine/script/TextEncoding.h"

#include "engine/core/Unicode.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

template <TextEncoding::Kind KIND>
TextEncoding& Shared() {
    static const auto encoding = std::make_shared<TextEncoding>(KIND);
    return *encoding;
}

} // namespace

TextEncoding& TextEncoding::Utf8() {
    return Shared<Kind::Utf8>();
}

TextEncoding& TextEncoding::Utf16() {
    return Shared<Kind::Utf16>();
}

TextEncoding& TextEncoding::Ascii() {
    return Shared<Kind::Ascii>();
}

Bytes TextEncoding::GetBytes(std::string_view text) const {
    // Runs the same decoder as GetString, so both directions treat malformed input alike.
    if (m_Kind == Kind::Utf8)
        return ToBytes(Unicode::DecodeUtf8(AsBytes(text)));
    Bytes bytes;
    for (const char16_t unit : Unicode::ToUtf16(text)) {
        // The cast keeps the low byte; UTF-16 then adds the high one, so U+20AC gives AC 20. In
        // ASCII a surrogate pair gives two question marks.
        bytes.push_back(static_cast<std::uint8_t>(m_Kind == Kind::Ascii && unit > 0x7F ? u'?' : unit));
        if (m_Kind == Kind::Utf16)
            bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

std::string TextEncoding::GetString(ByteView bytes) const {
    if (m_Kind != Kind::Ascii)
        return m_Kind == Kind::Utf8 ? Unicode::DecodeUtf8(bytes) : Unicode::DecodeUtf16(bytes);
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += byte > 0x7F ? '?' : static_cast<char>(byte);
    return text;
}

QX_CLASS(TextEncoding, "Engine.Encoding") {
    c.Property<&TextEncoding::Utf8>("UTF8");
    c.Property<&TextEncoding::Utf16>("UTF16");
    c.Property<&TextEncoding::Ascii>("ASCII");
    c.Method<&TextEncoding::GetBytes>("GetBytes");
    c.Method<&TextEncoding::GetString>("GetString");
}

} // namespace qx
