#pragma once

#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "engine/script/ByteArray.h"
#include "engine/script/Color32.h"
#include "engine/script/TextEncoding.h"

namespace qx::Utility {

/// bool, a character, an integer or a floating-point type: what GetBytes lays out as it lies in memory.
template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

/// Values, texts, bit fields, colours and screen lengths in their other forms. Numbers are little-endian.
class Convert {
public:
    using Buffer = std::optional<ByteView>;
    using String = std::optional<std::string_view>;
    using Char = std::uint16_t; ///< A UTF-16 unit; to scripts a number.

    static constexpr float INCHES_TO_CENTIMETERS = 2.54f;
    static constexpr float CENTIMETERS_TO_INCHES = 1 / INCHES_TO_CENTIMETERS;
    static constexpr bool IsLittleEndian = true;

    /// Scripts set it; until they do, the screen lengths fail.
    static inline float ScreenDpi = 0;

    static bool GetBool(Buffer buffer, int startPos = 0);
    static std::int16_t GetInt16(Buffer buffer, int startPos = 0);
    static std::uint16_t GetUInt16(Buffer buffer, int startPos = 0);
    static std::int32_t GetInt32(Buffer buffer, int startPos = 0);
    static std::uint32_t GetUInt32(Buffer buffer, int startPos = 0);
    static float GetSingle(Buffer buffer, int startPos = 0);
    static std::int64_t GetInt64(Buffer buffer, int startPos = 0);
    static std::uint64_t GetUInt64(Buffer buffer, int startPos = 0);
    static double GetDouble(Buffer buffer, int startPos = 0);

    /// For the nine types of the readers above.
    template <Arithmetic T>
    static Bytes GetBytes(T v);
    template <Arithmetic T>
    static void GetBytes(T v, ByteArray* buffer, int startPos);

    static Bytes GetBytes(String val, const TextEncoding* encoding = &TextEncoding::Utf8());

    /// Says how many bytes it wrote.
    static int GetBytes(String val, ByteArray* buffer, int startPos = 0,
                        const TextEncoding* encoding = &TextEncoding::Utf8());

    static std::string GetString(Buffer buffer, const TextEncoding* encoding = &TextEncoding::Utf8());
    static std::string GetString(Buffer buffer, int startPos, int length,
                                 const TextEncoding* encoding = &TextEncoding::Utf8());

    /// `value` is not cut to the field's width: its higher bits land above the field.
    static int SetBitValue(int s, int startPos, int value, int overWriteLength);

    /// A field that ends in a set bit 31 is negative.
    static int GetBitValue(int s, int startPos, int length);

    // Hexadecimal digits, in lower case only.
    static Char ChangeHyp2Char(int val);
    static std::uint8_t ChangeHpyChar2Byte(Char val);
    static std::vector<Char> ChangeByte2HpyChar(ByteView s);
    static Bytes ChangeChar2Hpy(const std::vector<Char>& s);

    /// "ff7f00" or "rgb(255,127,0)". A channel outside 0 to 1 wraps around.
    static std::string GetColorString(Color color, bool isColorHex);
    static std::string GetColorString(const Color32& color, bool isColorHex);
    static std::string GetHexString(std::uint8_t r, std::uint8_t g, std::uint8_t b);
    static std::string GetRGBString(std::uint8_t r, std::uint8_t g, std::uint8_t b);

    static float GetCentimetersFromPixels(float pixels);
    static float Centimeters2Pixels(float centimeters);
    static float Pixels2Inches(float pixels);
    static float Inches2Pixels(float inches);

    /// The value that the text denotes, when T is a text, a boolean, a character or a number; else `defaultValue`.
    template <class T>
    static T ChangeValue(String value, T defaultValue) {
        if (!value)
            return defaultValue;
        if constexpr (std::same_as<T, std::string>) {
            return T(*value);
        } else if constexpr (std::same_as<T, bool>) {
            const std::string word = ToLower(Trim(*value));
            return word == "true" || (word != "false" && defaultValue);
        } else if constexpr (std::same_as<T, char>) {
            return value->size() == 1 ? value->front() : defaultValue;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return ParseInteger<T>(Trim(*value)).value_or(defaultValue);
        } else {
            return defaultValue;
        }
    }

    /// Empty for a T that no text denotes.
    template <class T>
    static std::vector<T> ChangeValue(const std::vector<std::string>& values) {
        std::vector<T> converted;
        if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>)
            for (const std::string& value : values)
                converted.push_back(ChangeValue(value, T()));
        return converted;
    }
};

} // namespace qx::Utility
