#pragma once

#include <lua.hpp>

/// The native script modules, for LuaState::OpenModule.
extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}
