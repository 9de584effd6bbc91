// The script module `pb.slice`: a reader of wire-format bytes, with a stack of views into them.

#include "engine/script/modules/PbSlice.h"

#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

namespace qx {
namespace {

/// Reads from the bytes at `index` (none for an empty slice) the range at `index + 1` and `index + 2`.
void Assign(PbSlice& slice, lua_State* L, int index) {
    if (IsNil(L, index)) {
        slice = PbSlice();
        return;
    }
    auto copy = std::make_shared<const std::string>(pbformat::Range(L, PbBytesAt(L, index), index + 1));
    slice.views = {{0, 0, copy->size()}};
    slice.bytes = std::move(copy);
}

/// (bytes[, i[, j]])
int New(lua_State* L) {
    lua_settop(L, 3);
    PbSliceData::Push(L);
    Assign(*PbSliceData::At(L, -1), L, 1);
    return 1;
}

/// (module, bytes[, i[, j]]): calling the module is `new`.
int Call(lua_State* L) {
    lua_remove(L, 1);
    return New(L);
}

/// (slice[, bytes[, i[, j]]]): reads those bytes from now on, or none.
int Reset(lua_State* L) {
    lua_settop(L, 4);
    Assign(PbSliceData::Get(L, 1), L, 2);
    lua_settop(L, 1);
    return 1;
}

/// (slice): lets go of the bytes.
int Delete(lua_State* L) {
    PbSliceData::Get(L, 1) = PbSlice();
    return 0;
}

/// (slice[, n]): how many views are stacked; with n, the position, the start and the end of view n (1 the whole,
/// negative ones from the current view down), positions in the slice's bytes counted from 1.
int Level(lua_State* L) {
    PbSlice& slice = PbSliceData::Get(L, 1);
    const auto count = static_cast<std::int64_t>(slice.views.size());
    if (IsNil(L, 2)) {
        lua_pushnumber(L, static_cast<double>(count));
        return 1;
    }
    std::int64_t level = static_cast<std::int64_t>(PbIntegers::Get(L, 2));
    if (level < 0)
        level += count + 1;
    if (level < 1 || level > count)
        return 0;
    const PbView& view = slice.views[level - 1];
    for (const std::size_t position : {view.at + 1, view.begin + 1, view.end})
        lua_pushnumber(L, static_cast<double>(position));
    return 3;
}

/// (slice) enters the length-delimited value at the position, and moves past it; (slice, i[, j]) enters that range of
/// what the current view has left. Gives the slice.
int Enter(lua_State* L) {
    lua_settop(L, 3);
    PbSlice& slice = PbSliceData::Get(L, 1);
    PbView& top = slice.Top();
    PbView entered;
    if (IsNil(L, 2)) {
        const std::string_view bytes = slice.Bytes();
        std::uint64_t size = 0;
        const char* value = pbwire::ReadVarint(bytes.data() + top.at, bytes.data() + top.end, size);
        if (!value || size > static_cast<std::size_t>(bytes.data() + top.end - value))
            throw FormatError("there is no length-delimited value at position {} of the {} bytes of the view",
                              top.at - top.begin + 1, top.end - top.begin);
        entered.begin = entered.at = value - bytes.data();
        entered.end = entered.begin + size;
        top.at = entered.end;
    } else {
        const std::string_view rest = slice.Rest();
        const std::string_view range = pbformat::Range(L, rest, 2);
        entered.begin = entered.at = top.at + (range.empty() ? 0 : range.data() - rest.data());
        entered.end = entered.begin + range.size();
    }
    slice.views.push_back(entered);
    lua_settop(L, 1);
    return 1;
}

/// (slice[, n]): back out of n views (1 by default), never out of the first. Gives the slice and the views left.
int Leave(lua_State* L) {
    PbSlice& slice = PbSliceData::Get(L, 1);
    const std::uint64_t count = IsNil(L, 2) ? 1 : PbIntegers::Get(L, 2);
    slice.views.resize(slice.views.size() - std::min<std::uint64_t>(count, slice.views.size() - 1));
    lua_settop(L, 1);
    lua_pushnumber(L, static_cast<double>(slice.views.size()));
    return 2;
}

/// (slice or bytes, format, values...): what the format reads. A slice moves past them.
int Unpack(lua_State* L) {
    const std::string_view format = pbformat::FormatAt(L, 2);
    if (PbSlice* slice = PbSliceData::At(L, 1)) {
        const std::shared_ptr<const std::string> bytes = slice->bytes;
        PbView view = slice->Top();
        const int count = pbformat::Unpack(L, bytes ? *bytes : "", view, format, 3);
        if (slice->bytes == bytes) // Unless a finaliser reset the slice meanwhile.
            slice->Top() = view;
        return count;
    }
    const auto bytes = PbReadableBytes(L, 1);
    if (!bytes)
        ThrowMismatch(L, 1, "a pb.slice, string or pb.buffer");
    // A Lua string stays where it is while it is an argument; a buffer's bytes might not.
    const std::string copy = lua_type(L, 1) == LUA_TSTRING ? std::string() : std::string(*bytes);
    PbView view{0, 0, bytes->size()};
    return pbformat::Unpack(L, lua_type(L, 1) == LUA_TSTRING ? *bytes : copy, view, format, 3);
}

/// (slice[, i[, j]]): bytes of what the current view has left.
int Result(lua_State* L) {
    const std::string_view bytes = pbformat::Range(L, PbSliceData::Get(L, 1).Rest(), 2);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

} // namespace

int OpenPbSlice(lua_State* L) {
    PushPbFunctions(L, "pb.slice",
                    {{"new", Guarded<New>},
                     {"reset", Guarded<Reset>},
                     {"delete", Guarded<Delete>},
                     {"level", Guarded<Level>},
                     {"enter", Guarded<Enter>},
                     {"leave", Guarded<Leave>},
                     {"unpack", Guarded<Unpack>},
                     {"result", Guarded<Result>}});
    PushPbFunctions(L, "pb.slice", {{"__call", Guarded<Call>}});
    lua_setmetatable(L, -2);
    PbSliceData::Publish(L, -1);
    return 1;
}

} // namespace qx
