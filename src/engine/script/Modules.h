#pragma once

#include <lua.hpp>

#include <initializer_list>

/// The native script modules, for LuaState::OpenModule.
extern "C" {
int luaopen_lpeg(lua_State* L);
int luaopen_cjson(lua_State* L);
int luaopen_cjson_safe(lua_State* L);
}

namespace qx {

int OpenPbModule(lua_State* L);
int OpenStructModule(lua_State* L);

/// Pushes a module's table of Guarded functions, which becomes a global too, and returns 1.
int PushModule(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions);

} // namespace qx
