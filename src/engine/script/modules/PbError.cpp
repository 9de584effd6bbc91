#include "engine/script/modules/PbError.h"

#include <cstring>

namespace qx {

void PushPbError(lua_State* L, const std::exception& error) {
    luaL_where(L, 1);
    lua_pushstring(L, error.what());
    lua_concat(L, 2);
}

void ThrowPbArgument(lua_State* L, int argument, std::string_view text) {
    lua_Debug frame;
    if (!lua_getstack(L, 0, &frame))
        throw ArgumentError("bad argument #{} ({})", argument, text);
    lua_getinfo(L, "n", &frame);
    if (frame.namewhat && std::strcmp(frame.namewhat, "method") == 0 && --argument == 0)
        throw ArgumentError("calling '{}' on bad self ({})", frame.name ? frame.name : "?", text);
    throw ArgumentError("bad argument #{} to '{}' ({})", argument, frame.name ? frame.name : "?", text);
}

const char* PbKindAt(lua_State* L, int argument) {
    return lua_isnone(L, argument) ? "no value" : luaL_typename(L, argument);
}

void ThrowPbMismatch(lua_State* L, int argument, std::string_view expected) {
    ThrowPbArgument(L, argument, fmt::format("{} expected, got {}", expected, PbKindAt(L, argument)));
}

} // namespace qx
