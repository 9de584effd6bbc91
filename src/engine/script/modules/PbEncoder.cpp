#include "engine/script/modules/PbEncoder.h"

#include "engine/script/LuaCodec.h"
#include "engine/script/LuaState.h"
#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbError.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbWire.h"

#include <algorithm>
#include <bit>
#include <variant>

namespace qx {
namespace {

constexpr const char* OVERFLOW = "stack overflow (message too many levels)";

/// (table, key) -> table[key], metamethods and all.
int GetField(lua_State* L) {
    lua_gettable(L, 1);
    return 1;
}

/// Whether the bytes from `start` on are all zero: a proto3 scalar that holds its default, which is not written.
bool IsZero(const std::string& out, std::size_t start) {
    return std::all_of(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), [](char c) { return c == 0; });
}

} // namespace

PbEncoder::PbEncoder(lua_State* L, const PbSchema& schema, std::string& out)
    : L(L), m_Options(PbState::Options()), m_Out(out) {
    schema.Names().Push(L);
    m_Names = lua_gettop(L);
    if (m_Options.encodeHooks) {
        PbState::PushTables(L);
        lua_rawgeti(L, -1, ENCODE_HOOKS);
        m_Hooks = lua_gettop(L);
    }
}

void PbEncoder::Message(const PbType& type, int index, const PbField* field) {
    const PbNesting level(OVERFLOW);
    if (!lua_checkstack(L, LUA_MINSTACK)) // Each level holds a value or two on the stack of this one call.
        PbNesting::Overflow(OVERFLOW);
    const int top = lua_gettop(L);
    index = Hooked(type, index);
    if (!lua_istable(L, index))
        field ? Fail(*field, index, "table expected at") : FailMessage(index);
    // With encode_order a table's fields are read as scripts read them, so that a proxy's __index gives them.
    const bool isProxy = m_Options.encodeOrder && lua_getmetatable(L, index);
    if (isProxy)
        lua_pop(L, 1);
    for (const PbField& member : type.fields) {
        if (!member.IsWritable() && !member.IsUntyped())
            continue;
        if (isProxy) {
            lua_pushcfunction(L, GetField);
            lua_pushvalue(L, index);
            lua_rawgeti(L, m_Names, member.nameIndex);
            LuaState::CallPassingErrors(L, 2, 1);
        } else {
            lua_rawgeti(L, m_Names, member.nameIndex);
            lua_rawget(L, index);
        }
        if (!lua_isnil(L, -1)) {
            if (member.IsUntyped())
                FailUntyped();
            Field(member, lua_gettop(L));
        }
        lua_pop(L, 1);
    }
    lua_settop(L, top);
}

void PbEncoder::Field(const PbField& field, int index) {
    if (field.IsRepeated())
        return field.type && field.type->kind == PbType::Kind::Map ? Map(field, index) : Repeated(field, index);
    const std::size_t start = m_Out.size();
    Key(field);
    const std::size_t value = m_Out.size();
    Value(field, index);
    if (!field.hasPresence && !m_Options.encodeDefaults && IsZero(m_Out, value) && IsZeroBeforeCut(field, index))
        m_Out.resize(start);
}

void PbEncoder::Repeated(const PbField& field, int index) {
    if (!lua_istable(L, index))
        Fail(field, index, "table expected at");
    // The items up to the first nil: a hole that a script made with t[i] = nil ends the array wherever the table's
    // length would put its border.
    const auto item = [&](int i) {
        lua_rawgeti(L, index, i);
        if (!lua_isnil(L, -1))
            return true;
        lua_pop(L, 1);
        return false;
    };
    if (field.isPacked) {
        lua_rawgeti(L, index, 1);
        const bool isEmpty = lua_isnil(L, -1);
        lua_pop(L, 1);
        if (isEmpty && field.isProto3 && !m_Options.encodeDefaults)
            return; // Written empty only in proto2, or with encode_default_values.
        AppendVarint(static_cast<std::uint64_t>(field.number) << 3 | pbwire::LENGTH);
        const std::size_t start = BeginLength();
        for (int i = 1; item(i); ++i) {
            Value(field, lua_gettop(L));
            lua_pop(L, 1);
        }
        return EndLength(start);
    }
    for (int i = 1; item(i); ++i) {
        Key(field);
        Value(field, lua_gettop(L));
        lua_pop(L, 1);
    }
}

void PbEncoder::Map(const PbField& field, int index) {
    if (!lua_istable(L, index))
        Fail(field, index, "table expected at");
    const PbType& entry = *field.type;
    const PbField* key = entry.Find(1);
    const PbField* value = entry.Find(2);
    if (!key || !value || !key->IsReadable() || !value->IsReadable())
        return;
    if (m_Hooks) {
        // A hook may change the map, which lua_next cannot bear while it walks it: walk a copy.
        lua_newtable(L);
        for (lua_pushnil(L); lua_next(L, index); lua_rawset(L, -4)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
        }
        index = lua_gettop(L);
    }
    if (m_Options.encodeOrder)
        return SortedMap(field, index);
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1))
        Entry(field, *key, *value);
}

void PbEncoder::Entry(const PbField& field, const PbField& key, const PbField& value) {
    AppendVarint(static_cast<std::uint64_t>(field.number) << 3 | pbwire::LENGTH);
    const std::size_t start = BeginLength();
    EntryPart(key, lua_gettop(L) - 1);
    EntryPart(value, lua_gettop(L));
    EndLength(start);
}

void PbEncoder::EntryPart(const PbField& part, int index) {
    // A key or value that holds its type's zero, an empty message among them, is left out of the entry.
    const std::size_t start = m_Out.size();
    Key(part);
    const std::size_t bytes = m_Out.size();
    Value(part, index);
    if (IsZero(m_Out, bytes) && IsZeroBeforeCut(part, index))
        m_Out.resize(start);
}

void PbEncoder::SortedMap(const PbField& field, int index) {
    const PbType& entry = *field.type;
    using SortKey = std::variant<double, std::string>; // Numbers and booleans, or strings.
    std::vector<std::pair<SortKey, std::string>> entries;
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
        const std::size_t start = m_Out.size();
        Entry(field, *entry.Find(1), *entry.Find(2));
        const int kind = lua_type(L, -2);
        SortKey sortKey = kind == LUA_TSTRING   ? SortKey(std::string(codec::GetText(L, -2)))
                          : kind == LUA_TNUMBER ? SortKey(lua_tonumber(L, -2))
                                                : SortKey(double(lua_toboolean(L, -2)));
        entries.emplace_back(std::move(sortKey), m_Out.substr(start));
        m_Out.resize(start);
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [sortKey, bytes] : entries)
        m_Out += bytes;
}

void PbEncoder::Value(const PbField& field, int index) {
    // Integers are taken as 64 bits and cut to the field's width, as a C cast does.
    switch (field.kind) {
    case PbField::INT32:
        return AppendVarint(static_cast<std::uint64_t>(std::int64_t{static_cast<std::int32_t>(BitsAt(field, index))}));
    case PbField::SINT32:
        return AppendVarint(pbwire::ZigZag32(static_cast<std::int32_t>(BitsAt(field, index))));
    case PbField::UINT32:
        return AppendVarint(static_cast<std::uint32_t>(BitsAt(field, index)));
    case PbField::INT64:
    case PbField::UINT64:
        return AppendVarint(BitsAt(field, index));
    case PbField::SINT64:
        return AppendVarint(pbwire::ZigZag64(static_cast<std::int64_t>(BitsAt(field, index))));
    case PbField::FIXED32:
    case PbField::SFIXED32:
        return pbwire::AppendFixed(m_Out, static_cast<std::uint32_t>(BitsAt(field, index)));
    case PbField::FIXED64:
    case PbField::SFIXED64:
        return pbwire::AppendFixed(m_Out, BitsAt(field, index));
    case PbField::FLOAT:
        return pbwire::AppendFixed(m_Out, static_cast<float>(NumberAt(field, index)));
    case PbField::DOUBLE:
        return pbwire::AppendFixed(m_Out, NumberAt(field, index));
    case PbField::BOOL: // Any value, by its truth.
        return m_Out.push_back(static_cast<char>(lua_toboolean(L, index) != 0));
    case PbField::ENUM: { // Written as 64 bits, whatever the enumeration holds.
        const int top = lua_gettop(L);
        const std::uint64_t number = EnumAt(field, field.type ? Hooked(*field.type, index) : index);
        lua_settop(L, top);
        return AppendVarint(number);
    }
    case PbField::STRING:
    case PbField::BYTES: {
        const std::optional<std::string_view> bytes = PbReadableBytes(L, index);
        if (!bytes)
            Fail(field, index, "string expected for");
        AppendVarint(bytes->size());
        return static_cast<void>(m_Out.append(*bytes));
    }
    case PbField::MESSAGE:
    case PbField::GROUP:
        return Embedded(field, index); // A tail call: this frame is gone while the message is written.
    case PbField::NONE:
        return;
    }
}

void PbEncoder::Embedded(const PbField& field, int index) {
    if ((!m_Hooks || !field.type) && !lua_istable(L, index))
        Fail(field, index, "table expected at");
    if (field.kind == PbField::GROUP) {
        Message(*field.type, index, &field);
        return AppendVarint(static_cast<std::uint64_t>(field.number) << 3 | pbwire::GROUP_END);
    }
    const std::size_t start = BeginLength();
    if (field.type)
        Message(*field.type, index, &field);
    EndLength(start);
}

int PbEncoder::Hooked(const PbType& type, int index) {
    if (!m_Hooks)
        return index;
    lua_rawgeti(L, m_Names, type.nameIndex);
    lua_rawget(L, m_Hooks);
    if (!lua_isfunction(L, -1))
        return index;
    lua_pushvalue(L, index);
    LuaState::CallPassingErrors(L, 1, 1);
    return lua_isnil(L, -1) ? index : lua_gettop(L);
}

std::uint64_t PbEncoder::BitsAt(const PbField& field, int index) const {
    // A number, or a text that reads as one, from -2^63 up to 2^64 as C converts it; beyond, and NaN, the processor
    // decides, so it is refused.
    const bool isNumber = lua_isnumber(L, index);
    const auto bits = isNumber ? PbIntegers::FromEnumNumber(lua_tonumber(L, index)) : PbIntegers::Read(L, index);
    if (bits) [[likely]]
        return *bits;
    if (isNumber)
        throw ArgumentError("number has no integer representation");
    Fail(field, index,
         field.kind == PbField::ENUM ? "number/string expected at enum" : "number/'#number' expected for");
}

double PbEncoder::NumberAt(const PbField& field, int index) const {
    if (lua_type(L, index) == LUA_TNUMBER) [[likely]]
        return lua_tonumber(L, index);
    if (const auto number = PbIntegers::ReadReal(L, index))
        return *number;
    Fail(field, index, "number/'#number' expected for");
}

std::uint64_t PbEncoder::EnumAt(const PbField& field, int index) const {
    if (lua_type(L, index) == LUA_TSTRING) {
        const std::string_view name = codec::GetText(L, index);
        if (const PbField* value = field.type ? field.type->ValueNamed(name) : nullptr)
            return static_cast<std::uint64_t>(std::int64_t{value->number});
        if (!field.type || (!lua_isnumber(L, index) && !PbIntegers::FromString(L, index)))
            ThrowPbArgument(L, 2, fmt::format("can not encode unknown enum '{}' at field '{}'", name, field.name));
    }
    // A number that the enumeration does not name is written as it is.
    return BitsAt(field, index);
}

bool PbEncoder::IsZeroBeforeCut(const PbField& field, int index) const {
    // A value that the field's width cuts to zero (2^32 in an int32, 1e-50 in a float) is written as the module
    // writes it.
    switch (field.kind) {
    case PbField::INT32:
    case PbField::SINT32:
    case PbField::UINT32:
    case PbField::FIXED32:
    case PbField::SFIXED32:
        return BitsAt(field, index) == 0;
    case PbField::FLOAT:
        return std::bit_cast<std::uint64_t>(NumberAt(field, index)) == 0;
    default:
        return true;
    }
}

std::size_t PbEncoder::BeginLength() {
    m_Out.push_back(0);
    return m_Out.size();
}

void PbEncoder::EndLength(std::size_t start) {
    const std::size_t length = m_Out.size() - start;
    if (const int size = pbwire::VarintSize(length); size > 1)
        m_Out.insert(start, static_cast<std::size_t>(size - 1), '\0');
    pbwire::WriteVarint(m_Out.data() + start - 1, length);
}

void PbEncoder::AppendVarint(std::uint64_t value) {
    if (value < 0x80) [[likely]]
        return m_Out.push_back(static_cast<char>(value));
    pbwire::AppendVarint(m_Out, value);
}

void PbEncoder::FailUntyped() const {
    // The module raises this one bare: no position, no argument.
    lua_pushliteral(L, "unknown type <unknown>");
    throw RaisedValue(L);
}

void PbEncoder::FailMessage(int index) const {
    ThrowPbArgument(L, 2, fmt::format("table expected, got {}", luaL_typename(L, index)));
}

void PbEncoder::Fail(const PbField& field, int index, const char* expected) const {
    ThrowPbArgument(L, 2, fmt::format("{} field '{}', got {}", expected, field.name, luaL_typename(L, index)));
}

} // namespace qx
