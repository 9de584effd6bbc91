/*
 * Pins down how JSON, typed values, format strings and encoded text are converted, mostly at the
 * edges where a conversion has to round, replace or refuse. Malformed characters become U+FFFD,
 * while bad JSON, values of the wrong kind and bad formats are errors.
 */
#include "engine/core/CompositeFormat.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Unicode.h"
#include "support/Throws.h"

#include <cmath>

namespace qx::test {

TEST(JsonTest, KeepsOrderAndEscapesAsAsked) {
    const Value value = Json::Parse(R"({"z": [1, 2.5, null], "a": "é😀\n\u007f"})");
    EXPECT_EQ(Json::Write(value), "{\"z\":[1,2.5,null],\"a\":\"é😀\\n\x7F\"}");
    EXPECT_EQ(Json::Write(value["a"], Json::Escape::AsciiUpper), R"("\u00E9\uD83D\uDE00\n\u007F")");
    // The float comes out as 0.1, not with the digits it gains when widened to double, and NaN
    // becomes null because JSON has no such number.
    EXPECT_EQ(Json::Write(Value::List{0.1f, NAN, "\xFF"}, Json::Escape::AsciiLower), R"([0.1,null,"\ufffd"])");
    // A high surrogate followed by another is alone and replaced, the next two pair up, and the
    // low one left over is replaced. The doubled backslash is a plain one, so no escape follows
    // it.
    EXPECT_EQ(Json::Parse(R"("\ud83d\ud83d\ude00\ude00\\ud83d")").AsText(), "\uFFFD😀\uFFFD\\ud83d");
    // This is 2^64 - 1, more than a signed 64-bit integer holds.
    EXPECT_FALSE(Json::Parse("18446744073709551615").IsInteger());
}

TEST(JsonTest, BadTextIsAnErrorHoweverDeep) {
    EXPECT_FAILS(Json::Parse("{\n\"a\": }"), "line 2");
    EXPECT_FAILS(Json::Parse(std::string(100'000, '[')), "nested more than");
    EXPECT_FALSE(Json::TryParse(""));
}

TEST(MapperTest, IsStrictAboutKinds) {
    EXPECT_EQ(Mapper::Read<std::string>(12), "12");
    EXPECT_EQ(Mapper::Read<Color>(Json::Parse("[0, 0.5, 1]")), (Color{0, 0.5f, 1, 1}));
    EXPECT_FAILS(Mapper::Read<std::string>(1.5), "expected a text");
    EXPECT_FAILS(Mapper::Read<int>(nullptr), "expected a whole number, got null");
    EXPECT_FAILS(Mapper::Read<int>(1LL << 31), "out of range");
    EXPECT_FAILS(Mapper::Read<Vector3>(Json::Parse("[1, 2, 3, 4]")), "Vector3");
}

TEST(CompositeFormatTest, ItemsWidthsAndSpecifiers) {
    EXPECT_EQ(Compose("{1}/{0} {{{2}}} {3}", "a", true, 1.5f, nullptr), "True/a {1.5} ");
    // Width counts characters, not bytes: é takes two bytes but still gets three spaces.
    EXPECT_EQ(Compose("[{0,4}|{0,-4}]", "é"), "[   é|é   ]");
    EXPECT_EQ(Compose("{0:x2} {1:X} {2:D4} {0:F1}", 10, -1, -7), "0a FFFFFFFF -0007 10.0");
    // 0.125 and .25 are exact in binary, so both are true ties, and both round away from zero.
    EXPECT_EQ(Compose("{0:F} {1:N1} {2:N0}", 0.125, -1234567.25, 123), "0.13 -1,234,567.3 123");
    for (const char* bad : {"{", "}", "{1}", "{a}", "{0:Q}", "{0:x}", "{0,9999999}", "{-1}"})
        EXPECT_THROW(Compose(bad, 1.5), FormatError) << bad;
}

TEST(CompositeFormatTest, TheCompileTimeCheckFindsWhatFillingInWouldFind) {
    static_assert(IsCompositeFormat("{1}/{0} {{{2}}} {3} }}", 4) && IsCompositeFormat("[{ 0 , -4 }|{0,4:x2}]", 1));
    static_assert(IsCompositeFormat("no items", 0) && !IsCompositeFormat("{0}", 0));
    for (const char* bad : {"{", "}", "{1}", "{a}", "{0,}", "{0,9999999}", "{0,4x}", "{-1}", "{0}{"}) {
        EXPECT_FALSE(IsCompositeFormat(bad, 1)) << bad;
        EXPECT_THROW(Compose(bad, 1.5), FormatError) << bad;
    }
}

TEST(UnicodeTest, WhatIsMalformedIsReplaced) {
    // The literal is split because \xFFb would be read as one longer hex escape.
    EXPECT_EQ(Unicode::DecodeUtf8(AsBytes("a\xFF"
                                          "b\xE2\x82")),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(Unicode::DecodeMarked(Bytes{0xFE, 0xFF, 0xD8, 0x3D, 0xDE, 0x00, 0xD8, 0x00, 0x01}), "😀\uFFFD\uFFFD");
    // FF FE alone marks UTF-16, but with two zero bytes after it the mark is that of UTF-32, whose
    // next four bytes are the one letter.
    EXPECT_EQ(Unicode::DecodeMarked(Bytes{0xFF, 0xFE, 0, 0, 'a', 0, 0, 0}), "a");
}

} // namespace qx::test
