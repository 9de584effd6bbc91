#pragma once

#include "engine/core/Error.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSchema.h"

#include <lua.hpp>

#include <memory>

namespace qx {

/// The settings of pb.option, which each state keeps: a new one starts from the defaults. That of 64-bit integers is
/// PbIntegers::form too while its state is current, which all of pb follows.
struct PbOptions {
    /// Which absent fields a decoded table gets: Auto fills in proto3's, Copy all scalars, Metatable none but gives
    /// the table a metatable whose __index is the type's defaults.
    enum class Defaults : std::uint8_t { Auto, None, Copy, Metatable };

    bool enumAsValue = false;
    Defaults defaults = Defaults::Auto;
    bool decodeHooks = false;
    bool encodeHooks = false;
    bool encodeDefaults = false;  ///< Also a proto3 scalar that holds its default.
    bool defaultArrays = false;   ///< An absent repeated field or map as an empty table, whatever `defaults`.
    bool defaultMessages = false; ///< An absent message field as a table, completed as a decoded one.
    bool encodeOrder = false;     ///< Map entries by key; fields are always written in the order of their numbers.
    PbIntegers::Form integers = PbIntegers::Form::Number;

    /// Sets one option by its script name; false when there is none.
    bool Set(std::string_view name);
};

/// Counts the messages open in every encoder and decoder, those of hooks' own calls among them, so that no nesting (of
/// bytes, or of tables that hold themselves) runs the native stack out: one level more than MAX throws `overflow`.
class PbNesting {
public:
    static constexpr int MAX = 5000;

    explicit PbNesting(const char* overflow) {
        if (s_Depth == MAX)
            Overflow(overflow);
        ++s_Depth;
    }
    PbNesting(const PbNesting&) = delete;
    ~PbNesting() { --s_Depth; }

    /// Out of line, which keeps the frames of the functions that recurse small.
    [[noreturn, gnu::cold, gnu::noinline]] static void Overflow(const char* overflow) { throw Error(overflow); }

private:
    static inline int s_Depth = 0;
};

/// The slots of a state's tables, each keyed by the type's full name.
enum PbStateTable { DECODE_HOOKS = 1, ENCODE_HOOKS, DEFAULTS };

/// The type database of pb, as the object pb.state hands out: a schema with its names, and a table of tables for the
/// hooks and defaults that scripts set on its types. One of them is current.
///
/// Whoever walks the schema holds a reference to it, since a hook or a finaliser may load or clear types meanwhile;
/// such a change then goes to a copy.
namespace PbState {

/// Makes the state object's metatable, the table of names and a fresh current state.
void Open(lua_State* L);

/// The current state's options.
const PbOptions& Options();
/// Sets one of them by its script name; false when there is none.
bool SetOption(std::string_view name);

std::shared_ptr<const PbSchema> Schema();
PbSchema& SchemaToChange();

/// The current state's table of tables.
void PushTables(lua_State* L);

/// Pushes the current state object; installs the one at `index`, or a fresh one for nil.
void PushCurrent(lua_State* L);
void Install(lua_State* L, int index);

} // namespace PbState

} // namespace qx
