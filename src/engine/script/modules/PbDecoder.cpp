#include "engine/script/modules/PbDecoder.h"

#include "engine/script/LuaState.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbWire.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

constexpr const char* OVERFLOW = "stack overflow (too many levels)";
constexpr int MAX_HINT = 32;  ///< The most hash slots a new message table is made with.
constexpr int SEEN_BITS = 64; ///< How many of the first fields have a bit that tells whether they were read.

std::string_view Bare(const PbType& type) {
    return std::string_view(type.fullName).substr(1);
}

} // namespace

PbDecoder::PbDecoder(lua_State* L, const PbSchema& schema, std::string_view bytes)
    : L(L), m_Options(PbState::Options()), m_Begin(bytes.data()), m_End(bytes.data() + bytes.size()) {
    schema.Names().Push(L);
    m_Names = lua_gettop(L);
    PbState::PushTables(L);
    m_Tables = lua_gettop(L);
    if (m_Options.decodeHooks) {
        lua_rawgeti(L, m_Tables, DECODE_HOOKS);
        m_Hooks = lua_gettop(L);
    }
    lua_rawgeti(L, m_Tables, DEFAULTS);
    const int defaults = lua_gettop(L);
    for (auto [name, slot] : {std::pair{"*array", &m_ArrayMeta}, {"*map", &m_MapMeta}}) {
        lua_pushstring(L, name);
        lua_rawget(L, defaults);
        if (lua_istable(L, -1))
            *slot = lua_gettop(L);
        else
            lua_pop(L, 1);
    }
}

void PbDecoder::Message(const PbType& type, int into) {
    if (into)
        lua_pushvalue(L, into);
    else
        lua_createtable(L, 0, std::min<int>(std::ssize(type.fields), MAX_HINT));
    Fill(type, lua_gettop(L), m_Begin, m_End, 0, 0, into == 0);
}

const char* PbDecoder::Fill(const PbType& type, int table, const char* p, const char* end, int depth,
                            std::uint64_t group, bool isNew) {
    const PbNesting level(OVERFLOW);
    if (!lua_checkstack(L, LUA_MINSTACK)) // Each level holds a value or two on the stack of this one call.
        PbNesting::Overflow(OVERFLOW);
    const PbField* array = nullptr; ///< The repeated field whose table lies at table + 1.
    /// How many items it holds; -1 for a table that was there before, which may have holes: each item then goes after
    /// the border that its length finds.
    int count = 0;
    const auto append = [&] {
        lua_rawseti(L, table + 1, count < 0 ? static_cast<int>(lua_objlen(L, table + 1)) + 1 : ++count);
    };
    std::uint64_t seen = 0;
    bool isClosed = group == 0;
    while (p < end) {
        std::uint32_t tag = static_cast<std::uint8_t>(*p);
        if (tag < 0x80) [[likely]]
            ++p;
        else if (!(p = pbwire::ReadKey(p, end, tag)))
            break; // A key cut short: nothing after it can be read.
        const std::uint32_t wire = tag & 7;
        const std::uint32_t number = tag >> 3;
        if (wire == pbwire::GROUP_END && number == group && group != 0) {
            isClosed = true;
            break;
        }
        const PbField* field = type.Find(static_cast<std::int32_t>(number));
        if (field && field->IsUntyped())
            FailWireType(*field, p, wire);
        // A message field whose type was cleared passes its value over, but only one of its wire type.
        if (field && !field->IsUsable() && field->IsComposite() && wire != field->WireType())
            FailWireType(*field, p, wire);
        // Seen even when its type was cleared: no default stands in for it then.
        if (const auto index = field ? field - type.fields.data() : SEEN_BITS; index < SEEN_BITS)
            seen |= std::uint64_t{1} << index;
        if (field && !field->IsReadable() && field->IsRepeated() && array != field) {
            // An array whose type was cleared is made all the same, and stays empty.
            lua_settop(L, table);
            PushArray(*field, table);
            array = field;
        }
        if (!field || !field->IsReadable()) {
            // A value that cannot be passed over (cut short, of a wire type that means nothing, a group without its
            // end) leaves only its key behind, and reading goes on after it.
            if (const char* next = Skip(wire, number, p, end, 0))
                p = next;
            continue;
        }

        if (field->IsRepeated()) {
            if (array != field) {
                lua_settop(L, table);
                count = PushArray(*field, table) ? 0 : -1;
                array = field;
            }
            if (field->type && field->type->kind == PbType::Kind::Map) {
                if (wire != pbwire::LENGTH)
                    FailWireType(*field, p, wire);
                p = Entry(type, *field, table + 1, p, end, depth);
            } else if (wire == field->WireType()) {
                p = PushValue(*field, p, end, depth);
                append();
            } else if (wire == pbwire::LENGTH && field->IsPackable()) {
                std::uint64_t length = 0;
                const char* q = ReadLength(p, end, length);
                // A run of packed items follows one another from the border found before the first.
                int last = count < 0 ? static_cast<int>(lua_objlen(L, table + 1)) : count;
                for (p = q + length; q < p; lua_rawseti(L, table + 1, ++last))
                    q = PushValue(*field, q, p, depth);
                count = count < 0 ? -1 : last;
            } else {
                FailWireType(*field, p, wire);
            }
            continue;
        }

        if (wire != field->WireType())
            FailWireType(*field, p, wire);
        if (field->oneof >= 0) {
            lua_rawgeti(L, m_Names, type.oneofNameIndex[field->oneof]);
            lua_rawgeti(L, m_Names, field->nameIndex);
            lua_rawset(L, table);
        }
        if (field->IsComposite()) { // A message that comes again replaces the one before.
            lua_createtable(L, 0, std::min<int>(std::ssize(field->type->fields), MAX_HINT));
            p = Composite(*field, lua_gettop(L), p, end, depth, true);
        } else {
            p = PushValue(*field, p, end, depth);
        }
        lua_rawgeti(L, m_Names, field->nameIndex);
        lua_insert(L, -2);
        lua_rawset(L, table);
    }
    if (!isClosed)
        FailGroup(type, end);
    lua_settop(L, table);
    Complete(type, table, seen, isNew, depth);
    return p;
}

const char* PbDecoder::Composite(const PbField& field, int table, const char* p, const char* end, int depth,
                                 bool isNew) {
    if (field.kind == PbField::GROUP)
        return Fill(*field.type, table, p, end, depth + 1, static_cast<std::uint64_t>(field.number), isNew);
    std::uint64_t length = 0;
    p = ReadLength(p, end, length);
    Fill(*field.type, table, p, p + length, depth + 1, 0, isNew);
    return p + length;
}

const char* PbDecoder::PushValue(const PbField& field, const char* p, const char* end, int depth) {
    std::uint64_t bits = 0;
    switch (field.WireType()) {
    case pbwire::VARINT:
        if (const char* value = p; !(p = pbwire::ReadVarint(p, end, bits)))
            FailValue("varint", value);
        break;
    case pbwire::FIXED32:
        if (end - p < 4)
            FailValue("fixed32", p);
        bits = pbwire::LoadFixed<std::uint32_t>(p);
        p += 4;
        break;
    case pbwire::FIXED64:
        if (end - p < 8)
            FailValue("fixed64", p);
        bits = pbwire::LoadFixed<std::uint64_t>(p);
        p += 8;
        break;
    case pbwire::LENGTH:
        if (field.kind == PbField::MESSAGE)
            break;
        p = ReadLength(p, end, bits);
        lua_pushlstring(L, p, bits);
        return p + bits;
    }
    switch (field.kind) {
    case PbField::INT32:
    case PbField::SFIXED32:
        lua_pushnumber(L, static_cast<std::int32_t>(bits));
        break;
    case PbField::UINT32:
    case PbField::FIXED32:
        lua_pushnumber(L, static_cast<std::uint32_t>(bits));
        break;
    case PbField::SINT32:
        lua_pushnumber(L, pbwire::UnZigZag32(static_cast<std::uint32_t>(bits)));
        break;
    case PbField::INT64:
    case PbField::SFIXED64:
        PushInteger(bits, true);
        break;
    case PbField::UINT64:
    case PbField::FIXED64:
        PushInteger(bits, false);
        break;
    case PbField::SINT64:
        PushInteger(static_cast<std::uint64_t>(pbwire::UnZigZag64(bits)), true);
        break;
    case PbField::BOOL:
        lua_pushboolean(L, bits != 0);
        break;
    case PbField::FLOAT:
        lua_pushnumber(L, std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
        break;
    case PbField::DOUBLE:
        lua_pushnumber(L, std::bit_cast<double>(bits));
        break;
    case PbField::ENUM:
        PushEnum(field, bits);
        if (field.type)
            CallHook(*field.type, lua_gettop(L));
        break;
    case PbField::MESSAGE:
    case PbField::GROUP:
        lua_createtable(L, 0, std::min<int>(std::ssize(field.type->fields), MAX_HINT));
        return Composite(field, lua_gettop(L), p, end, depth, true);
    default:
        break;
    }
    return p;
}

const char* PbDecoder::Entry(const PbType& owner, const PbField& field, int map, const char* p, const char* end,
                             int depth) {
    const char* const at = p;
    std::uint64_t length = 0;
    p = ReadLength(p, end, length);
    const PbType& entry = *field.type;
    const PbField* parts[] = {entry.Find(1), entry.Find(2)};
    if (!parts[0] || !parts[1] || !parts[0]->IsReadable() || !parts[1]->IsReadable())
        return p + length;
    const int slots = lua_gettop(L) + 1; // The stack slot of the key; the value's is the next.
    lua_pushnil(L);
    lua_pushnil(L);
    for (const char *q = p, *entryEnd = p + length; q < entryEnd;) {
        std::uint32_t tag = 0;
        if (!(q = pbwire::ReadKey(q, entryEnd, tag)))
            break;
        const PbField* part = tag >> 3 == 1 ? parts[0] : tag >> 3 == 2 ? parts[1] : nullptr;
        if (!part)
            continue; // In an entry, a field that is neither key nor value has only its key passed over.
        if ((tag & 7) != part->WireType())
            FailWireType(*part, q, tag & 7);
        const int slot = slots + (part == parts[1]);
        if (part->IsComposite()) { // Filled in its slot, which keeps a deep tree of maps to three values a level.
            lua_createtable(L, 0, std::min<int>(std::ssize(part->type->fields), MAX_HINT));
            lua_replace(L, slot);
            q = Composite(*part, slot, q, entryEnd, depth, true);
            continue;
        }
        q = PushValue(*part, q, entryEnd, depth);
        lua_replace(L, slot);
    }
    for (int i = 0; i < 2; ++i)
        if (lua_isnil(L, slots + i)) {
            PushEmpty(*parts[i]);
            lua_replace(L, slots + i);
        }
    if (lua_type(L, slots) == LUA_TNUMBER && std::isnan(lua_tonumber(L, slots)))
        Fail(owner, field, at, "the key is no number"); // A float key, which only a loose schema can give.
    lua_rawset(L, map);
    return p + length;
}

const char* PbDecoder::Skip(std::uint32_t wire, std::uint32_t number, const char* p, const char* end, int depth) {
    std::uint64_t value = 0;
    switch (wire) {
    case pbwire::VARINT:
        return pbwire::ReadVarint(p, end, value);
    case pbwire::FIXED64:
        return end - p < 8 ? nullptr : p + 8;
    case pbwire::FIXED32:
        return end - p < 4 ? nullptr : p + 4;
    case pbwire::LENGTH:
        p = pbwire::ReadVarint(p, end, value);
        return !p || value > static_cast<std::uint64_t>(end - p) ? nullptr : p + value;
    case pbwire::GROUP_START:
        // The whole group, up to the end of the same number; whatever inside cannot be passed over fails it all.
        if (depth >= PbNesting::MAX)
            return nullptr;
        while (p && p < end) {
            std::uint32_t tag = 0;
            if (!(p = pbwire::ReadKey(p, end, tag)))
                return nullptr;
            if ((tag & 7) == pbwire::GROUP_END)
                return tag >> 3 == number ? p : nullptr;
            p = Skip(tag & 7, tag >> 3, p, end, depth + 1);
        }
        return nullptr;
    default:
        return nullptr; // The end of a group, and the two wire types that mean nothing, carry no value.
    }
}

bool PbDecoder::PushArray(const PbField& field, int table) {
    lua_rawgeti(L, m_Names, field.nameIndex);
    lua_rawget(L, table);
    if (lua_istable(L, -1)) {
        // One that the caller gave gets the metatable of arrays or maps too, unless it has its own.
        const int meta = field.type && field.type->kind == PbType::Kind::Map ? m_MapMeta : m_ArrayMeta;
        if (meta && !lua_getmetatable(L, -1)) {
            lua_pushvalue(L, meta);
            lua_setmetatable(L, -2);
        } else if (meta) {
            lua_pop(L, 1);
        }
        return false;
    }
    lua_pop(L, 1);
    PushEmpty(field);
    lua_rawgeti(L, m_Names, field.nameIndex);
    lua_pushvalue(L, -2);
    lua_rawset(L, table);
    return true;
}

void PbDecoder::PushEnum(const PbField& field, std::uint64_t bits) {
    // Named by its low 32 bits; one without a name stays the 64-bit number that the wire holds.
    if (!m_Options.enumAsValue && field.type)
        if (const PbField* value = field.type->NameOf(static_cast<std::int32_t>(bits)))
            return lua_rawgeti(L, m_Names, value->nameIndex);
    if (PbIntegers::form == PbIntegers::Form::Number)
        return lua_pushnumber(L, static_cast<double>(static_cast<std::int64_t>(bits)));
    PbIntegers::Push(L, bits, false);
}

void PbDecoder::PushInteger(std::uint64_t bits, bool isSigned) {
    if (PbIntegers::form == PbIntegers::Form::Number) [[likely]] // Signed whatever the field, as PbIntegers says.
        return lua_pushnumber(L, static_cast<double>(static_cast<std::int64_t>(bits)));
    PbIntegers::Push(L, bits, isSigned);
}

void PbDecoder::PushDefault(const PbField& field) {
    switch (field.kind) {
    case PbField::INT32:
    case PbField::SINT32:
    case PbField::SFIXED32:
        return lua_pushnumber(L, static_cast<std::int32_t>(field.defaultBits));
    case PbField::UINT32:
    case PbField::FIXED32:
        return lua_pushnumber(L, static_cast<std::uint32_t>(field.defaultBits));
    case PbField::INT64:
    case PbField::SINT64:
    case PbField::SFIXED64:
        return PushInteger(field.defaultBits, true);
    case PbField::UINT64:
    case PbField::FIXED64:
        return PushInteger(field.defaultBits, false);
    case PbField::FLOAT:
    case PbField::DOUBLE:
        return lua_pushnumber(L, field.defaultNumber);
    case PbField::BOOL:
        return lua_pushboolean(L, field.defaultBits != 0);
    case PbField::STRING:
    case PbField::BYTES:
        return lua_pushlstring(L, field.defaultText.data(), field.defaultText.size());
    case PbField::ENUM:
        if (field.defaultNameIndex && !m_Options.enumAsValue && field.type)
            return lua_rawgeti(L, m_Names, field.defaultNameIndex);
        return PushEnum(field, field.defaultBits);
    default:
        return lua_pushnil(L);
    }
}

void PbDecoder::PushEmpty(const PbField& field) {
    if (field.IsRepeated()) {
        lua_newtable(L);
        const int meta = field.type && field.type->kind == PbType::Kind::Map ? m_MapMeta : m_ArrayMeta;
        if (meta) {
            lua_pushvalue(L, meta);
            lua_setmetatable(L, -2);
        }
    } else if (field.IsComposite()) {
        lua_newtable(L);
        if (field.type) // Empty when its type was cleared.
            Complete(*field.type, lua_gettop(L), 0, true, 1);
    } else {
        PushDefault(field);
    }
}

void PbDecoder::Complete(const PbType& type, int table, std::uint64_t seen, bool isNew, int depth) {
    if (depth == 0 && m_IsUnpacking)
        return; // pb.unpack gives the top message's fields as they are.
    if (isNew) {
        // A table that the caller gave keeps what it holds: nothing is added but what the bytes say.
        const PbOptions::Defaults mode = m_Options.defaults;
        const bool hasScalars = IsFilled(type);
        const bool hasMetatable = mode == PbOptions::Defaults::Metatable;
        if (hasScalars || hasMetatable || m_Options.defaultArrays || m_Options.defaultMessages)
            FillDefaults(type, table, seen, hasScalars && mode != PbOptions::Defaults::Metatable);
        if (hasMetatable) {
            PushDefaults(type);
            lua_setmetatable(L, table);
        }
    }
    CallHook(type, table);
}

bool PbDecoder::IsFilled(const PbType& type) const {
    switch (m_Options.defaults) {
    case PbOptions::Defaults::Auto:
        return type.isProto3;
    case PbOptions::Defaults::None:
        return false;
    default:
        return true;
    }
}

void PbDecoder::CallHook(const PbType& type, int index) {
    if (!m_Hooks)
        return;
    lua_rawgeti(L, m_Names, type.nameIndex);
    lua_rawget(L, m_Hooks);
    if (!lua_isfunction(L, -1))
        return lua_pop(L, 1);
    lua_pushvalue(L, index);
    LuaState::CallPassingErrors(L, 1, 1);
    if (lua_isnil(L, -1))
        lua_pop(L, 1);
    else
        lua_replace(L, index);
}

void PbDecoder::FillDefaults(const PbType& type, int table, std::uint64_t seen, bool hasScalars) {
    for (std::size_t i = 0; i < type.fields.size(); ++i) {
        const PbField& field = type.fields[i];
        // Arrays and maps come empty in proto3, and in proto2 with decode_default_array.
        const bool isWanted = field.IsRepeated()    ? type.isProto3 || m_Options.defaultArrays
                              : field.IsComposite() ? m_Options.defaultMessages && field.oneof < 0
                                                    : hasScalars && field.oneof < 0 && field.hasDefault;
        // An array comes empty even when its type was cleared.
        const bool isMade = field.IsReadable() || ((field.IsRepeated() || field.IsComposite()) && !field.IsUntyped());
        if (!isWanted || !isMade || (i < SEEN_BITS && (seen >> i & 1)))
            continue;
        if (i >= SEEN_BITS) {
            lua_rawgeti(L, m_Names, field.nameIndex);
            lua_rawget(L, table);
            const bool isThere = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (isThere)
                continue;
        }
        // A message that holds itself, directly or not, gets a table of its defaults only once.
        if (!field.IsRepeated() && field.IsComposite() &&
            (field.type == &type || std::find(m_Filling.begin(), m_Filling.end(), field.type) != m_Filling.end()))
            continue;
        lua_rawgeti(L, m_Names, field.nameIndex);
        m_Filling.push_back(&type);
        PushEmpty(field);
        m_Filling.pop_back();
        lua_rawset(L, table);
    }
}

void PbDecoder::PushDefaults(const PbType& type) {
    lua_rawgeti(L, m_Tables, DEFAULTS);
    lua_rawgeti(L, m_Names, type.nameIndex);
    lua_rawget(L, -2);
    if (lua_istable(L, -1))
        return lua_remove(L, -2);
    lua_pop(L, 1);
    // Made once, with the options of the time, and kept until a script sets another.
    lua_newtable(L);
    for (const PbField& field : type.fields)
        if (field.hasDefault && !field.IsRepeated() && field.oneof < 0 && field.IsReadable()) {
            lua_rawgeti(L, m_Names, field.nameIndex);
            PushDefault(field);
            lua_rawset(L, -3);
        }
    lua_pushvalue(L, -1);
    lua_setfield(L, -2, "__index");
    lua_rawgeti(L, m_Names, type.nameIndex);
    lua_pushvalue(L, -2);
    lua_rawset(L, -4);
    lua_remove(L, -2);
}

int PbDecoder::Unpack(const PbType& type) {
    m_IsUnpacking = true;
    Message(type);
    m_IsUnpacking = false;
    const int table = lua_gettop(L);
    const int count = static_cast<int>(type.fields.size());
    if (!lua_checkstack(L, count + LUA_MINSTACK))
        throw Error("the script's stack has no room for the {} values of {}", count, Bare(type));
    const bool isFilled = IsFilled(type);
    for (const PbField& field : type.fields) {
        lua_rawgeti(L, m_Names, field.nameIndex);
        lua_rawget(L, table);
        if (!lua_isnil(L, -1) || !isFilled || !field.IsReadable())
            continue;
        lua_pop(L, 1);
        // An absent field as though it were a single one: a message of its defaults, or the scalar's default.
        if (field.type && field.type->kind != PbType::Kind::Enum) {
            lua_newtable(L);
            Complete(*field.type, lua_gettop(L), 0, true, 1);
        } else if (field.hasDefault) {
            PushDefault(field);
        } else {
            lua_pushnil(L);
        }
    }
    return count;
}

const char* PbDecoder::ReadLength(const char* p, const char* end, std::uint64_t& length) const {
    const char* after = pbwire::ReadVarint(p, end, length);
    if (!after)
        throw FormatError("invalid bytes length: 0 (at offset {})", p - m_Begin + 1);
    if (length > static_cast<std::uint64_t>(end - after)) [[unlikely]]
        FailLength(length, after);
    return after;
}

void PbDecoder::FailLength(std::uint64_t length, const char* after) const {
    // In the module's words, which give the length as a C int and call it invalid from 100 below 2^32 up.
    constexpr std::uint64_t MAX_LENGTH = UINT32_MAX - 100;
    const auto shown = static_cast<std::int32_t>(static_cast<std::uint32_t>(length));
    if (length > MAX_LENGTH)
        throw FormatError("invalid bytes length: {} (at offset {})", shown, after - m_Begin + 1);
    throw FormatError("unfinished bytes (len {} at offset {})", shown, after - m_Begin + 1);
}

void PbDecoder::FailValue(const char* kind, const char* at) const {
    throw FormatError("invalid {} value at offset {}", kind, at - m_Begin + 1);
}

void PbDecoder::Fail(const PbType& owner, const PbField& field, const char* at, const char* what) const {
    throw FormatError("{}.{}: {}, at offset {}", Bare(owner), field.name, what, at - m_Begin + 1);
}

void PbDecoder::FailGroup(const PbType& group, const char* end) const {
    throw FormatError("{}: the group has no end before offset {}", Bare(group), end - m_Begin + 1);
}

void PbDecoder::FailWireType(const PbField& field, const char* at, std::uint32_t wire) const {
    // What the module that scripts are written for says: the wire type a field's type wants, and the type's name.
    constexpr const char* WIRE_NAMES[] = {"varint", "64bit", "bytes", "gstart", "gend", "32bit"};
    const bool isTyped = field.kind != PbField::NONE && field.kind != PbField::GROUP;
    if (!isTyped && field.kind == PbField::NONE && wire > pbwire::FIXED32)
        throw FormatError("unknown type <unknown> (0)");
    const std::string type = field.kind == PbField::NONE   ? "<unknown>"
                             : field.IsComposite()         ? PbField::KindName(field.kind)
                             : field.kind == PbField::ENUM ? "enum"
                                                           : PbField::KindName(field.kind);
    throw FormatError("type mismatch for {}field '{}' at offset {}, {} expected for type {}, got {}",
                      field.IsRepeated() ? "repeated " : "", field.name, at - m_Begin + 1,
                      isTyped ? WIRE_NAMES[field.WireType()] : "<unknown>", type,
                      wire <= pbwire::FIXED32 ? WIRE_NAMES[wire] : "<unknown>");
}

} // namespace qx
