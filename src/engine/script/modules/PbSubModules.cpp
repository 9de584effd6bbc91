/*
 * Holds what pb and its sub-modules share: reading byte arguments, the hex and result functions,
 * and the filling of function tables. The script functions here take their input through
 * PbBytesAt, so they accept the same kinds of value and fail alike. AddPbParts puts them into the
 * pb table and registers the sub-modules' loaders.
 */
#include "engine/script/modules/PbSubModules.h"

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbFormat.h"
#include "engine/script/modules/PbHex.h"

namespace qx {
namespace {

// Drops the module name that require passes, so that OPEN starts on an empty stack. As a template
// argument, OPEN makes each loader a plain C function without upvalues.
template <int (*OPEN)(lua_State*)>
int Load(lua_State* L) {
    lua_settop(L, 0);
    return OPEN(L);
}

} // namespace

// The view does not own the bytes, so the argument has to stay unchanged while it is in use.
std::string_view PbBytesAt(lua_State* L, int index) {
    const auto bytes = PbReadableBytes(L, index);
    if (!bytes)
        ThrowPbMismatch(L, index, "string/buffer/slice");
    return *bytes;
}

std::string PbJoinedBytes(lua_State* L, int first) {
    std::string joined;
    for (int index = first; index <= lua_gettop(L); ++index)
        joined += PbBytesAt(L, index);
    return joined;
}

int PbFromHex(lua_State* L) {
    const std::string bytes = pbhex::Decode(PbBytesAt(L, 1));
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int PbResult(lua_State* L) {
    const std::string_view bytes = pbformat::Range(L, PbBytesAt(L, 1), 2);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int PbToHex(lua_State* L) {
    // The range is cut before encoding, so i and j count bytes, not hex digits.
    const std::string hex = pbhex::Encode(pbformat::Range(L, PbBytesAt(L, 1), 2));
    lua_pushlstring(L, hex.data(), hex.size());
    return 1;
}

void SetPbFunctions(lua_State* L, int table, const char* module, std::initializer_list<luaL_Reg> functions) {
    // Each pushed function shifts relative indices: -1 would mean the function instead of the
    // table.
    table = AbsoluteIndex(L, table);
    for (const luaL_Reg& function : functions) {
        PushNamedFunction(L, fmt::format("{}.{}", module, function.name), function.func);
        RawSetField(L, table, function.name);
    }
}

void PushPbFunctions(lua_State* L, const char* module, std::initializer_list<luaL_Reg> functions) {
    lua_createtable(L, 0, static_cast<int>(functions.size()));
    SetPbFunctions(L, -1, module, functions);
}

void AddPbParts(lua_State* L) {
    const int pb = lua_gettop(L);
    SetPbFunctions(L, pb, "pb",
                   {{"tohex", PbGuarded<PbToHex>}, {"fromhex", PbGuarded<PbFromHex>}, {"result", PbGuarded<PbResult>}});
    AddPbWireHelpers(L, pb);

    RawGetField(L, LUA_GLOBALSINDEX, "package");
    RawGetField(L, -1, "preload");
    // A loader in package.preload runs at the first require of its name, so unused sub-modules are
    // never opened.
    for (const luaL_Reg& module :
         {luaL_Reg{"pb.buffer", PbGuarded<Load<OpenPbBuffer>>}, luaL_Reg{"pb.slice", PbGuarded<Load<OpenPbSlice>>},
          luaL_Reg{"pb.conv", PbGuarded<Load<OpenPbConv>>}, luaL_Reg{"pb.io", PbGuarded<Load<OpenPbIo>>}}) {
        PushNamedFunction(L, fmt::format("require \"{}\"", module.name), module.func);
        RawSetField(L, -2, module.name);
    }
    lua_settop(L, pb);
}

} // namespace qx
