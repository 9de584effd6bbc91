// The script module `pb.slice`: a reader of wire-format bytes, with a stack of views into them.

#include "engine/script/modules/PbSlice.h"

#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

namespace qx {
namespace {

/// Positions i to j of what the view has left, counted from its start, as the view that s:enter(i, j) makes.
PbView Entered(lua_State* L, const PbView& view, int index) {
    const pbformat::Span span = pbformat::SpanAt(L, view.at < view.end ? view.end - view.at : 0, index);
    const auto from = [&](std::int64_t position) { return view.begin + static_cast<std::size_t>(position); };
    return {view.at, from(span.first - 1), from(span.last)};
}

/// Reads the bytes at `index` (none for a slice of nothing), the view being positions `index + 1` to `index + 2`.
void Assign(PbSlice& slice, lua_State* L, int index) {
    if (IsNil(L, index)) {
        slice = PbSlice();
        return;
    }
    auto copy = std::make_shared<const std::string>(PbBytesAt(L, index));
    slice.views = {Entered(L, {0, 0, copy->size()}, index + 1)};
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
    lua_settop(L, 1);
    return 1;
}

/// The number of a view at `index`: 1 the first, negative ones from the current view down.
std::int64_t LevelAt(lua_State* L, int index, std::size_t count) {
    const std::int64_t level = pbformat::PositionAt(L, index);
    return level < 0 ? level + static_cast<std::int64_t>(count) + 1 : level;
}

/// (slice[, n]): how many views are stacked; with n, the position, the start and the end of view n, positions in the
/// slice's bytes counted from 1. Level 0, and any below it, is all the bytes; nothing above the current view.
int Level(lua_State* L) {
    const PbSlice& slice = PbSliceData::Get(L, 1);
    if (IsNil(L, 2)) {
        lua_pushnumber(L, static_cast<double>(slice.views.size()));
        return 1;
    }
    const std::int64_t level = LevelAt(L, 2, slice.views.size());
    if (level > static_cast<std::int64_t>(slice.views.size()))
        return 0;
    const PbView view = level < 1 ? PbView{0, 0, slice.Bytes().size()} : slice.views[level - 1];
    for (const std::size_t position : {view.at + 1, view.begin + 1, view.end})
        lua_pushnumber(L, static_cast<double>(position));
    return 3;
}

/// (slice) enters the length-delimited value at the position, and moves past it; (slice, i[, j]) enters positions i
/// to j of what the view has left, counted from the start of the view. Gives the slice.
int Enter(lua_State* L) {
    lua_settop(L, 3);
    PbSlice& slice = PbSliceData::Get(L, 1);
    if (!IsNil(L, 2) || !IsNil(L, 3)) {
        slice.views.push_back(Entered(L, slice.Top(), 2));
        lua_settop(L, 1);
        return 1;
    }
    const std::string_view rest = slice.Rest();
    std::uint64_t size = 0;
    const char* value = pbwire::ReadVarint(rest.data(), rest.data() + rest.size(), size);
    if (!value || size > static_cast<std::size_t>(rest.data() + rest.size() - value))
        throw FormatError("there is no length-delimited value at position {} of the view",
                          static_cast<std::int64_t>(slice.Top().at) - static_cast<std::int64_t>(slice.Top().begin) + 1);
    const std::size_t begin = value - slice.Bytes().data();
    const std::size_t end = begin + static_cast<std::size_t>(size);
    slice.views.back().at = end;
    slice.views.push_back({begin, begin, end});
    lua_settop(L, 1);
    return 1;
}

/// (slice[, n]): back out of n views, 1 by default, negative ones counted as in level. Gives the slice and the views
/// left.
int Leave(lua_State* L) {
    PbSlice& slice = PbSliceData::Get(L, 1);
    const std::size_t count = slice.views.size();
    const std::int64_t levels = IsNil(L, 2) ? 1 : LevelAt(L, 2, count);
    if (levels > static_cast<std::int64_t>(count) || levels < 1)
        throw ArgumentError("cannot leave {} of the {} views", levels, count);
    // Leaving every view leaves the first one too: all the bytes are the view then, from their start.
    slice.views.resize(count - static_cast<std::size_t>(levels));
    if (slice.views.empty())
        slice.views.push_back({0, 0, slice.Bytes().size()});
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
        if (slice->bytes == bytes && !slice->views.empty()) // Unless a finaliser reset the slice meanwhile.
            slice->views.back() = view;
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
                     {"result", Guarded<PbResult>},
                     {"tohex", Guarded<PbToHex>},
                     {"fromhex", Guarded<PbFromHex>}});
    PushPbFunctions(L, "pb.slice", {{"__call", Guarded<Call>}});
    lua_setmetatable(L, -2);
    PbSliceData::Publish(L, -1);
    return 1;
}

} // namespace qx
