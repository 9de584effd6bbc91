#pragma once

#include <lua.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace qx {
/// The bytes a pb function reads at `index`: a Lua string, a pb.slice's current view or a pb.buffer's contents, and a
/// ByteArray, which native functions give scripts; nullopt for anything else.
std::optional<std::string_view> PbReadableBytes(lua_State* L, int index);
/// The pb.buffer at `index`, or null: scripts append to its bytes.
std::string* PbTestBuffer(lua_State* L, int index);
} // namespace qx
