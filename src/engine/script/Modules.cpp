/*
 * Builds a native module's table of named functions and publishes it as a global.
 */
#include "engine/script/Modules.h"

#include "engine/script/LuaState.h"

namespace qx {

int PushModule(lua_State* L, const char* name, std::initializer_list<luaL_Reg> functions) {
    lua_newtable(L);
    for (const luaL_Reg& function : functions) {
        PushNamedFunction(L, fmt::format("{}.{}", name, function.name), function.func);
        RawSetField(L, -2, function.name);
    }
    // RawSetField pops its value, so a copy leaves the table as the result.
    lua_pushvalue(L, -1);
    RawSetField(L, LUA_GLOBALSINDEX, name);
    return 1;
}

} // namespace qx
