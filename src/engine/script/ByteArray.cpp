/*
 * Lets scripts create a byte array from a length or from existing bytes, then measure it, print it
 * and change it by index.
 */
#include "engine/script/ByteArray.h"

#include "engine/script/Registry.h"

namespace qx {
namespace {

std::uint8_t& At(ByteArray& array, int index) {
    // Indices start at 0, unlike Lua's own tables: three bytes take 0 to 2, and 3 throws.
    if (index < 0 || index >= std::ssize(array.data))
        throw ArgumentError("the index {} lies outside an array of {} bytes", index, array.data.size());
    return array.data[index];
}

Bytes Zeroes(int length) {
    // Checked while signed, as -1 would convert to an enormous unsigned size.
    if (length < 0)
        throw ArgumentError("the length {} is negative", length);
    return Bytes(length);
}

} // namespace

QX_CLASS(ByteArray, "ByteArray") {
    c.Static<&Zeroes>("New");
    c.Static("New", [](ByteView bytes) { return ToBytes(bytes); });
    // Lua passes a second operand to __len.
    c.Method("__len", [](ByteArray& self, std::optional<LuaRef>) { return static_cast<int>(self.data.size()); });
    c.Method("__tostring", [](ByteArray& self) { return AsText(self.data); });
    c.Indexer([](ByteArray& self, int index) { return At(self, index); },
              [](ByteArray& self, int index, std::uint8_t value) { At(self, index) = value; });
}

} // namespace qx
