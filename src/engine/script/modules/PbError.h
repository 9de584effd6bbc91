#pragma once

#include "engine/script/LuaState.h"

#include <string_view>

namespace qx {

/// pb fails in the words of the module that scripts are written for, since scripts and their tests match them: what a
/// function throws is raised after the position of the Lua code that called it, as luaL_error adds it, and what a hook
/// raised as it was raised.
void PushPbError(lua_State* L, const std::exception& error);

template <int (*Thunk)(lua_State*)>
constexpr lua_CFunction PbGuarded = GuardedAs<Thunk, PushPbError>;

/// Throws "bad argument #2 to 'encode' (text)", as Lua's own library names an argument of the running function ('?'
/// when the caller gave it no name, and a method's arguments counted after its object).
[[noreturn]] void ThrowPbArgument(lua_State* L, int argument, std::string_view text);

/// The kind of the argument's value as Lua's library names it: "number", "nil", or "no value" past the last.
const char* PbKindAt(lua_State* L, int argument);

/// Throws "bad argument #N to '?' (expected expected, got number)", naming the kind of the argument's value.
[[noreturn]] void ThrowPbMismatch(lua_State* L, int argument, std::string_view expected);

} // namespace qx
