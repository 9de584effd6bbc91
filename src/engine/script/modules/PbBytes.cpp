/*
 * Finds the bytes behind a Lua argument by trying each accepted type in turn, strings first.
 */
#include "engine/script/modules/PbBytes.h"

#include "engine/script/ByteArray.h"
#include "engine/script/modules/PbBuffer.h"
#include "engine/script/modules/PbSlice.h"

namespace qx {

std::optional<std::string_view> PbReadableBytes(lua_State* L, int index) {
    // Tests the exact type because lua_tolstring would turn a number on the stack into a string.
    if (lua_type(L, index) == LUA_TSTRING) [[likely]] {
        std::size_t size = 0;
        const char* bytes = lua_tolstring(L, index, &size);
        return std::string_view(bytes, size);
    }
    if (PbSlice* slice = PbSliceData::At(L, index))
        return slice->Rest();
    // The view borrows the buffer's storage, so appending to that buffer can leave it dangling.
    if (PbBuffer* buffer = PbBufferData::At(L, index))
        return buffer->bytes;
    if (const ByteArray* array = LuaCodec<ByteArray>::TryGet(L, index))
        return AsText(array->data);
    return std::nullopt;
}

std::string* PbTestBuffer(lua_State* L, int index) {
    PbBuffer* buffer = PbBufferData::At(L, index);
    return buffer ? &buffer->bytes : nullptr;
}

} // namespace qx
