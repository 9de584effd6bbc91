#pragma once

#include "engine/script/modules/PbSchema.h"

struct lua_State;

namespace qx {

/// Copies between protobuf messages and script tables.
struct PbTables {
    enum class Enums { AsName, AsValue };
    enum class Integers { AsNumber, AsString, AsHexString };
    enum class Defaults { Auto, Use, None }; ///< For absent fields. Auto fills them in for proto3 only.

    /// Keys that name no field are passed over.
    static void Fill(lua_State* L, int table, pb::Message& message, int depth = 0);

    /// Into the table on top of the stack.
    void Copy(lua_State* L, const pb::Message& message) const;

    /// One value of a field; `index` counts only for a repeated one.
    void PushValue(lua_State* L, const pb::Message& message, const pb::FieldDescriptor* field, int index = 0) const;

    Enums enums = Enums::AsName;
    Integers integers = Integers::AsNumber;
    Defaults defaults = Defaults::Auto;
};

} // namespace qx
