#include "support/GameTest.h"

namespace qx::test {

/// pb's buffers, slices, conversions, files and the wire helpers of generated code, as scripts call them.
class PbWireTest : public GameTest {
protected:
    /// protoc's bytes for the message `text`, of the type Wire in wire.proto, as the global THEIRS.
    void Theirs(std::string_view text) {
        folder.Write("wire.proto", R"(syntax = "proto2";
            message Wire {
                optional uint32 u32 = 1; optional int32 i32 = 2; optional sint32 s32 = 3; optional uint64 u64 = 4;
                optional int64 i64 = 5; optional sint64 s64 = 6; optional fixed32 f32 = 7; optional fixed64 f64 = 8;
                optional sfixed32 sf32 = 9; optional sfixed64 sf64 = 10; optional float fl = 11; optional double db = 12;
                optional bool on = 13; optional string text = 14; optional Wire inner = 15;
                repeated sint32 path = 16 [packed = true];
            })");
        folder.Write("wire.txt", text);
        const auto result = Process::Run(
            {"sh", "-c", "cd \"$0\" && protoc wire.proto --encode=Wire <wire.txt >wire.bin", folder.Path("")});
        ASSERT_EQ(result.status, 0) << result.output;
        Lua(R"(THEIRS = tostring(qx.FileUtils.ReadAllBytes(TEMP .. "/wire.bin")))");
    }
};

TEST_F(PbWireTest, GeneratedCodeHelpersAgreeWithProtoc) {
    Theirs(R"(u32: 300 i32: -2 s32: -3 u64: 18446744073709551615 i64: -9007199254740993 s64: -2251799813685249
        f32: 4294967295 f64: 18446744073709549568 sf32: -5 sf64: -9223372036854775808 fl: 0.5 db: -1.25 on: true
        text: "hé" inner { u32: 1 })");
    Lua(R"lua(
        local S = string.byte
        local function fixed(code, size)
            return function(write, n) pb.struct_pack(write, S(code), n) end,
                   function(s, pos) return pb.struct_unpack(S(code), s, pos), pos + size end
        end
        local function zigzag32(write, n) pb.varint_encoder(write, pb.zig_zag_encode32(n)) end
        local function unzigzag32(s, pos) local n, after = pb.varint_decoder(s, pos) return pb.zig_zag_decode32(n), after end
        local function zigzag64(write, n) pb.varint_encoder64(write, pb.zig_zag_encode64(n)) end
        local function unzigzag64(s, pos) local n, after = pb.varint_decoder64(s, pos) return pb.zig_zag_decode64(n), after end
        local function bytes(write, text) pb.varint_encoder(write, #text) write(text) end
        local function unbytes(s, pos)
            local size, at = pb.varint_decoder(s, pos)
            return s:sub(at + 1, at + size), at + size
        end
        -- field, wire type, encoder, value, decoder
        local rows = {
            {1, 0, pb.varint_encoder, 300, pb.varint_decoder},
            {2, 0, pb.signed_varint_encoder, -2, pb.signed_varint_decoder},
            {3, 0, zigzag32, -3, unzigzag32},
            {4, 0, pb.varint_encoder64, 18446744073709551615ULL, pb.varint_decoder64},
            {5, 0, pb.signed_varint_encoder64, -9007199254740993LL, pb.signed_varint_decoder64},
            {6, 0, zigzag64, -2251799813685249, unzigzag64},
            {7, 5, fixed("I", 4)}, {8, 1, fixed("Q", 8)}, {9, 5, fixed("i", 4)}, {10, 1, fixed("q", 8)},
            {11, 5, fixed("f", 4)}, {12, 1, fixed("d", 8)},
            {13, 0, pb.varint_encoder, 1, pb.varint_decoder},
            {14, 2, bytes, "hé", unbytes},
            {15, 2, bytes, "\8\1", unbytes},
        }
        local fixedValues = {[7] = 4294967295, [8] = 2^64 - 2048, [9] = -5, [10] = -2^63,
                             [11] = 0.5, [12] = -1.25}
        for _, row in ipairs(rows) do
            if fixedValues[row[1]] then row[5], row[4] = row[4], fixedValues[row[1]] end
        end

        local out = pb.new_iostring()
        local function write(text) out:write(text) end
        for _, row in ipairs(rows) do
            pb.varint_encoder(write, row[1] * 8 + row[2])
            row[3](write, row[4])
        end
        equal(pb.tohex(tostring(out)), pb.tohex(THEIRS))

        local pos = 0
        for _, row in ipairs(rows) do
            local key, value
            key, pos = pb.read_tag(THEIRS, pos)
            equal(key, string.char(row[1] * 8 + row[2]))
            value, pos = row[5](THEIRS, pos)
            equal(value, row[4])
            equal(type(value), type(row[4]))
        end
        equal(pos, #THEIRS)
    )lua");
}

TEST_F(PbWireTest, GeneratedCodeHelpersConvertAndMeasure) {
    Lua(R"lua(
        OURS = true
        local S = string.byte
        local function bytes(fn, ...)
            local out = {}
            fn(function(text) out[#out + 1] = text end, ...)
            return table.concat(out)
        end
        -- Numbers in and out as C converts them: unsigned ones up to 2^64, a 32-bit one keeping the low bits of the
        -- signed 64-bit value, and a 64-bit result as a plain number.
        for _, row in ipairs{
            {pb.zig_zag_encode32, -1, 1}, {pb.zig_zag_encode32, 2147483647, 4294967294}, {pb.zig_zag_encode32, 2^31, 4294967295},
            {pb.zig_zag_encode32, 4294967295, 1}, {pb.zig_zag_encode32, -2^31 - 1, 4294967294}, {pb.zig_zag_encode32, "-3", 5},
            {pb.zig_zag_decode32, 4294967295, -2147483648}, {pb.zig_zag_decode32, 2, 1}, {pb.zig_zag_decode32, -1, -2147483648},
            {pb.zig_zag_decode32, -2.7, 2147483647}, {pb.zig_zag_decode32, 2^40 + 3, -2},
            {pb.zig_zag_encode64, -1, 1}, {pb.zig_zag_encode64, 2^31, 2^32}, {pb.zig_zag_encode64, 2^62, -2^63},
            {pb.zig_zag_encode64, -2^53, 2^54 - 1}, {pb.zig_zag_decode64, -1, -2^63}, {pb.zig_zag_decode64, 4, 2},
            {pb.zig_zag_decode64, 1.5e19, 7.5e18}, {pb.zig_zag_decode64, -2^31, 2^63 - 2^30},
        } do
            local result = row[1](row[2])
            equal({row[2], result, type(result)}, {row[2], row[3], "number"})
        end
        for _, row in ipairs{
            {pb.varint_encoder, -1, "\255\255\255\255\255\255\255\255\255\1"}, {pb.varint_encoder, 1.5e19, "\128\128\240\246\236\144\173\149\208\1"},
            {pb.varint_encoder, "12", "\12"}, {pb.varint_encoder, -2.7, "\254\255\255\255\255\255\255\255\255\1"},
            {pb.signed_varint_encoder, -2^63, "\128\128\128\128\128\128\128\128\128\1"}, {pb.signed_varint_encoder, 300, "\172\2"},
            {pb.struct_pack, S "i", -1, "\255\255\255\255"}, {pb.struct_pack, S "i", 2^31 - 0.5, "\255\255\255\127"},
            {pb.struct_pack, S "I", -2^31 - 1, "\255\255\255\127"}, {pb.struct_pack, S "I", 2^32 + 2, "\2\0\0\0"},
            {pb.struct_pack, S "q", -2^63, "\0\0\0\0\0\0\0\128"}, {pb.struct_pack, S "Q", 1.5e19, "\0\0\220\206\134\180\42\208"},
            {pb.struct_pack, S "Q", -1, "\255\255\255\255\255\255\255\255"}, {pb.struct_pack, S "f", "0.5", "\0\0\0\63"},
            {pb.struct_pack, S "d", -1, "\0\0\0\0\0\0\240\191"},
        } do
            equal({row[#row - 1], bytes(unpack(row, 1, #row - 1))}, {row[#row - 1], row[#row]})
        end
        local ones = ("\255"):rep(9) .. "\1"
        equal({pb.varint_decoder(ones, 0)}, {2^64, 10})
        equal({pb.signed_varint_decoder(ones, 0)}, {-1, 10})
        -- protoc's int64 1735689600000 and sint64 -1735689600001 keep every bit
        equal({pb.signed_varint_decoder("\128\248\165\249\193\50", 0)}, {1735689600000, 6})
        equal(pb.zig_zag_decode64(pb.varint_decoder("\129\240\203\242\131\101", 0)), -1735689600001)
        equal({pb.varint_decoder("\128\128\128\128\128\128\128\128\128\2", 0)}, {0, 10})
        equal({pb.varint_decoder("\255\255\255\255\15", "0")}, {4294967295, 5})
        equal({pb.read_tag("..\200\1.", 2.5), pb.read_tag(("\128"):rep(11) .. "\1", 0)}, {"\200\1", ("\128"):rep(11) .. "\1", 12})
        equal({pb.struct_unpack(S "q", "\0\0\0\0\0\0\240\191", 0), pb.struct_unpack(S "Q", ("\255"):rep(8), 0),
               pb.struct_unpack(S "i", "x\255\255\255\255", 1), pb.struct_unpack(S "I", "\255\255\255\255", 0)},
              {-4616189618054758400, 2^64, -1, 4294967295})

        local io = pb.new_iostring()
        io:write("hello") io:write(12) io:write(1.5) io:write("a", "b")
        equal({#io, tostring(io), io:sub(1, 5), io:sub("6", 7), io:sub(1.5, 2.5), io:sub(11, 11)}, {11, "hello121.5a", "hello", "12", "he", "a"})
        io:clear()
        equal({#io, tostring(io)}, {0, ""})
        equal(getmetatable(io).__index, getmetatable(io))

        -- Bad arguments fail in the classic module's words, whole, as Lua's library words them.
        local function write() end
        for _, case in ipairs{
            {"Unknown, format", pb.struct_pack, write, S "x", 1},
            {"Unknown, format", pb.struct_unpack, S "x", "1234", 0},
            {"attempt to call a boolean value", pb.varint_encoder, false, 1},
            {"attempt to call a nil value", pb.struct_pack, nil, S "d", 1},
            {"bad argument #2 to '?' (number expected, got string)", pb.varint_encoder, write, "#5"},
            {"bad argument #2 to '?' (number expected, got no value)", pb.signed_varint_encoder, write},
            {"bad argument #3 to '?' (number expected, got nil)", pb.struct_pack, write, S "i", nil, 0},
            {"bad argument #2 to '?' (number expected, got table)", pb.struct_pack, write, {}, 1},
            {"bad argument #1 to '?' (number expected, got boolean)", pb.zig_zag_encode32, true},
            {"bad argument #1 to '?' (number expected, got no value)", pb.zig_zag_decode64},
            {"bad argument #1 to '?' (string expected, got table)", pb.varint_decoder, {}, 0},
            {"bad argument #2 to '?' (number expected, got string)", pb.read_tag, "\8", "x"},
            {"bad argument #2 to '?' (string expected, got nil)", pb.struct_unpack, S "i", nil, 0},
            {"bad argument #1 to '?' (number expected, got string)", pb.struct_unpack, "i", "1234", 0},
            {"Out of range", io.sub, pb.new_iostring(), 3, 2},
            {"bad argument #2 to '?' (string expected, got table)", io.write, io, {}},
            {"bad argument #3 to '?' (number expected, got string)", io.sub, io, 1, "x"},
            {"bad argument #1 to '?' (protobuf.IOString expected, got number)", io.write, 1, "x"},
        } do
            equal({select(2, pcall(unpack(case, 2)))}, {case[1]})
        end
        -- One called by name from Lua code is named, after the caller's place, as Lua words it.
        local varint_decoder = pb.varint_decoder
        equal(select(2, pcall(function() local value = varint_decoder(nil, 0) return value end)):match(":%d+: (.*)"),
              "bad argument #1 to 'varint_decoder' (string expected, got nil)")
        fails("broken", pb.varint_encoder, function() error("broken") end, 1)
        -- What the writer raises reaches the caller as it was raised, and a number stands for its text.
        local raised = {}
        local ok, failure = pcall(pb.struct_pack, function() error(raised) end, S "d", 1)
        equal({ok, failure == raised}, {false, true})
        equal({pb.varint_decoder(12, 0)}, {49, 1})
        equal({pb.read_tag(12, 1)}, {"2", 2})
        equal(pb.struct_unpack(S "i", 1234, 0), 875770417)
        if OURS then -- where C leaves the result undefined, or the reading would leave the bytes
            for _, case in ipairs{
                {"bad argument #2 to '?' (1.8446744073709552e+19 lies beyond the unsigned 64-bit integers)", pb.varint_encoder, write, 2^64},
                {"#2 to '?' (9.223372036854776e+18 lies beyond the signed 64-bit", pb.signed_varint_encoder, write, 2^63},
                {"#1 to '?' (inf lies beyond", pb.zig_zag_encode32, 1 / 0},
                {"#3 to '?' (2147483648 lies beyond the signed 32-bit integers)", pb.struct_pack, write, S "i", 2^31},
                {"#1 to '?' (the varint at 0 runs past the end of the 11 bytes, or past 10 bytes)", pb.signed_varint_decoder, ("\128"):rep(10) .. "\1", 0},
                {"Out of range", io.sub, io, 0, 1},
                {"(the varint at 0 runs past the end of the 2 bytes", pb.varint_decoder, "\128\128", 0},
                {"#1 to '?' (the key at 1 runs past the end of the 3 bytes)", pb.read_tag, "\1\128\128", 1},
                {"#2 to '?' (the position 1 lies outside the 1 bytes, 0 to 0)", pb.read_tag, "\8", 1},
                {"lies outside the 0 bytes", pb.varint_decoder, "", 0},
                {"the position -1 lies outside", pb.varint_decoder64, "\8", -1},
                {"#2 to '?' (the 8-byte value at 2 runs past the end of the 9 bytes)", pb.struct_unpack, string.byte "d", "123456789", 2},
            } do
                fails(unpack(case))
            end
        end
        if OURS then -- the forms that other runtimes call: sizes, and 64-bit values that keep every digit
            for _, row in ipairs{
                {pb.varint_size, 0, 1}, {pb.varint_size, 127, 1}, {pb.varint_size, 128, 2}, {pb.varint_size, 2^32, 5},
                {pb.varint_size, 18446744073709551615ULL, 10}, {pb.signed_varint_size, -1, 10}, {pb.signed_varint_size, 1, 1},
            } do
                equal(row[1](row[2]), row[3])
            end
            equal({pb.varint_decoder64("\1", 0), pb.varint_decoder64(ones, 0), pb.signed_varint_decoder64("\1", 0),
                   pb.signed_varint_decoder64(ones, 0)}, {1ULL, 18446744073709551615ULL, 1LL, -1LL, 10})
            equal({type(pb.varint_decoder64("\1", 0)), type(pb.signed_varint_decoder64("\1", 0))}, {"cdata", "cdata"})
            equal({bytes(pb.varint_encoder64, 18446744073709551615ULL), bytes(pb.signed_varint_encoder64, -2LL)},
                  {ones, "\254" .. ("\255"):rep(8) .. "\1"})
        end
    )lua");
}

TEST_F(PbWireTest, FieldsTakeNumbersAsCConvertsThem) {
    folder.Write("m.proto", R"(syntax = "proto2"; enum E { A = 0; B = 1; }
        message M {
            optional bool b = 1; optional int32 i32 = 2; optional uint32 u32 = 3; optional int64 i64 = 4;
            optional uint64 u64 = 5; optional double d = 6; optional float f = 7; optional sint32 s32 = 8;
            optional fixed32 x32 = 9; optional E e = 10; optional fixed64 x64 = 11;
        })");
    folder.Write("m3.proto",
                 R"(syntax = "proto3"; message M3 { int32 i32 = 1; float f = 2; map<int32, int32> m = 3; })");
    const auto result = Process::Run({"sh", "-c", "cd \"$0\" && protoc m.proto m3.proto -o m.pb", folder.Path("")});
    ASSERT_EQ(result.status, 0) << result.output;
    Lua(R"lua(
        assert(pb.loadfile(TEMP .. "/m.pb"))
        -- field, value, bytes: an integer is taken as 64 bits and a narrower field keeps the low ones, an enum
        -- keeps all 64, a real takes what reads as a number, and a bool any value by its truth
        for _, row in ipairs{
            {"u32", -1, "18 FF FF FF FF 0F"}, {"i32", 0xFFFFFFFF, "10 FF FF FF FF FF FF FF FF FF 01"}, {"i32", 2^40 + 5, "10 05"},
            {"i32", "#4294967295", "10 FF FF FF FF FF FF FF FF FF 01"}, {"u32", "12", "18 0C"}, {"u32", " 0x10 ", "18 10"},
            {"s32", "1.5", "40 02"}, {"x32", -1, "4D FF FF FF FF"}, {"i64", "", "20 00"}, {"i64", "--7", "20 07"},
            {"u64", -1, "28 FF FF FF FF FF FF FF FF FF 01"}, {"u64", "#-0x8000000000000000", "28 80 80 80 80 80 80 80 80 80 01"},
            {"e", "#4294967295", "50 FF FF FF FF 0F"}, {"e", 2^40, "50 80 80 80 80 80 20"}, {"e", 1.5e19, "50 80 80 F0 F6 EC 90 AD 95 D0 01"},
            {"e", -1, "50 FF FF FF FF FF FF FF FF FF 01"}, {"e", "B", "50 01"}, {"d", "12", "31 00 00 00 00 00 00 28 40"},
            {"f", " 7 ", "3D 00 00 E0 40"}, {"b", 0, "08 01"}, {"b", "false", "08 01"}, {"b", {}, "08 01"}, {"b", false, "08 00"},
            {"i32", "\0\255", "10 00"}, {"u64", "12\0x", "28 0C"}, -- A text ends at its first zero byte, as in C.
            -- A text that reads as a number is that number, up to 2^64 as a number may be.
            {"u64", "9223372036854775808", "28 80 80 80 80 80 80 80 80 80 01"}, {"i32", "0x100000005", "10 05"},
            {"e", "0x8000000000000000", "50 80 80 80 80 80 80 80 80 80 01"},
        } do
            equal({row[1], row[2], pb.tohex(pb.encode("M", {[row[1]] = row[2]}))}, row)
        end
        -- So do the buffer's integer letters.
        local buffer = require "pb.buffer"
        for _, letter in ipairs{"v", "d", "q", "i", "j", "u", "x", "y", "I", "J", "U", "X", "Y"} do
            equal(buffer.pack(letter .. letter, "\0\255", "#3\0z"), buffer.pack(letter .. letter, 0, 3))
            for _, text in ipairs{"1e400", "-inf", "18446744073709551616"} do
                fails("number has no integer representation", buffer.pack, letter, text)
            end
        end
        for _, case in ipairs{
            {"(number/'#number' expected for field 'i32', got string)", {i32 = "abc"}},
            {"(number/'#number' expected for field 'i64', got boolean)", {i64 = true}},
            {"number has no integer representation", {u64 = 2^64}},
            {"number has no integer representation", {i32 = "1e400"}},
            {"number has no integer representation", {e = "0x10000000000000000"}},
            {"(number/'#number' expected for field 'd', got string)", {d = "#1"}},
            {"(can not encode unknown enum '#x' at field 'e')", {e = "#x"}},
        } do
            fails(case[1], pb.encode, "M", case[2])
        end
        -- A proto3 field is left out when it holds zero before its width cuts it, not after.
        local rows = {{{i32 = 2^32}, "08 00"}, {{i32 = 0.5}, ""}, {{f = 1e-50}, "15 00 00 00 00"},
                      {{f = -1e-50}, "15 00 00 00 80"}, {{m = {[2^32] = 2^33}}, "1A 04 08 00 10 00"}}
        -- Where LuaJIT keeps whole numbers as integers (32-bit ARM), -0.0 is plain 0.
        local negative_zero = -0.0
        if 1 / negative_zero < 0 then rows[#rows + 1] = {{f = negative_zero}, "15 00 00 00 80"} end
        for _, row in ipairs(rows) do
            equal(pb.tohex(pb.encode("M3", row[1])), row[2])
        end
        -- 64-bit fields decode as the signed value of their bits, or with int64_as_string as texts
        local bytes = pb.encode("M", {u64 = "#18446744073709551615", x64 = "#0x8000000000000000", i64 = 2^53})
        equal(pb.decode("M", bytes), {u64 = -1, x64 = -2^63, i64 = 2^53})
        pb.option "int64_as_string"
        equal(pb.decode("M", bytes), {u64 = "#18446744073709551615", x64 = "#9223372036854775808", i64 = "#9007199254740992"})
        pb.option "int64_as_number"
    )lua");
}

TEST_F(PbWireTest, BuffersWriteAndSlicesReadEveryFormat) {
    Lua(R"lua(
        local buffer, slice = require "pb.buffer", require "pb.slice"
        -- letter, value, bytes, the value read back when it differs
        for _, row in ipairs{
            {"v", 300, "AC 02"}, {"v", -1, "FF FF FF FF FF FF FF FF FF 01"}, {"d", 4294967295, "FF FF FF FF"},
            {"d", -1, "FF FF FF FF", 4294967295}, {"q", 1, "01 00 00 00 00 00 00 00"}, {"s", "ab", "02 61 62"}, {"t", "ab", "02 61 62"},
            {"c", "ab", "61 62"}, {"b", true, "01"}, {"b", false, "00"}, {"f", 0.5, "00 00 00 3F"},
            {"F", -1.25, "00 00 00 00 00 00 F4 BF"}, {"i", -2, "FE FF FF FF FF FF FF FF FF 01"}, {"j", -3, "05"},
            {"u", 4294967295, "FF FF FF FF 0F"}, {"x", 4294967295, "FF FF FF FF"}, {"y", -5, "FB FF FF FF"},
            {"I", -2^53, "80 80 80 80 80 80 80 F0 FF 01"}, {"J", "#-2", "03", -2}, {"U", 5ULL, "05", 5},
            {"X", "#0x10", "10 00 00 00 00 00 00 00", 16}, {"Y", -3LL, "FD FF FF FF FF FF FF FF", -3},
            -- Integers are taken as 64 bits, and 32-bit letters keep the low ones; a 64-bit one comes back signed.
            {"u", -1, "FF FF FF FF 0F", 4294967295}, {"i", 4294967295, "FF FF FF FF FF FF FF FF FF 01", -1},
            {"j", 4294967295, "01", -1}, {"x", 2^40 + 1, "01 00 00 00", 1}, {"y", "#0xFFFFFFFF", "FF FF FF FF", -1},
            {"d", "12", "0C 00 00 00", 12}, {"v", "#-0x8000000000000000", "80 80 80 80 80 80 80 80 80 01", -2^63},
            {"U", "#18446744073709551615", "FF FF FF FF FF FF FF FF FF 01", -1}, {"q", 2^53 + 2, "02 00 00 00 00 00 20 00"},
            {"F", "1.5", "00 00 00 00 00 00 F8 3F", 1.5}, {"f", " 2 ", "00 00 00 40", 2},
            -- A bool takes any value by its truth.
            {"b", 0, "01", true}, {"b", "false", "01", true}, {"b", {}, "01", true},
        } do
            local letter, value, hex, back = unpack(row)
            if back == nil then back = value end
            local bytes = buffer.pack(letter, value)
            equal({letter, buffer.tohex(bytes)}, {letter, hex})
            local s = slice(bytes)
            equal({letter, s:unpack(letter == "c" and "c" or letter, #bytes)}, {letter, back})
            equal(#s, 0)
            equal(s:unpack(letter, 1), nil)
        end

        pb.option("int64_as_string")
        equal({slice.unpack(buffer.pack("UIXY", "#18446744073709551615", "#-9223372036854775808", 18446744073709551615ULL, -1), "UIXY")},
              {"#18446744073709551615", "#-9223372036854775808", "#18446744073709551615", -1})
        pb.option("int64_as_hexstring")
        equal({slice.unpack(buffer.pack("vv", 255, "#0xFFFFFFFFFF"), "vv")}, {255, "#0xFFFFFFFFFF"})
        pb.option("int64_as_number")

        -- "(" and ")" nest length-delimited values; "#" inserts the length of what follows an offset.
        equal(buffer.tohex(buffer.pack("v(v(s)v)v", 1, 2, "x", 3, 4)), "01 05 02 02 01 78 03 04")
        local b = buffer.new():pack("v", 8)
        local at = #b
        equal(b:pack("vv", 1, 2):pack("#", at):tohex(), "08 02 01 02")
        equal(b:pack("#", 0):result(), "\8")
        -- Inside "(", the offsets count a byte for the length of each open one, before its bytes.
        equal(buffer.tohex(buffer.pack("v(v#v)", 1, 2, 2, 4)), "01 03 01 02 04")
        equal(buffer.tohex(buffer.pack("v(v(v#))", 1, 2, 3, 4)), "01 04 02 02 01 03")
    )lua");
}

TEST_F(PbWireTest, SlicesWalkWhatProtocWrote) {
    Theirs(R"(u32: 7 path: [1, -2, 300] inner { u32: 8 inner { text: "leaf" } } text: "top")");
    Lua(R"lua(
        local buffer, slice = require "pb.buffer", require "pb.slice"
        equal(buffer.pack("vvvsv(vvv(vs))v(jjj)", 8, 7, 114, "top", 122, 8, 8, 122, 114, "leaf", 130, 1, -2, 300), THEIRS)

        local s = slice(THEIRS)
        equal({s:unpack("vvvsv")}, {8, 7, 114, "top", 122})
        equal(s:enter():level(), 2)
        equal({s:unpack("@vv@v")}, {1, 8, 8, 3, 122})
        equal(#s:enter(), 6)
        equal({s:unpack("vs")}, {114, "leaf"})
        equal(s:unpack("v"), nil)
        equal({s:leave()}, {s, 2})
        equal({#s, s:leave(), #s}, {0, s, 7})
        equal(s:unpack("v"), 130)
        equal({s:enter():unpack("jjjj")}, {1, -2, 300, nil})
        equal({s:leave()}, {s, 1})
        equal(#s, 0)
    )lua");
}

// Ranges count from the start of the view, level 0 is all the bytes, and no view reaches outside them.
TEST_F(PbWireTest, SlicesKeepAStackOfViews) {
    Lua(R"lua(
        OURS = true
        local slice = require "pb.slice"
        -- level 0 to the current one: position, start and end of each view
        local function views(s)
            local all = {}
            for n = 0, s:level() do all[#all + 1] = {s:level(n)} end
            return all
        end
        for _, row in ipairs{
            {function() local s = slice.new("abcdef", 2, -2) return {views(s), #s, s:result(), s:unpack("@c@", 2)} end,
             {{{1, 1, 6}, {2, 1, 5}}, 4, "bcde", 2, "bc", 4}},
            {function() local s = slice("abcd", 5) return {views(s), #s, s:unpack("@v")} end, {{{1, 1, 4}, {5, 1, 4}}, 0, 5, nil}},
            {function() local s = slice() return {views(s), #s, s:unpack("@v")} end, {{{1, 1, 0}}, 0, 1, nil}},
            -- "*" counts from the start of the view, or back from its end; "+" may step back before the view.
            {function() local s = slice("abcdef", 3, 4)
                 return {{s:unpack("*@", 0)}, {s:unpack("*@", 9)}, {s:unpack("*c", -1, 1)}, {s:unpack("+@c", -3, 1)}, {s:unpack("+@", 9)}}
             end, {{1}, {5}, {"d"}, {2, "b"}, {5}}},
            {function() local s = slice("ab\2xyz") s:unpack("cc", 1, 1) s:enter() return {s:unpack("+@c@", -2, 1)} end, {-1, "b", 0}},
            -- enter(i, j) counts from the start of the view what its position has left
            {function() local s = slice("\2\1\2\3") s:unpack("v") s:enter(1) return {views(s), #s, s:result(), s:unpack("@vvvv")} end,
             {{{1, 1, 4}, {2, 1, 4}, {1, 2, 3}}, 3, "\2\1\2", 0, 2, 1, 2, nil}},
            {function() local s = slice("abcd") s:enter(99) return {views(s), #s, s:unpack("@c", 1)} end,
             {{{1, 1, 4}, {1, 1, 4}, {99, 1, 98}}, 0, 99, nil}},
            {function() local s = slice("abcd") s:unpack("c", 1) s:enter(-2) return {views(s), s:result()} end,
             {{{1, 1, 4}, {2, 1, 4}, {2, 2, 3}}, "bc"}},
            {function() local s = slice("ab\2xyz", 3) s:enter() return {views(s), s:unpack("@cc@", 1, 1)} end,
             {{{1, 1, 6}, {6, 1, 6}, {4, 4, 5}}, 1, "x", "y", 3}},
            -- leave(n) goes back n views, negative ones counted from the top; leaving them all leaves all the bytes
            {function() local s = slice("\3\1\2\3\0", 2) s:enter(1, 2) return {select(2, s:leave(2)), views(s)} end,
             {1, {{1, 1, 5}, {1, 1, 5}}}},
            {function() local s = slice("\3\1\2\3\0") s:enter() s:enter(1, 2) return {select(2, s:leave(-2)), views(s)} end,
             {1, {{1, 1, 5}, {5, 1, 5}}}},
            {function() local s = slice("\3\1\2\3\0") s:enter() s:enter(1, 2) return {select(2, s:leave()), views(s)} end,
             {2, {{1, 1, 5}, {5, 1, 5}, {2, 2, 4}}}},
            {function() local s = slice("ab") return {{s:level(2)}, {s:level(-1)}, {s:level(-9)}, {s:level(0)}} end,
             {{}, {1, 1, 2}, {1, 1, 2}, {1, 1, 2}}},
            {function() local s = slice("x41 4g2") s:unpack("c", 1)
                 return {s:tohex(), s:tohex(2, 3), s:fromhex(), slice.tohex("\1\2", -1), slice.fromhex("0 1 2"), slice.result("abc", 2)}
             end, {"34 31 20 34 67 32", "31 20", "AB", "02", "\1", "bc"}},
            {function() local s = slice("ab") return {s:delete() == s, views(s), s:unpack("v")} end, {true, {{1, 1, 0}}}},
            {function() local s = slice("ab") s:enter(1, 1) return {s:reset("xyz", -2) == s, views(s)} end,
             {true, {{1, 1, 3}, {2, 1, 3}}}},
            {function() return {getmetatable(slice("a")) == slice, slice.__index == slice, tostring(slice()):match("^pb%.Slice: 0x")} end,
             {true, true, "pb.Slice: 0x"}},
        } do
            equal(row[1](), row[2])
        end
        for _, case in ipairs{
            {":%d+: bad argument #1 to 'leave' %(level %(3%) exceed max level 2%)$",
             function() local s = slice("\1\2") s:enter(1, 1) s:leave(3) end},
            {":%d+: bad argument #1 to 'leave' %(level %(1%) exceed max level 0%)$", function() slice():leave() end},
            {":%d+: bad argument #1 to 'pack' %(unmatch '%(' in format%)$", function() local b = require("pb.buffer")() b:pack("(v", 1) end},
            {":%d+: calling 'pack' on bad self %(invalid formater: '!'%)$", function() local b = require("pb.buffer")() b:pack("!") end},
            {"^bad argument #3 to '%?' %(number expected, got string%)$", slice.unpack, "ab", "*@", "#1"},
            {"^bad argument #2 to '%?' %(number expected, got string%)$", slice.level, slice("ab"), "#1"},
        } do
            local message = select(2, pcall(select(2, unpack(case))))
            assert(message:match(case[1]), message) -- Called from Lua code, the error tells where, as Lua's own do.
        end
        if OURS then -- where the module makes views of memory that is not the slice's, ours refuses
            for _, case in ipairs{
                {"(level (0) exceed max level 1)", function() slice("\1\2"):leave(0) end},
                {"(level (-1) exceed max level 2)", function() local s = slice("\1\2") s:enter(1, 1) s:leave(-4) end},
                {"the step -2 from position 1 goes before the start of the bytes", slice.unpack, "ab", "+@", -2},
            } do
                fails(unpack(case))
            end
        end
    )lua");
}

TEST_F(PbWireTest, BuffersAndSlicesShareBytesAndHex) {
    Lua(R"lua(
        local buffer, slice = require "pb.buffer", require "pb.slice"
        assert(package.loaded["pb.buffer"] == buffer and require "pb.conv".encode_int32 and require "pb.io".dump)
        local b = buffer("ab", slice("xcdx", 2, 3), buffer.new("e"))
        equal({tostring(b):match("^pb%.Buffer: 0x"), tostring(slice()):match("^pb%.Slice: 0x")}, {"pb.Buffer: 0x", "pb.Slice: 0x"})
        equal({#b, b:result(), b:result(-2), b:tohex(1, 2), b:tohex(4, 99)}, {5, "abcde", "de", "61 62", "64 65"})
        equal(b:pack("c", b):result(), "abcdeabcde")
        equal({slice(b):unpack("c", 3)}, {"abc"})
        equal(buffer.pack("s", slice("\0abc", 2)), "\3abc")
        equal({pb.tohex(ByteArray.New("\1\2")), slice(ByteArray.New("\3")):unpack("v")}, {"01 02", 3})
        equal(b:reset("x", "y"):result(), "xy")
        b:delete()
        equal({#b, b:pack("v", 1):result()}, {0, "\1"})
        local s = slice("\3abc")
        s:delete()
        equal({#s, s:unpack("v")}, {0, nil})
        equal(s:reset("\1"):unpack("v"), 1)

        local all = {}
        for i = 0, 255 do all[#all + 1] = string.char(i) end
        all = table.concat(all)
        equal(pb.fromhex(pb.tohex(all)), all)
        equal({pb.tohex(all):sub(1, 11), pb.tohex(all, -1), buffer.tohex("\1\255")}, {"00 01 02 03", "FF", "01 FF"})
        -- Hex digits pair up whatever lies between them, and one left over is dropped.
        equal({pb.fromhex("01ff 0A\n"), pb.fromhex("0x1g0 2"), pb.fromhex("012"), pb.fromhex(buffer("41")), buffer.fromhex(slice("x42"))},
              {"\1\255\10", "\1\2", "\1", "A", "B"})
        equal({pb.result("abc", 2), pb.result(b, -1), buffer.result(slice("xyz"), 2, 2), buffer.tohex(slice("\1\2", 2))},
              {"bc", "\1", "y", "02"})
        equal({getmetatable(b) == buffer, buffer.__index == buffer, b:delete()}, {true, true})
    )lua");
}

TEST_F(PbWireTest, BuffersAndSlicesNameWhatIsWrong) {
    Lua(R"lua(
        local buffer, slice = require "pb.buffer", require "pb.slice"
        local b, s = buffer("ab"), slice("\1\128")
        for _, case in ipairs{
            {"bad argument #1 to '?' (invalid formater: 'z')", buffer.pack, "vz", 1, 2},
            {"bad argument #1 to '?' (unexpected ')' in format)", buffer.pack, "v)", 1},
            {"bad argument #2 to '?' (unmatch '(' in format)", buffer.pack, "(v", 1},
            {"bad argument #1 to '?' (format level overflow)", buffer.pack, ("("):rep(101) .. (")"):rep(101)},
            {"bad argument #4 to '?' (number/string expected, got no value)", b.pack, b, "vv", 1},
            {"number has no integer representation", buffer.pack, "i", 1e20},
            {"integer format error: '#12x'", buffer.pack, "v", "#12x"},
            {"bad argument #3 to '?' (number/string expected, got boolean)", buffer.pack, "vv", 1, true},
            {"bad argument #2 to '?' (number/'#number' expected for type 'double', got string)", buffer.pack, "F", "#1"},
            {"bad argument #2 to '?' (string/buffer/slice expected, got number)", buffer.pack, "s", 5},
            {"bad argument #2 to '?' ('c' writes one byte or more, and got none)", buffer.pack, "c", ""},
            {"the step -3 from position 2 goes before the start of the bytes", slice.unpack, "\1\2", "v+v", -3},
            {"bad argument #3 to '?' (number expected, got string)", slice.unpack, "\1\2", "*v", "#1"},
            {"invalid sub string at offset 1", slice.unpack, "ab", "c", 0},
            {"bad argument #2 to '?' (string expected, got no value)", b.pack, b},
            {"encode bytes failed", b.pack, b, "#", 9},
            {"encode bytes failed", buffer.pack, "v(v#v)", 1, 2, 1, 4}, -- before the bytes of its "("
            {"invalid varint value at offset 2", s.unpack, s, "vv"},
            {"invalid fixed32 value at offset 1", slice.unpack, "\1\2", "d"},
            {"invalid bytes value at offset 1", slice.unpack, "\5ab", "s"},
            {"invalid sub string at offset 1", slice.unpack, "ab", "c", 3},
            {"bad argument #1 to '?' (format argument exceed)", slice.unpack, "ab", "c"},
            {"bad argument #1 to '?' (invalid formater: '?')", slice.unpack, "ab", "?"},
            {"bad argument #1 to '?' (bytes wireformat expected at offset 1)", s.enter, slice("\5ab")},
            {"bad argument #1 to '?' (pb.Slice expected, got userdata)", s.leave, b},
            {"bad argument #2 to '?' (string/buffer/slice expected, got table)", buffer.new, "a", {}},
            {"bad argument #1 to '?' (string/buffer/slice expected, got number)", slice.new, 5},
        } do
            equal(select(2, pcall(select(2, unpack(case)))), case[1])
        end
        -- A failed pack or unpack leaves the buffer and the slice as they were.
        for _, format in ipairs{"v#v", "vvv", "(v(v)v)"} do
            assert(not pcall(b.pack, b, format, 1, 0, {}))
            equal(b:result(), "ab")
        end
        equal(s:unpack("v"), 1)
    )lua");
}

TEST_F(PbWireTest, ConvMakesTheWireFormatsNumbers) {
    Lua(R"lua(
        local conv = require "pb.conv"
        -- function, argument, in each integer form: number, string, hexstring (one value for all three when alone)
        for _, row in ipairs{
            {"encode_int32", -1, {-1, "#18446744073709551615", "#0xFFFFFFFFFFFFFFFF"}},
            {"encode_int32", 0xFFFFFFFF, {-1, "#18446744073709551615", "#0xFFFFFFFFFFFFFFFF"}},
            {"encode_int32", 0x12300000123, 0x123}, {"encode_int32", 2^40, 0}, {"encode_int32", -2.9, {-2, "#18446744073709551614", "#0xFFFFFFFFFFFFFFFE"}},
            {"decode_int32", 0x123FFFFFFFE, {-2, "#18446744073709551614", "#0xFFFFFFFFFFFFFFFE"}},
            {"decode_int32", "#4294967295", {-1, "#18446744073709551615", "#0xFFFFFFFFFFFFFFFF"}},
            {"encode_uint32", -1, 4294967295}, {"decode_uint32", -2^31, 2^31}, {"encode_uint32", "12", 12},
            {"encode_sint32", -1, 1}, {"encode_sint32", 2147483647, 4294967294}, {"encode_sint32", "---1", 1},
            {"encode_sint32", " 0x10 ", 32}, {"encode_sint32", "", 0}, {"encode_sint32", "#", 0}, {"encode_sint32", "1e3", 2000},
            {"decode_sint32", 1, -1}, {"decode_sint32", 0xFFFFFFFF, -2^31}, {"decode_sint32", 0x1FFFFFFFE, 2^31 - 1},
            {"encode_sint64", -1, 1}, {"encode_sint64", 5LL, 10}, {"encode_sint64", "#-0x8000000000000000", {-1, "#18446744073709551615", "#0xFFFFFFFFFFFFFFFF"}},
            {"encode_sint64", 2^31, {2^32, "#4294967296", "#0x100000000"}},
            {"encode_sint64", "#18446744073709551616", 0}, {"encode_sint64", "#-+5", 9},
            {"decode_sint64", 3, -2}, {"decode_sint64", 3ULL, -2}, {"decode_sint64", -1, {-2^63, "#-9223372036854775808", "#-0x8000000000000000"}},
            {"encode_float", 1, 0x3F800000}, {"encode_float", "-2", 0xC0000000}, {"decode_float", 0x3F800000, 1},
            {"decode_float", 0x1C0000000, -2}, {"decode_double", 0x3FF0000000000000, 1},
            {"encode_double", 1, {0x3FF0000000000000, "#4607182418800017408", "#0x3FF0000000000000"}},
            {"encode_double", -1, {-4616189618054758400, "#13830554455654793216", "#0xBFF0000000000000"}},
            {"decode_double", "#0xc000000000000000", -2},
        } do
            local name, argument, results = unpack(row)
            for form, option in ipairs{"int64_as_number", "int64_as_string", "int64_as_hexstring"} do
                pb.option(option)
                local expected = type(results) == "table" and results[form] or results
                equal({name, argument, option, conv[name](argument)}, {name, argument, option, expected})
            end
        end
        pb.option("int64_as_number")
        for _, case in ipairs{
            {"number has no integer representation", conv.encode_int32, 2^64},
            {"number has no integer representation", conv.decode_uint32, 0/0},
            {"integer format error: '@xyz'", conv.encode_sint64, "@xyz"},
            {"integer format error: '#1e3'", conv.encode_sint64, "#1e3"},
            {"bad argument #1 to '?' (number/string expected, got boolean)", conv.encode_sint64, true},
            {"bad argument #1 to '?' (number expected, got string)", conv.encode_float, "#1"},
            {"bad argument #1 to '?' (number expected, got table)", conv.encode_double, {}},
        } do
            equal(select(2, pcall(select(2, unpack(case)))), case[1])
        end
    )lua");
}

TEST_F(PbWireTest, IoReadsAndDumpsWholeFiles) {
    Lua(R"lua(
        local io, buffer, slice = require "pb.io", require "pb.buffer", require "pb.slice"
        local path = TEMP .. "/wire.bin"
        local last = slice("xcx", 2, 2)
        -- dump gives its last argument, and fails as Lua's io functions do: nil, the path and the reason, the number
        equal(io.dump(path, "a\0", buffer("b"), last), last)
        equal(io.read(path), "a\0bc")
        equal({io.dump(path), io.read(path)}, {path, ""})
        for _, case in ipairs{
            {io.read, {TEMP .. "/missing.bin"}, TEMP .. "/missing.bin: No such file or directory", 2},
            {io.dump, {TEMP .. "/none/wire.bin", "x"}, TEMP .. "/none/wire.bin: No such file or directory", 2},
            {io.dump, {path .. "/below", "x"}, path .. "/below: Not a directory", 20},
            {io.dump, {TEMP, "x"}, TEMP .. ": Is a directory", 21},
            {io.read, {TEMP}, TEMP .. ": Is a directory", 21},
        } do
            equal({case[1](unpack(case[2]))}, {nil, case[3], case[4]})
        end
        -- Nothing was made on the way.
        equal({io.read(path), io.read(TEMP .. "/none")}, {"", nil, TEMP .. "/none: No such file or directory", 2})
        equal(select(2, pcall(io.dump, path, {})), "bad argument #2 to '?' (string/buffer/slice expected, got table)")
        equal(select(2, pcall(io.read, {})), "bad argument #1 to '?' (string expected, got table)")
        equal(select(2, pcall(io.write)), "there is nothing to write")
    )lua");
}

TEST_F(PbWireTest, IoWritesStandardOutputAndReadsStandardInput) {
    Source("lua/Main.lua", R"lua(
        local io = require "pb.io"
        assert(io.write("<", io.read(), ">"))
        Engine.Quit(0)
    )lua");
    Pack();
    const auto result = Process::Run(
        {"sh", "-c",
         R"(printf 'a\000b' | "$0" --headless --fixed-step --content="$1" --data="$2" --device="$2/device")",
         ProgramPath("qx-player"), folder.Path("content"), folder.Path("data")});
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_THAT(result.output, HasSubstr(std::string("<a\0b>", 5)));
}

} // namespace qx::test
