#pragma once

#include <lua.hpp>

#include <string>

namespace qx {

/// A reader's place in bytes: the current view runs from `begin` to `end`, and the next value is read at `at`. All
/// are byte offsets; positions that scripts see count from `begin`, 1 there.
struct PbView {
    std::size_t begin = 0, at = 0, end = 0;
};

/// The format letters that pb.buffer writes and pb.slice reads: the wire format's values one by one.
///
///     v varint   d fixed32   q fixed64   s length-delimited bytes   c raw bytes   b bool   f float   F double
///     i int32    j sint32    u uint32    x fixed32    y sfixed32    I int64   J sint64   U uint64   X fixed64   Y
///     sfixed64
///
/// Writing, "(" and ")" enclose values that become one length-delimited value (nested up to 100 deep), and "#" takes
/// an offset (the number of bytes before it, as `#buffer` gave it) and inserts there the length of all that follows
/// it. Reading, "c" takes a count, "@" gives the position (1 at the start of the view), "*" sets it and "+" moves it.
namespace pbformat {

/// Appends the arguments from `argument` on as `format` says. On failure `out` is as it was.
void Pack(lua_State* L, std::string& out, std::string_view format, int argument);

/// Pushes the values that `format` reads at `view.at` and moves past them; gives their count. At the end of the view
/// it pushes nil and stops. `bytes` must outlive the call, since pushing a value may run a finaliser.
int Unpack(lua_State* L, std::string_view bytes, PbView& view, std::string_view format, int argument);

/// Positions i and j of `size` bytes, the arguments at `index` and `index + 1` (by default 1 and -1), counted as
/// string.sub counts: from 1, negative ones from the end, i at least 1 and j at most `size`. When i lies beyond j,
/// j is i - 1.
struct Span {
    std::int64_t first, last;
};
Span SpanAt(lua_State* L, std::size_t size, int index);

/// The part of `bytes` that SpanAt gives.
std::string_view Range(lua_State* L, std::string_view bytes, int index);

/// A position, count or step at `index`: a number, or a text that reads as one, cut towards zero and kept within
/// 2^62 either way.
std::int64_t PositionAt(lua_State* L, int index);

/// The format argument at `index`.
std::string_view FormatAt(lua_State* L, int index);

} // namespace pbformat
} // namespace qx
