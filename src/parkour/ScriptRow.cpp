/*
 * Turns the members of a Lua table into C++ values. Read fetches a member and lets only simple
 * kinds through; Integer, Text and Boolean then convert what it returns. Both stages end in Refuse
 * when they fail, so the message names the member, the wanted type and what was found.
 */
#include "parkour/ScriptRow.h"

#include "engine/core/Console.h"
#include "engine/core/Strings.h"

#include <cmath>

namespace qx {
namespace {

[[noreturn]] void Refuse(const ScriptRow::Key& key, std::string_view found, std::string_view wanted) {
    const std::string member = std::visit([](const auto& name) { return fmt::format("{}", name); }, key);
    const std::string message = fmt::format("cannot convert the member '{}' to {}: it is {}", member, wanted, found);
    Console::Info("{}", message);
    throw FormatError(message);
}

} // namespace

std::vector<ScriptRow> ScriptRow::RowsOf(const LuaTable& list) {
    std::vector<ScriptRow> rows;
    // A nil within the list's length is refused like any other item that is not a table, so no row
    // is silently dropped and positions do not shift.
    for (int position = 1, length = list.Length(); position <= length; ++position) {
        const LuaRef row = list.Get(position);
        if (row.Kind() != LUA_TTABLE)
            throw ArgumentError("row {} is not a table", position);
        rows.emplace_back(row.As<LuaTable>());
    }
    return rows;
}

Value ScriptRow::Read(const Key& key, std::string_view wanted) const {
    const LuaRef member = std::visit([this](const auto& name) { return m_Table.Get(name); }, key);
    const int kind = member.Kind();
    // Tables, functions and userdata stop here, which leaves the converters four kinds to deal
    // with.
    if (kind != LUA_TNIL && kind != LUA_TBOOLEAN && kind != LUA_TNUMBER && kind != LUA_TSTRING)
        Refuse(key, fmt::format("a {}", lua_typename(LuaState::Main(), kind)), wanted);
    return member.As<Value>();
}

int ScriptRow::Integer(const Key& key) const {
    const Value value = Read(key, "an integer");
    if (value.IsText()) {
        std::string_view digits = Trim(value.AsText());
        // "+5" is parsed as "5", but "+-5" keeps its plus, since without it the text would turn
        // into the valid number "-5".
        if (digits.starts_with('+') && !digits.starts_with("+-"))
            digits.remove_prefix(1);
        if (const std::optional<int> parsed = ParseInteger<int>(digits))
            return *parsed;
    } else if (!value.IsNumber()) {
        // True gives 1; false and nil give 0.
        return value.IsBool() && value.AsBool() ? 1 : 0;
    } else if (const double rounded = std::nearbyint(value.AsNumber()); rounded >= INT32_MIN && rounded <= INT32_MAX) {
        // The range is tested before the cast because casting a double that int cannot hold is
        // undefined. 2147483647.5 rounds to 2147483648 and is refused, and so is NaN, which fails
        // both comparisons.
        return static_cast<int>(rounded);
    }
    // Reached by texts that are not integers and by numbers out of range.
    Refuse(key, fmt::format("'{}'", value.ToText()), "an integer");
}

std::string ScriptRow::Text(const Key& key) const {
    return Read(key, "a text").ToText();
}

bool ScriptRow::Boolean(const Key& key) const {
    const Value value = Read(key, "a boolean");
    if (!value.IsText())
        return value.IsNumber() ? value.AsNumber() != 0 : value.IsBool() && value.AsBool();
    // Case does not matter, so "TRUE" is true, but a number written as a text, such as "1", is
    // refused although the number 1 is true.
    const std::string word = ToLower(value.AsText());
    if (word != "true" && word != "false")
        Refuse(key, fmt::format("'{}'", value.AsText()), "a boolean");
    return word == "true";
}

} // namespace qx
