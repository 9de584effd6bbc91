#pragma once

#include "engine/script/modules/PbState.h"

#include <string_view>
#include <vector>

namespace qx {

/// Reads protocol-buffer messages into script tables, walking the bytes and the compiled type together. It uses only
/// raw table operations; hooks are called through LuaState. Failures throw in the module's words, with its offsets.
///
/// Unknown fields are skipped, a group up to its end. One that cannot be (cut short, of wire type 6 or 7, a group
/// without its end) leaves only its key behind, as does any other field of a map entry. A known field whose value is
/// cut short, or whose wire type does not fit it, is an error.
class PbDecoder {
public:
    /// Pushes the schema's table of names and the current state's tables.
    PbDecoder(lua_State* L, const PbSchema& schema, std::string_view bytes);

    /// Pushes the message's table: a new one, or the table at `into` (an absolute index) filled. A decode hook may
    /// have replaced it.
    void Message(const PbType& type, int into = 0);

    /// Pushes the values of the message's fields in the order of their numbers, as pb.unpack gives them; gives
    /// their count.
    int Unpack(const PbType& type);

    /// Pushes the table of a type's default values, as pb.defaults gives it and use_default_metatable sets it.
    void PushDefaults(const PbType& type);

private:
    const char* Fill(const PbType& type, int table, const char* p, const char* end, int depth, std::uint64_t group,
                     bool isNew);
    /// Reads the framing of a message or group field and fills the table at `table`.
    const char* Composite(const PbField& field, int table, const char* p, const char* end, int depth, bool isNew);
    const char* PushValue(const PbField& field, const char* p, const char* end, int depth);
    const char* Entry(const PbType& owner, const PbField& field, int map, const char* p, const char* end, int depth);
    /// Reads the length of a length-delimited value at `p`, which must fit before `end`; gives the position after it.
    const char* ReadLength(const char* p, const char* end, std::uint64_t& length) const;
    /// Passes over the value of an unknown field of that number; null when it cannot be passed over.
    static const char* Skip(std::uint32_t wire, std::uint32_t number, const char* p, const char* end, int depth);

    /// Pushes the table of a repeated field or map, made and set in `table` when it has none; true when it was made.
    bool PushArray(const PbField& field, int table);
    void PushEnum(const PbField& field, std::uint64_t bits);
    void PushInteger(std::uint64_t bits, bool isSigned);
    void PushDefault(const PbField& field);
    void PushEmpty(const PbField& field);
    /// Defaults and the metatable as the options say, for a table that the decoder made, and the hook.
    void Complete(const PbType& type, int table, std::uint64_t seen, bool isNew, int depth);
    /// Whether the options give absent scalars of the type their defaults.
    bool IsFilled(const PbType& type) const;
    /// Replaces the value at `index` with what the type's decode hook makes of it, if there is one.
    void CallHook(const PbType& type, int index);
    /// The absent fields that the options ask for; scalars only with `hasScalars`.
    void FillDefaults(const PbType& type, int table, std::uint64_t seen, bool hasScalars);

    // Out of line, so that the frames of the functions that recurse stay small.
    [[noreturn, gnu::cold, gnu::noinline]] void Fail(const PbType& owner, const PbField& field, const char* at,
                                                     const char* what) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailWireType(const PbField& field, const char* at,
                                                             std::uint32_t wire) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailValue(const char* kind, const char* at) const;
    /// A length that runs past the end of the bytes.
    [[noreturn, gnu::cold, gnu::noinline]] void FailLength(std::uint64_t length, const char* after) const;
    [[noreturn, gnu::cold, gnu::noinline]] void FailGroup(const PbType& group, const char* end) const;

    lua_State* L;
    const PbOptions m_Options; ///< A copy: a hook may install another state, and its options, meanwhile.
    const char* m_Begin;
    const char* m_End;
    int m_Names;
    int m_Tables;
    int m_Hooks = 0;     ///< With decode hooks on.
    int m_ArrayMeta = 0; ///< The metatables that pb.defaults set for arrays and maps.
    int m_MapMeta = 0;
    std::vector<const PbType*> m_Filling; ///< The messages whose tables of defaults are being made, outermost first.
    bool m_IsUnpacking = false;
};

} // namespace qx
