#pragma once

#include "engine/script/LuaCodec.h"
#include "engine/script/modules/PbError.h"

#include <new>

namespace qx {

/// A native value that scripts hold as a full userdata of its own kind. The kind is told by a tag at the start of the
/// block, which is cheaper than comparing metatables. `T` names itself with `NAME`, which is also the key of its
/// metatable in the registry, carries a distinct 64-bit `TAG`, and tells its `Length()` for `#`.
template <class T>
class PbUserdata {
public:
    /// Null for anything else, and for a value already finalised.
    static T* At(lua_State* L, int index) {
        auto* box = static_cast<PbUserdata*>(lua_touserdata(L, index));
        return box && lua_type(L, index) == LUA_TUSERDATA && lua_objlen(L, index) == sizeof(PbUserdata) &&
                       box->m_Tag == T::TAG
                   ? &box->m_Value
                   : nullptr;
    }

    static T& Get(lua_State* L, int index) {
        T* value = At(L, index);
        if (!value)
            ThrowPbMismatch(L, index, T::NAME);
        return *value;
    }

    /// Pushes a new, empty value with the metatable that Publish made.
    static T& Push(lua_State* L) {
        auto* box = new (lua_newuserdata(L, sizeof(PbUserdata))) PbUserdata();
        luaL_getmetatable(L, T::NAME);
        lua_setmetatable(L, -2);
        return box->m_Value;
    }

    /// Makes `methods`, a table at that index, the metatable: its own __index, and a name for tostring, a length for #
    /// and the destructor for the collector.
    static void Publish(lua_State* L, int methods) {
        methods = AbsoluteIndex(L, methods);
        lua_pushvalue(L, methods);
        RawSetField(L, methods, "__index");
        PushNamedFunction(L, T::NAME, PbGuarded<Length>);
        RawSetField(L, methods, "__len");
        lua_pushcfunction(L, Name);
        RawSetField(L, methods, "__tostring");
        lua_pushcfunction(L, Finalise);
        RawSetField(L, methods, "__gc");
        lua_pushvalue(L, methods);
        lua_setfield(L, LUA_REGISTRYINDEX, T::NAME);
    }

private:
    static int Length(lua_State* L) {
        lua_pushnumber(L, static_cast<double>(Get(L, 1).Length()));
        return 1;
    }

    /// "pb.Buffer: 0x55d0c3a0": the kind and the address, as Lua names its own values.
    static int Name(lua_State* L) {
        lua_pushfstring(L, "%s: %p", T::NAME, lua_touserdata(L, 1));
        return 1;
    }

    /// Runs no script, so it is safe at any allocation.
    static int Finalise(lua_State* L) {
        if (At(L, 1)) {
            auto* box = static_cast<PbUserdata*>(lua_touserdata(L, 1));
            box->m_Tag = 0;
            box->m_Value.~T();
        }
        return 0;
    }

    std::uint64_t m_Tag = T::TAG;
    T m_Value;
};

} // namespace qx
