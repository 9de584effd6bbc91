#pragma once

#include "engine/core/Error.h"

#include <lua.hpp>

#include <memory>
#include <string>

namespace qx {

class LuaFileLoader;
class LuaFunction;
class LuaRef;

/// An error raised by a script, with its file, line and traceback.
class ScriptError : public Error {
public:
    using Error::Error;
};

/// A script's error value, kept as it was raised, for Guarded to raise again unchanged: a table stays the same table.
class RaisedValue : public ScriptError {
public:
    /// Takes the value on top of the stack.
    explicit RaisedValue(lua_State* L);
    void Push(lua_State* L) const;

private:
    std::shared_ptr<const int> m_Ref; ///< In the registry, released with the last copy.
};

/// The one script state. It is never closed. Main thread only.
///
/// A Lua error must never cross a C++ frame: where Lua unwinds with longjmp, it would skip the destructors. So native
/// code uses only the raw table operations, calls scripts through Call, and fails by throwing; Guarded turns the
/// exception into a Lua error at the border.
class LuaState {
public:
    /// Creates the state with the standard libraries; `require`, `dofile` and `loadfile` read through the file loader.
    static void Create();
    static bool Exists() { return s_State != nullptr; }

    /// Throws while there is no state.
    static lua_State* Main();

    /// Opens a native module and records it as loaded, so that `require(name)` gives it.
    static void OpenModule(const char* name, lua_CFunction open);

    /// Publishes every script-visible class of the registry.
    static void BindClasses();

    /// The chunk of that name, read through the file loader; an error when there is none.
    static LuaFunction LoadFile(const std::string& name);
    static LuaFunction LoadText(std::string_view source, const std::string& chunkName);

    /// A global, or a dotted path into tables; nil when any step is missing.
    static LuaRef Find(std::string_view dottedName);

    /// Empty when there is no such function, or no state yet.
    static LuaFunction FindFunction(std::string_view dottedName, bool logMiss = false);

    /// Calls the function that lies below its arguments on the stack; throws a ScriptError when it fails.
    static void Call(lua_State* L, int argumentCount, int resultCount);
    /// The same, for a script that a native function calls on its caller's behalf, whose failure becomes the caller's:
    /// throws a RaisedValue of the error as the script raised it, with no traceback added.
    static void CallPassingErrors(lua_State* L, int argumentCount, int resultCount);

    /// An information line led by the local time and the frame number.
    static void DebugLog(std::string_view line);

    /// Where the script that is running stands, such as "UI/Login.lua:12", inside a routine too; empty when no script
    /// is running, as when the engine itself calls.
    static std::string ScriptPlace();

private:
    static inline lua_State* s_State = nullptr;
};

/// Puts the stack back to its height at construction.
class LuaStackGuard {
public:
    explicit LuaStackGuard(lua_State* L) : m_State(L), m_Top(lua_gettop(L)) {}
    LuaStackGuard(const LuaStackGuard&) = delete;
    ~LuaStackGuard() { lua_settop(m_State, m_Top); }

private:
    lua_State* m_State;
    int m_Top;
};

/// Holds the collector off while it lives: for work whose every object is kept, where its steps would be wasted.
class LuaCollectorPause {
public:
    explicit LuaCollectorPause(lua_State* L) : m_State(L) { lua_gc(L, LUA_GCSTOP, 0); }
    LuaCollectorPause(const LuaCollectorPause&) = delete;
    ~LuaCollectorPause() { lua_gc(m_State, LUA_GCRESTART, 0); }

private:
    lua_State* m_State;
};

/// Pushes the message for a failed native call: where the script stands, the closure's first upvalue (its name), the
/// member if one is given, and the error.
void PushCallError(lua_State* L, const std::exception& error, const char* member = nullptr);

/// How a guarded function words an error that is not a script's own value: pushes the message to raise.
using ErrorWording = void (*)(lua_State* L, const std::exception& error);

/// Makes a lua_CFunction of a function that throws: a script's error value is raised again as it was raised, any
/// other error as `Word` words it.
template <int (*Thunk)(lua_State*), ErrorWording Word>
int GuardedAs(lua_State* L) {
    try {
        return Thunk(L);
    } catch (const RaisedValue& error) {
        error.Push(L);
    } catch (const std::exception& error) {
        Word(L, error);
    }
    return lua_error(L); // Only now: the exception and every C++ object are gone.
}

inline void PushFunctionError(lua_State* L, const std::exception& error) {
    PushCallError(L, error);
}

/// For an accessor called with (self, name): the error names the member too.
inline void PushMemberError(lua_State* L, const std::exception& error) {
    PushCallError(L, error, lua_tostring(L, 2));
}

/// A lua_CFunction of a function that throws. Push it with PushNamedFunction.
template <int (*Thunk)(lua_State*)>
constexpr lua_CFunction Guarded = GuardedAs<Thunk, PushFunctionError>;

/// Guarded, for an accessor called with (self, name).
template <int (*Thunk)(lua_State*)>
constexpr lua_CFunction GuardedMember = GuardedAs<Thunk, PushMemberError>;

/// Pushes a Guarded function with the name its errors carry. The `upvalues` values on top of the stack become its
/// upvalues 2 and onwards.
void PushNamedFunction(lua_State* L, std::string_view name, lua_CFunction function, int upvalues = 0);

inline int AbsoluteIndex(lua_State* L, int index) {
    return index < 0 && index > LUA_REGISTRYINDEX ? lua_gettop(L) + index + 1 : index;
}

/// Pushes table[key] without running a metamethod.
inline void RawGetField(lua_State* L, int table, std::string_view key) {
    table = AbsoluteIndex(L, table);
    lua_pushlstring(L, key.data(), key.size());
    lua_rawget(L, table);
}

/// Pops a value into table[key] without running a metamethod.
inline void RawSetField(lua_State* L, int table, std::string_view key) {
    table = AbsoluteIndex(L, table);
    lua_pushlstring(L, key.data(), key.size());
    lua_insert(L, -2);
    lua_rawset(L, table);
}

} // namespace qx
