#pragma once

#include "engine/script/LuaRef.h"

namespace qx {

/// Reads the members of a script's table, converting between numbers, texts and booleans. An absent member is 0, empty
/// or false; one that cannot be converted is written to the console and thrown.
class ScriptRow {
public:
    /// A member's name or its position from 1.
    using Key = std::variant<int, std::string>;

    explicit ScriptRow(LuaTable table) : m_Table(std::move(table)) {}

    /// The items of a list, which must all be tables.
    static std::vector<ScriptRow> RowsOf(const LuaTable& list);

    int Integer(const Key& key) const; ///< Halves go to the even neighbour.
    std::string Text(const Key& key) const;
    bool Boolean(const Key& key) const;

private:
    Value Read(const Key& key, std::string_view wanted) const;

    LuaTable m_Table;
};

} // namespace qx
