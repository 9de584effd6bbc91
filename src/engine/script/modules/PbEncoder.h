#pragma once

#include "engine/script/modules/PbState.h"

#include <string>

namespace qx {

/// Writes script tables as protocol-buffer messages, walking the table and the compiled type together. It uses only
/// raw table operations, so that no metamethod runs; hooks are called through LuaState::Call. Failures throw.
class PbEncoder {
public:
    /// Appends to `out`. Pushes the schema's table of names, and with encode hooks on the current state's table of
    /// them.
    PbEncoder(lua_State* L, const PbSchema& schema, std::string& out);

    /// The message whose table lies at `index` (an absolute index).
    void Message(const PbType& type, int index, int depth = 0);

    /// Writes the key and value of a field of the message `owner` (for a repeated field a table of them), as pb.pack
    /// takes it.
    void Field(const PbType& owner, const PbField& field, int index, int depth = 0);

private:
    void Value(const PbType& owner, const PbField& field, int index, int depth);
    void Repeated(const PbType& owner, const PbField& field, int index, int depth);
    void Map(const PbType& owner, const PbField& field, int index, int depth);
    /// The index of what the type's encode hook makes of the value at `index`, or `index` without one. What it pushes
    /// stays until the caller restores the top.
    int Hooked(const PbType& type, int index);
    void Key(const PbField& field) { AppendVarint(static_cast<std::uint64_t>(field.number) << 3 | field.WireType()); }

    /// An integer as 64 bits, as PbIntegers reads it, but that a number may lie anywhere up to 2^64.
    std::uint64_t BitsAt(const PbType& owner, const PbField& field, int index) const;
    double NumberAt(const PbType& owner, const PbField& field, int index) const;
    std::uint64_t EnumAt(const PbType& owner, const PbField& field, int index) const;

    /// Reserves a byte for the length of what follows; EndLength writes it, moving the bytes when it needs more.
    std::size_t BeginLength();
    void EndLength(std::size_t start);
    void AppendVarint(std::uint64_t value);

    [[noreturn]] void Fail(const PbType& owner, const PbField& field, int index, std::string_view expected) const;

    lua_State* L;
    const PbOptions& m_Options;
    std::string& m_Out;
    int m_Names;
    int m_Hooks = 0; ///< The stack index of the current state's hooks when encode hooks are on, else 0.
};

} // namespace qx
