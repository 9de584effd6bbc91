// The script module `pb.buffer`: a writer of wire-format bytes.

#include "engine/script/modules/PbBuffer.h"

#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbFormat.h"
#include "engine/script/modules/PbSubModules.h"

namespace qx {
namespace {

/// (bytes...): a buffer that begins with them.
int New(lua_State* L) {
    std::string bytes = PbJoinedBytes(L, 1);
    PbBufferData::Push(L).bytes = std::move(bytes);
    return 1;
}

/// (module, bytes...): calling the module is `new`.
int Call(lua_State* L) {
    lua_remove(L, 1);
    return New(L);
}

/// (buffer, bytes...): empties it and appends them.
int Reset(lua_State* L) {
    PbBuffer& buffer = PbBufferData::Get(L, 1);
    buffer.bytes = PbJoinedBytes(L, 2);
    lua_settop(L, 1);
    return 1;
}

/// (buffer): lets go of its memory; it is empty then, and may be used again.
int Delete(lua_State* L) {
    std::string().swap(PbBufferData::Get(L, 1).bytes);
    return 0;
}

/// (buffer, format, values...) appends and gives the buffer; (format, values...) gives the bytes.
int Pack(lua_State* L) {
    if (PbBuffer* buffer = PbBufferData::At(L, 1)) {
        pbformat::Pack(L, buffer->bytes, pbformat::FormatAt(L, 2), 3);
        lua_settop(L, 1);
        return 1;
    }
    std::string bytes;
    pbformat::Pack(L, bytes, pbformat::FormatAt(L, 1), 2);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

} // namespace

int OpenPbBuffer(lua_State* L) {
    PushPbFunctions(L, "pb.buffer",
                    {{"new", PbGuarded<New>},
                     {"reset", PbGuarded<Reset>},
                     {"delete", PbGuarded<Delete>},
                     {"pack", PbGuarded<Pack>},
                     {"result", PbGuarded<PbResult>},
                     {"tohex", PbGuarded<PbToHex>},
                     {"fromhex", PbGuarded<PbFromHex>}});
    PushPbFunctions(L, "pb.buffer", {{"__call", PbGuarded<Call>}});
    lua_setmetatable(L, -2);
    PbBufferData::Publish(L, -1);
    return 1;
}

} // namespace qx
