#pragma once

#include "engine/script/modules/PbError.h"

#include <lua.hpp>

#include <initializer_list>
#include <string>

/// The parts of pb beside its schema: the four sub-modules that scripts `require` ("pb.buffer", "pb.slice", "pb.conv",
/// "pb.io"), the hex texts, and the wire helpers of generated code.
namespace qx {

/// Adds the hex functions and the wire helpers to the pb table on top of the stack, and preloads the sub-modules.
void AddPbParts(lua_State* L);

/// Puts functions into the table at `table`, each named "module.name", which a Guarded one's errors carry.
void SetPbFunctions(lua_State* L, int table, const char* module, std::initializer_list<luaL_Reg> functions);

/// Pushes a new table of such functions.
void PushPbFunctions(lua_State* L, const char* module, std::initializer_list<luaL_Reg> functions);

/// The bytes at `index` (see PbReadableBytes); an ArgumentError for anything else.
std::string_view PbBytesAt(lua_State* L, int index);

/// The bytes of the arguments from `first` on, one after another.
std::string PbJoinedBytes(lua_State* L, int first);

/// (bytes[, i[, j]]): pb.tohex, and the tohex of buffers and slices.
int PbToHex(lua_State* L);
/// (bytes): pb.fromhex, and the fromhex of buffers and slices.
int PbFromHex(lua_State* L);
/// (bytes[, i[, j]]): pb.result, and the result of buffers and slices.
int PbResult(lua_State* L);

/// The whole file whose path is at `index`, or all of standard input for none: pushes its bytes and gives 1, or on a
/// failure pushes nil, "path: reason" and the error number and gives 3.
int PbReadFile(lua_State* L, int index);

int OpenPbBuffer(lua_State* L);
int OpenPbSlice(lua_State* L);
int OpenPbConv(lua_State* L);
int OpenPbIo(lua_State* L);
void AddPbWireHelpers(lua_State* L, int table);

} // namespace qx
