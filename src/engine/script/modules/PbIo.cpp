// The script module `pb.io`: whole files and the standard streams, in binary.

#include "engine/core/Files.h"
#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbSubModules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace qx {
namespace {

/// A failure that scripts may handle, as Lua's own io functions give it: nil, "what: reason" and the error number.
int Failed(lua_State* L, std::string_view what, int number) {
    lua_pushnil(L);
    const std::string message = fmt::format("{}: {}", what, std::strerror(number));
    lua_pushlstring(L, message.data(), message.size());
    lua_pushnumber(L, number);
    return 3;
}

/// A path is a string, or a number as Lua writes it.
std::string Path(lua_State* L, int index) {
    if (!lua_isstring(L, index))
        ThrowPbMismatch(L, index, "string");
    std::size_t size = 0;
    const char* path = lua_tolstring(L, index, &size);
    return Files::Checked(std::string(path, size));
}

/// ([path]): the whole file, or all of standard input.
int Read(lua_State* L) {
    return PbReadFile(L, 1);
}

/// (bytes...) to standard output; gives the last of them.
int Write(lua_State* L) {
    if (lua_gettop(L) == 0)
        throw ArgumentError("there is nothing to write");
    const std::string bytes = PbJoinedBytes(L, 1);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() || std::fflush(stdout) != 0)
        return Failed(L, "standard output", errno ? errno : EIO);
    return 1;
}

/// (path, bytes...): replaces the file in one step, in a folder that must be there; gives the last argument.
int Dump(lua_State* L) {
    const std::string path = Path(L, 1);
    const std::string bytes = PbJoinedBytes(L, 2);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty() && !std::filesystem::is_directory(folder, error))
        return Failed(L, path, std::filesystem::exists(folder, error) ? ENOTDIR : ENOENT);
    if (std::filesystem::is_directory(path, error))
        return Failed(L, path, EISDIR);
    try {
        errno = 0;
        Files::Write(path, AsBytes(bytes));
    } catch (const Error&) {
        return Failed(L, path, errno ? errno : EIO);
    }
    return 1;
}

} // namespace

int PbReadFile(lua_State* L, int index) {
    const bool isInput = IsNil(L, index);
    const std::string path = isInput ? "standard input" : Path(L, index);
    if (!isInput && std::filesystem::is_directory(path))
        return Failed(L, path, EISDIR);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(isInput ? stdin : std::fopen(path.c_str(), "rb"),
                                                               isInput ? [](std::FILE*) { return 0; } : std::fclose);
    if (!file)
        return Failed(L, path, errno);
    std::string bytes;
    char block[16384];
    while (const std::size_t size = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, size);
    if (std::ferror(file.get()))
        return Failed(L, path, errno ? errno : EIO);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int OpenPbIo(lua_State* L) {
    PushPbFunctions(L, "pb.io", {{"read", PbGuarded<Read>}, {"write", PbGuarded<Write>}, {"dump", PbGuarded<Dump>}});
    return 1;
}

} // namespace qx
