// The script module `pb.io`: whole files and the standard streams, in binary.

#include "engine/core/Files.h"
#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbSubModules.h"

#include <cstdio>

namespace qx {
namespace {

/// Failures that scripts may handle come back as nil and a message, as Lua's own io functions give them.
template <int (*FUNCTION)(lua_State*)>
int Reporting(lua_State* L) {
    try {
        return FUNCTION(L);
    } catch (const ArgumentError&) {
        throw;
    } catch (const Error& error) {
        lua_pushnil(L);
        lua_pushstring(L, error.what());
        return 2;
    }
}

std::string Path(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TSTRING)
        ThrowMismatch(L, index, "a path");
    return std::string(codec::GetText(L, index));
}

/// ([path]): the whole file, or all of standard input.
int Read(lua_State* L) {
    std::string bytes;
    if (IsNil(L, 1)) {
        char block[16384];
        while (const std::size_t size = std::fread(block, 1, sizeof block, stdin))
            bytes.append(block, size);
        if (std::ferror(stdin))
            throw Error("cannot read standard input");
    } else {
        bytes = AsText(Files::Read(Path(L, 1)));
    }
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

/// (bytes...) to standard output.
int Write(lua_State* L) {
    const std::string bytes = PbJoinedBytes(L, 1);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        throw Error("cannot write {} bytes to standard output", bytes.size());
    lua_pushboolean(L, true);
    return 1;
}

/// (path, bytes...): replaces the file in one step.
int Dump(lua_State* L) {
    const std::string path = Path(L, 1);
    Files::Write(path, AsBytes(PbJoinedBytes(L, 2)));
    lua_pushboolean(L, true);
    return 1;
}

} // namespace

int OpenPbIo(lua_State* L) {
    PushPbFunctions(
        L, "pb.io",
        {{"read", Guarded<Reporting<Read>>}, {"write", Guarded<Reporting<Write>>}, {"dump", Guarded<Reporting<Dump>>}});
    return 1;
}

} // namespace qx
