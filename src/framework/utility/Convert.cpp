/*
 * Turns numbers, texts, bit fields, hexadecimal digits, colours and screen lengths into other
 * forms and back. Numbers are read through Read, which checks the range and copies the bytes; what
 * writes into a caller's array checks the room first, so a failed call leaves the array as it was.
 * The functions share no state but ScreenDpi, which must be positive before a screen length is
 * converted. The block at the end registers them for scripts, with a separate entry for each
 * overload and shortened argument list.
 */
#include "framework/utility/Convert.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <bit>

namespace qx {

using Utility::Convert;

namespace {

// Nothing below swaps bytes, so a big-endian build has to stop here; there the int32 1 would come
// out as 0, 0, 0, 1.
static_assert(std::endian::native == std::endian::little, "numbers are copied to and from bytes as they lie in memory");

// Compares the length with what is left, in 64 bits, so that no sum can overflow. With 8 bytes and
// position 6, a length of 2 fits and 4 does not. A length of 0 fits even at position 8, but not
// beyond it.
bool Fits(std::size_t size, int startPos, std::int64_t length) {
    return startPos >= 0 && length >= 0 && length <= static_cast<std::int64_t>(size) - startPos;
}

void RequireRoom(std::size_t size, int startPos, std::int64_t length) {
    if (!Fits(size, startPos, length))
        throw ArgumentError("an array of {} bytes is too small for {} from the position {}", size, length, startPos);
}

// Tells a position without any byte from one with too few behind it: for a four-byte T and 8
// bytes, position 8 fails the first check and position 6 the second. memcpy is needed because the
// position may not be aligned for T.
template <class T>
T Read(Convert::Buffer buffer, int startPos) {
    const ByteView bytes = Required(buffer, "buffer");
    if (!Fits(bytes.size(), startPos, 1))
        throw ArgumentError("the position {} is out of range for an array of {} bytes", startPos, bytes.size());
    RequireRoom(bytes.size(), startPos, sizeof(T));
    T value{};
    std::memcpy(&value, &bytes[startPos], sizeof(T));
    return value;
}

/// The checks of the writers and of the two narrowest readers, which have messages of their own.
void CheckPosition(Convert::Buffer buffer, int startPos, int width) {
    if (!buffer)
        throw Error(FixedText("Buffer is null."));
    // Tests the full width, so the Read or memcpy that follows finds all its bytes and a caller
    // sees this message instead of Read's.
    if (!Fits(buffer->size(), startPos, width))
        throw Error(FixedText("StartPos ArgumentOutOfRange."));
}

// Takes an optional or a pointer and gives a reference to the content, not a copy, which lets
// GetBytes write into the caller's array through it. An empty text passes; an absent one throws.
decltype(auto) Valid(const auto& argument, std::string_view name) {
    if (!argument)
        throw FrameworkException(FixedText("{0} is invalid."), name);
    return *argument;
}

// Sets `length` bits from `startPos` up: for 4 and 3, ~0 << 3 inverted is 7, and shifted by 4 it
// is 0x70. Both counts are taken modulo 32, so a length of 32 gives an empty mask.
int FieldMask(int startPos, int length) {
    return ~(~0 << (length & 31)) << (startPos & 31);
}

std::uint8_t ChannelByte(float channel) {
    const float wrapped = std::fmod(channel * 255, 256.0f);
    return std::isnan(wrapped) ? 0 : static_cast<std::uint8_t>(static_cast<int>(wrapped));
}

// Checked at each use, since the field is public and can change between calls; a zero would turn
// the divisions below into infinity or NaN.
float Dpi() {
    if (Convert::ScreenDpi <= 0)
        throw FrameworkException(FixedText("You must set screen DPI first."));
    return Convert::ScreenDpi;
}

} // namespace

bool Convert::GetBool(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetBool, buffer, startPos);
    // A position at or past the end is reported here, with a text that lacks the final period. A
    // null buffer or a negative position goes on to CheckPosition.
    if (buffer && startPos >= std::ssize(*buffer))
        throw Error(FixedText("StartPos ArgumentOutOfRange"));
    CheckPosition(buffer, startPos, 1);
    return Read<std::uint8_t>(buffer, startPos) != 0;
}

std::int16_t Convert::GetInt16(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetInt16, buffer, startPos);
    CheckPosition(buffer, startPos, 2);
    return Read<std::int16_t>(buffer, startPos);
}

std::uint16_t Convert::GetUInt16(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetUInt16, buffer, startPos);
    return Read<std::uint16_t>(buffer, startPos);
}

std::int32_t Convert::GetInt32(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetInt32, buffer, startPos);
    return Read<std::int32_t>(buffer, startPos);
}

std::uint32_t Convert::GetUInt32(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetUInt32, buffer, startPos);
    return Read<std::uint32_t>(buffer, startPos);
}

float Convert::GetSingle(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetSingle, buffer, startPos);
    return Read<float>(buffer, startPos);
}

std::int64_t Convert::GetInt64(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetInt64, buffer, startPos);
    return Read<std::int64_t>(buffer, startPos);
}

std::uint64_t Convert::GetUInt64(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetUInt64, buffer, startPos);
    return Read<std::uint64_t>(buffer, startPos);
}

double Convert::GetDouble(Buffer buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetDouble, buffer, startPos);
    return Read<double>(buffer, startPos);
}

template <Utility::Arithmetic T>
Bytes Convert::GetBytes(T v) {
    QX_HOOK_STATIC(Convert, GetBytes, v);
    const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(v);
    return ToBytes(bytes);
}

template <Utility::Arithmetic T>
void Convert::GetBytes(T v, ByteArray* buffer, int startPos) {
    QX_HOOK_STATIC(Convert, GetBytes, v, buffer, startPos);
    // A null array becomes an empty optional, so that CheckPosition reports it and `data` is not
    // reached through null.
    CheckPosition(buffer ? Buffer(buffer->data) : std::nullopt, startPos, sizeof(T));
    std::memcpy(&buffer->data[startPos], &v, sizeof(T));
}

// The templates' bodies are in this source file alone, so other sources can link only to the types
// instantiated here. A new type needs a line of its own below.
#define QX_WRITERS(T)                                                                                                  \
    template Bytes Convert::GetBytes(T);                                                                               \
    template void Convert::GetBytes(T, ByteArray*, int)
QX_WRITERS(bool);
QX_WRITERS(std::int16_t);
QX_WRITERS(std::uint16_t);
QX_WRITERS(std::int32_t);
QX_WRITERS(std::uint32_t);
QX_WRITERS(float);
QX_WRITERS(std::int64_t);
QX_WRITERS(std::uint64_t);
QX_WRITERS(double);

Bytes Convert::GetBytes(String val, const TextEncoding* encoding) {
    QX_HOOK_STATIC(Convert, GetBytes, val, encoding);
    const std::string_view text = Valid(val, "Val");
    return Valid(encoding, "Encoding").GetBytes(text);
}

// The text is encoded before the room is checked, because its size in bytes is known only then:
// "é" is one character but two bytes in UTF-8, and the result is 2.
int Convert::GetBytes(String val, ByteArray* buffer, int startPos, const TextEncoding* encoding) {
    QX_HOOK_STATIC(Convert, GetBytes, val, buffer, startPos, encoding);
    const std::string_view text = Valid(val, "Val");
    Bytes& target = Valid(buffer, "Buffer").data;
    const Bytes encoded = Valid(encoding, "Encoding").GetBytes(text);
    RequireRoom(target.size(), startPos, std::ssize(encoded));
    std::ranges::copy(encoded, target.begin() + startPos);
    return static_cast<int>(encoded.size());
}

std::string Convert::GetString(Buffer buffer, const TextEncoding* encoding) {
    QX_HOOK_STATIC(Convert, GetString, buffer, encoding);
    const ByteView bytes = Valid(buffer, "Buffer");
    return Valid(encoding, "Encoding").GetString(bytes);
}

std::string Convert::GetString(Buffer buffer, int startPos, int length, const TextEncoding* encoding) {
    QX_HOOK_STATIC(Convert, GetString, buffer, startPos, length, encoding);
    const ByteView bytes = Valid(buffer, "Buffer");
    const TextEncoding& decoder = Valid(encoding, "Encoding");
    // subspan does not check its range, so this has to come before it. A length of 0 is accepted
    // up to the end of the buffer.
    RequireRoom(bytes.size(), startPos, length);
    return decoder.GetString(bytes.subspan(startPos, length));
}

// Clears the field, then puts `value` in. With s = 0xFF, position 4, value 2 and length 3, the
// mask is 0x70, so 0x8F | 0x20 gives 0xAF.
int Convert::SetBitValue(int s, int startPos, int value, int overWriteLength) {
    QX_HOOK_STATIC(Convert, SetBitValue, s, startPos, value, overWriteLength);
    if (startPos > 31 || startPos < 0 || value < 0)
        throw FrameworkException(FixedText("Param not legal"));
    return (s & ~FieldMask(startPos, overWriteLength)) | value << startPos;
}

// The reverse of SetBitValue: from 0xB4, position 4 and length 3, the mask 0x70 keeps 0x30, and
// the shift gives 3. The position is not checked here but taken modulo 32.
int Convert::GetBitValue(int s, int startPos, int length) {
    QX_HOOK_STATIC(Convert, GetBitValue, s, startPos, length);
    return (s & FieldMask(startPos, length)) >> (startPos & 31);
}

Convert::Char Convert::ChangeHyp2Char(int val) {
    QX_HOOK_STATIC(Convert, ChangeHyp2Char, val);
    // Without this check the index could run past the sixteen digits.
    if (val < 0 || val > 15)
        throw FrameworkException(FixedText("Param is invalid."));
    return u"0123456789abcdef"[val];
}

// The caller must pass a valid digit, as nothing is checked: whatever is not above '9' counts as a
// decimal digit, the rest as a letter from 'a' on. '7' gives 7 and 'c' gives 12.
std::uint8_t Convert::ChangeHpyChar2Byte(Char val) {
    QX_HOOK_STATIC(Convert, ChangeHpyChar2Byte, val);
    return static_cast<std::uint8_t>(val <= '9' ? val - '0' : val - 'a' + 10);
}

// Two digits for each byte, the high half first: 0x3F becomes '3', 'f'.
std::vector<Convert::Char> Convert::ChangeByte2HpyChar(ByteView s) {
    QX_HOOK_STATIC(Convert, ChangeByte2HpyChar, s);
    std::vector<Char> digits;
    for (const std::uint8_t byte : s)
        digits.insert(digits.end(), {ChangeHyp2Char(byte >> 4), ChangeHyp2Char(byte & 15)});
    return digits;
}

// Joins pairs of digits, so '3', 'f' gives 0x3F. The halved size drops an unpaired last digit:
// five digits make two bytes.
Bytes Convert::ChangeChar2Hpy(const std::vector<Char>& s) {
    QX_HOOK_STATIC(Convert, ChangeChar2Hpy, s);
    Bytes bytes(s.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(ChangeHpyChar2Byte(s[2 * i]) << 4 | ChangeHpyChar2Byte(s[2 * i + 1]));
    return bytes;
}

// Both formatters have the same signature, so the flag just picks one to call. Fractions are cut,
// not rounded: 0.5 is 127.5 and becomes 127.
std::string Convert::GetColorString(Color color, bool isColorHex) {
    QX_HOOK_STATIC(Convert, GetColorString, color, isColorHex);
    return (isColorHex ? GetHexString : GetRGBString)(ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
}

std::string Convert::GetColorString(const Color32& color, bool isColorHex) {
    QX_HOOK_STATIC(Convert, GetColorString, color, isColorHex);
    return (isColorHex ? GetHexString : GetRGBString)(color.r, color.g, color.b);
}

std::string Convert::GetHexString(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    QX_HOOK_STATIC(Convert, GetHexString, r, g, b);
    return Compose("{0:x2}{1:x2}{2:x2}", r, g, b);
}

std::string Convert::GetRGBString(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    QX_HOOK_STATIC(Convert, GetRGBString, r, g, b);
    return Compose("rgb({0},{1},{2})", r, g, b);
}

// At 96 dots per inch, 192 pixels are 2 inches or about 5.08 centimeters.
float Convert::GetCentimetersFromPixels(float pixels) {
    QX_HOOK_STATIC(Convert, GetCentimetersFromPixels, pixels);
    return pixels * INCHES_TO_CENTIMETERS / Dpi();
}

float Convert::Centimeters2Pixels(float centimeters) {
    QX_HOOK_STATIC(Convert, Centimeters2Pixels, centimeters);
    return centimeters * CENTIMETERS_TO_INCHES * Dpi();
}

float Convert::Pixels2Inches(float pixels) {
    QX_HOOK_STATIC(Convert, Pixels2Inches, pixels);
    return pixels / Dpi();
}

float Convert::Inches2Pixels(float inches) {
    QX_HOOK_STATIC(Convert, Inches2Pixels, inches);
    return Dpi() * inches;
}

namespace {

// Registers two forms under one name. The first supplies position 0 itself, because a default
// argument is not part of a function's pointer.
template <auto READ>
void BindReader(ClassBuilder<Convert>& c, const char* name) {
    c.Static(name, [](Convert::Buffer buffer) { return READ(buffer, 0); });
    c.Static<READ>(name);
}

// The lambdas select the overload by their parameter types, as the name GetBytes alone would be
// ambiguous.
template <class T>
void BindWriters(ClassBuilder<Convert>& c) {
    c.Static("GetBytes", [](T v) { return Convert::GetBytes(v); });
    c.Static("GetBytes", [](T v, ByteArray* buffer, int startPos) { Convert::GetBytes(v, buffer, startPos); });
}

} // namespace

QX_CLASS(Convert, "qx.Utility.Convert") {
    using Buffer = Convert::Buffer;
    using String = Convert::String;

    BindReader<&Convert::GetBool>(c, "GetBool");
    BindReader<&Convert::GetInt16>(c, "GetInt16");
    BindReader<&Convert::GetUInt16>(c, "GetUInt16");
    BindReader<&Convert::GetInt32>(c, "GetInt32");
    BindReader<&Convert::GetUInt32>(c, "GetUInt32");
    BindReader<&Convert::GetSingle>(c, "GetSingle");
    BindReader<&Convert::GetInt64>(c, "GetInt64");
    BindReader<&Convert::GetUInt64>(c, "GetUInt64");
    BindReader<&Convert::GetDouble>(c, "GetDouble");

    BindWriters<bool>(c);
    BindWriters<double>(c);
    BindWriters<std::int64_t>(c);
    BindWriters<std::uint64_t>(c);
    c.Static("GetBytes", [](String val) { return Convert::GetBytes(val); });
    c.Static("GetBytes", [](String val, TextEncoding* encoding) { return Convert::GetBytes(val, encoding); });
    // Writes from position 0 in UTF-8, by the defaults of the C++ function.
    c.Static("GetBytes", [](String val, ByteArray* buffer) { return Convert::GetBytes(val, buffer); });
    c.Static("GetBytes", [](String val, ByteArray* buffer, int startPos, TextEncoding* encoding) {
        return Convert::GetBytes(val, buffer, startPos, encoding);
    });
    c.Static("GetString", [](Buffer buffer) { return Convert::GetString(buffer); });
    c.Static("GetString", [](Buffer buffer, TextEncoding* encoding) { return Convert::GetString(buffer, encoding); });
    c.Static("GetString",
             [](Buffer buffer, int startPos, int length) { return Convert::GetString(buffer, startPos, length); });
    c.Static("GetString", [](Buffer buffer, int startPos, int length, TextEncoding* encoding) {
        return Convert::GetString(buffer, startPos, length, encoding);
    });

    c.Static<&Convert::SetBitValue>("SetBitValue");
    c.Static<&Convert::GetBitValue>("GetBitValue");
    c.Static<&Convert::ChangeHyp2Char>("ChangeHyp2Char");
    c.Static<&Convert::ChangeHpyChar2Byte>("ChangeHpyChar2Byte");
    c.Static<&Convert::ChangeByte2HpyChar>("ChangeByte2HpyChar");
    c.Static<&Convert::ChangeChar2Hpy>("ChangeChar2Hpy");
    // The name stands for two functions, so Pick names the parameters of the one that is meant.
    c.Static<Pick<Color, bool>(&Convert::GetColorString)>("GetColorString");
    c.Static<Pick<const Color32&, bool>(&Convert::GetColorString)>("GetColorString");
    c.Static<&Convert::GetHexString>("GetHexString");
    c.Static<&Convert::GetRGBString>("GetRGBString");
    c.Field<&Convert::ScreenDpi>("ScreenDpi");
    c.Static<&Convert::GetCentimetersFromPixels>("GetCentimetersFromPixels");
    c.Static<&Convert::Centimeters2Pixels>("Centimeters2Pixels");
    c.Static<&Convert::Pixels2Inches>("Pixels2Inches");
    c.Static<&Convert::Inches2Pixels>("Inches2Pixels");
}

} // namespace qx
