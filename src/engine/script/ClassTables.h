#pragma once

#include "engine/core/Type.h"

namespace qx {

/// Builds, from the registry, the tables through which scripts see a type: a class table whole when it is published,
/// the metatable of its instances at first use.
class ClassTables {
public:
    /// Makes the class table reachable under the type's dotted name.
    static void Publish(lua_State* L, const Type& type);

    /// Static members, or an enumeration's numbers.
    static void PushClassTable(lua_State* L, const Type& type);

    /// The metatable of the type's instances.
    static void PushMetatable(lua_State* L, const Type& type);

    static void PushFunction(lua_State* L, const Type& type, const Type::Function& function);

    /// The type whose class table lies at that index, or null.
    static const Type* TypeAt(lua_State* L, int index);
};

} // namespace qx
