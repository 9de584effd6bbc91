#pragma once

#include "engine/script/modules/PbState.h"

#include <string>

namespace qx {

/// Writes script tables as protocol-buffer messages, walking the table and the compiled type together. It uses only
/// raw table operations, so that no metamethod runs, but with encode_order a message's fields are read through its
/// metatable; those, and hooks, are called through LuaState. Failures throw.
class PbEncoder {
public:
    /// Appends to `out`. Pushes the schema's table of names, and with encode hooks on the current state's table of
    /// them.
    PbEncoder(lua_State* L, const PbSchema& schema, std::string& out);

    /// The message whose table lies at `index` (an absolute index), the value of `field` if given.
    void Message(const PbType& type, int index, const PbField* field = nullptr);

    /// Writes the key and value of a field of the message `owner` (for a repeated field a table of them), as pb.pack
    /// takes it.
    void Field(const PbField& field, int index);

private:
    void Value(const PbField& field, int index);
    /// A message or group field's value.
    void Embedded(const PbField& field, int index);
    void Repeated(const PbField& field, int index);
    void Map(const PbField& field, int index);
    /// The entry whose key and value lie on top of the stack.
    void Entry(const PbField& field, const PbField& key, const PbField& value);
    void EntryPart(const PbField& part, int index);
    /// With encode_order: the entries in the order of their keys.
    [[gnu::noinline]] void SortedMap(const PbField& field, int index);
    /// The index of what the type's encode hook makes of the value at `index`, or `index` without one. What it pushes
    /// stays until the caller restores the top.
    int Hooked(const PbType& type, int index);
    void Key(const PbField& field) { AppendVarint(static_cast<std::uint64_t>(field.number) << 3 | field.WireType()); }

    /// An integer as 64 bits, as PbIntegers reads it, but that a number may lie anywhere up to 2^64.
    std::uint64_t BitsAt(const PbField& field, int index) const;
    double NumberAt(const PbField& field, int index) const;
    std::uint64_t EnumAt(const PbField& field, int index) const;
    /// Whether a value whose bytes are all zero was zero before the field's width cut it.
    [[gnu::cold, gnu::noinline]] bool IsZeroBeforeCut(const PbField& field, int index) const;

    /// Reserves a byte for the length of what follows; EndLength writes it, moving the bytes when it needs more.
    std::size_t BeginLength();
    void EndLength(std::size_t start);
    void AppendVarint(std::uint64_t value);

    // Out of line, so that the frames of the functions that recurse stay small.
    [[noreturn, gnu::cold, gnu::noinline]] void FailMessage(int index) const;
    /// A field of no type given a value.
    [[noreturn, gnu::cold, gnu::noinline]] void FailUntyped() const;
    /// "table expected at field 'x', got number" for `expected` "table expected at".
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(const PbField& field, int index, const char* expected) const;

    lua_State* L;
    const PbOptions m_Options; ///< A copy: a hook may install another state, and its options, meanwhile.
    std::string& m_Out;
    int m_Names;
    int m_Hooks = 0; ///< The stack index of the current state's hooks when encode hooks are on, else 0.
};

} // namespace qx
