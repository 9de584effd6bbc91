// The script module `pb`: protocol buffers as tables, by the types of the descriptor sets that scripts load.

#include "engine/core/Immortal.h"
#include "engine/script/Binding.h"
#include "engine/script/Modules.h"
#include "engine/script/modules/PbBytes.h"
#include "engine/script/modules/PbDecoder.h"
#include "engine/script/modules/PbEncoder.h"
#include "engine/script/modules/PbError.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbWire.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qx {
namespace {

/// The format letter that reads each field type, by the type's number.
constexpr std::pair<std::string_view, char> TYPE_LETTERS[] = {
    {"double", 'F'},  {"float", 'f'}, {"int64", 'I'},    {"uint64", 'U'},   {"int32", 'i'},   {"fixed64", 'X'},
    {"fixed32", 'x'}, {"bool", 'b'},  {"string", 't'},   {"group", 'g'},    {"message", 'S'}, {"bytes", 's'},
    {"uint32", 'u'},  {"enum", 'v'},  {"sfixed32", 'y'}, {"sfixed64", 'Y'}, {"sint32", 'j'},  {"sint64", 'J'}};

/// The name of each wire type, by its number, and the format letter that reads it ('!' for none).
constexpr std::pair<std::string_view, char> WIRE_LETTERS[] = {{"varint", 'v'}, {"64bit", 'q'}, {"bytes", 's'},
                                                              {"gstart", '!'}, {"gend", '!'},  {"32bit", 'd'}};

/// The text at `index`; "string/buffer/slice expected, got ..." for anything else, in the module's words, or `what`.
std::string_view TextAt(lua_State* L, int index, std::string_view what = "string/buffer/slice") {
    if (lua_type(L, index) != LUA_TSTRING)
        ThrowPbMismatch(L, index, what);
    return codec::GetText(L, index);
}

const PbType& MessageAt(lua_State* L, const PbSchema& schema, int index) {
    const std::string_view name = TextAt(L, index);
    const PbType* type = schema.Find(name);
    if (!type) // An enumeration is taken as a message whose fields are its values, which have no type.
        ThrowPbArgument(L, index, fmt::format("type '{}' does not exists", name));
    return *type;
}

/// The bytes at `index`, to decode. A hook or a finaliser may change a slice or a buffer while they are read, so their
/// bytes are copied to `copy`; a Lua string stays as it is while it is an argument.
std::string_view HeldBytesAt(lua_State* L, int index, std::string& copy) {
    const std::string_view bytes = PbBytesAt(L, index);
    if (lua_type(L, index) == LUA_TSTRING)
        return bytes;
    copy = bytes;
    return copy;
}

/// A reused buffer for what pb.encode writes, but for a call inside another's hook, which gets its own.
class Scratch {
public:
    Scratch() : m_Bytes(s_IsInUse ? m_Own : *s_Shared) {
        m_Bytes.clear();
        m_IsShared = !s_IsInUse;
        s_IsInUse = true;
    }
    Scratch(const Scratch&) = delete;
    ~Scratch() {
        if (m_IsShared)
            s_IsInUse = false;
    }
    std::string& Bytes() { return m_Bytes; }

private:
    static inline Immortal<std::string> s_Shared;
    static inline bool s_IsInUse = false;
    std::string m_Own;
    std::string& m_Bytes;
    bool m_IsShared = false;
};

/// (data) -> true or false, and the position after the part read
int Load(lua_State* L) {
    const std::string_view bytes = PbBytesAt(L, 1);
    const auto loaded = PbState::SchemaToChange().Load(bytes);
    lua_pushboolean(L, loaded.isLoaded);
    lua_pushnumber(L, static_cast<double>(loaded.offset + 1));
    return 2;
}

/// nil, "path: what the system says" and its error number.
int PushFileFailure(lua_State* L, const std::string& path, int error) {
    lua_pushnil(L);
    lua_pushfstring(L, "%s: %s", path.c_str(), std::strerror(error));
    lua_pushinteger(L, error);
    return 3;
}

/// (path) -> as pb.load, or the failure to read the file
int LoadFile(lua_State* L) {
    const std::string path(TextAt(L, 1, "string"));
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return PushFileFailure(L, path, errno);
    std::string bytes;
    char chunk[16384];
    for (std::size_t size; (size = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
        bytes.append(chunk, size);
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    if (error)
        return PushFileFailure(L, path, error);
    lua_settop(L, 0);
    lua_pushlstring(L, bytes.data(), bytes.size());
    return Load(L);
}

/// Forgets the table of defaults made for the type of that full name, or for every type.
void ForgetDefaults(lua_State* L, const std::string* fullName) {
    PbState::PushTables(L);
    lua_rawgeti(L, -1, DEFAULTS);
    const int defaults = lua_gettop(L);
    std::vector<std::string> names;
    if (fullName)
        names.push_back(*fullName);
    else
        for (lua_pushnil(L); lua_next(L, defaults); lua_pop(L, 1))
            if (lua_type(L, -2) == LUA_TSTRING && !codec::GetText(L, -2).starts_with('*'))
                names.emplace_back(codec::GetText(L, -2));
    for (const std::string& name : names) {
        lua_pushlstring(L, name.data(), name.size());
        lua_pushnil(L);
        lua_rawset(L, defaults);
    }
    lua_settop(L, defaults - 2);
}

/// ([type[, field]])
int Clear(lua_State* L) {
    if (lua_isnoneornil(L, 1)) {
        PbState::SchemaToChange().Clear();
        ForgetDefaults(L, nullptr);
    } else if (lua_isnoneornil(L, 2)) {
        if (const PbType* type = PbState::Schema()->Find(TextAt(L, 1))) {
            const std::string fullName = type->fullName;
            PbState::SchemaToChange().Clear(fullName);
            ForgetDefaults(L, &fullName);
        }
    } else
        PbState::SchemaToChange().Clear(TextAt(L, 1), TextAt(L, 2));
    return 0;
}

/// Gives the bytes as a string, or with a buffer at `buffer` the buffer they were appended to.
int PushEncoded(lua_State* L, const std::string& bytes, std::string* buffer, int index) {
    if (!buffer)
        lua_pushlstring(L, bytes.data(), bytes.size());
    else
        lua_pushvalue(L, index), *buffer += bytes;
    return 1;
}

/// (type, table[, buffer]) -> bytes, or the buffer
int Encode(lua_State* L) {
    const auto schema = PbState::Schema();
    const PbType& type = MessageAt(L, *schema, 1);
    if (!lua_istable(L, 2)) // Even where an encode hook could make one of it.
        ThrowPbMismatch(L, 2, "table");
    lua_settop(L, 3);
    std::string* buffer = PbTestBuffer(L, 3); // Anything but a buffer: a string is made.
    Scratch scratch;
    PbEncoder(L, *schema, scratch.Bytes()).Message(type, 2);
    return PushEncoded(L, scratch.Bytes(), buffer, 3);
}

/// (type, data[, table]) -> table
int Decode(lua_State* L) {
    const auto schema = PbState::Schema();
    const PbType& type = MessageAt(L, *schema, 1);
    lua_settop(L, 3);
    std::string copy;
    const std::string_view bytes = lua_isnil(L, 2) ? std::string_view() : HeldBytesAt(L, 2, copy); // Nil: the defaults.
    PbDecoder(L, *schema, bytes).Message(type, lua_istable(L, 3) ? 3 : 0); // Anything but a table: a new one.
    return 1;
}

/// (type[, buffer], values in the order of the fields' numbers...) -> bytes, or the buffer
int Pack(lua_State* L) {
    const auto schema = PbState::Schema();
    const PbType& type = MessageAt(L, *schema, 1);
    std::string* buffer = PbTestBuffer(L, 2);
    const int first = buffer ? 3 : 2;
    const int count = lua_gettop(L) - first + 1;
    Scratch scratch;
    PbEncoder encoder(L, *schema, scratch.Bytes());
    for (int i = 0; i < count && i < std::ssize(type.fields); ++i)
        if (lua_isnil(L, first + i))
            continue;
        else if (type.fields[i].IsUntyped())
            ThrowPbArgument(L, first + i, "unknown type <unknown>");
        else if (type.fields[i].IsWritable())
            encoder.Field(type.fields[i], first + i);
    return PushEncoded(L, scratch.Bytes(), buffer, 2);
}

/// (type, data) -> the values of the fields in the order of their numbers
int Unpack(lua_State* L) {
    const auto schema = PbState::Schema();
    const PbType& type = MessageAt(L, *schema, 1);
    std::string copy;
    return PbDecoder(L, *schema, HeldBytesAt(L, 2, copy)).Unpack(type);
}

/// The full name, the last part of it, and "message", "map" or "enum".
Value::List DescribeType(const PbType& type) {
    constexpr const char* KINDS[] = {"message", "map", "enum"};
    return {type.fullName, std::string(type.Name()), KINDS[static_cast<int>(type.kind)]};
}

/// The name, the number, the type, the declared default, the label and, for a member of a oneof, its name and index.
/// A required field counts as "optional": scripts know only the three labels.
Value::List DescribeField(const PbType& owner, const PbField& field) {
    if (owner.kind == PbType::Kind::Enum) // A value, as an optional field of the enumeration's type.
        return {field.name, field.number, owner.fullName, Value(), "optional"};
    Value::List row{field.name, field.number, field.TypeText(),
                    field.declaredDefault ? Value(*field.declaredDefault) : Value(),
                    field.isPacked       ? "packed"
                    : field.IsRepeated() ? "repeated"
                                         : "optional"};
    if (field.oneof >= 0)
        row.insert(row.end(), {owner.oneofs[field.oneof], field.oneof});
    return row;
}

int PushRow(lua_State* L, const Value::List& row) {
    for (const Value& value : row)
        PushResults(L, value);
    return static_cast<int>(row.size());
}

int PushIterator(lua_State* L, std::vector<Value::List> rows) {
    PushNativeCallback(L, [rows = std::move(rows), next = std::size_t()](lua_State* caller) mutable {
        return next < rows.size() ? PushRow(caller, rows[next++]) : 0;
    });
    return 1;
}

const PbType* TypeAt(lua_State* L, int index) {
    return PbState::Schema()->Find(TextAt(L, index));
}

/// (name)
int TypeInfo(lua_State* L) {
    const PbType* type = TypeAt(L, 1);
    return type ? PushRow(L, DescribeType(*type)) : 0;
}

/// ([state, name]) -> the type after the one of that name, or the first without one; nothing after an unknown name
int NextType(lua_State* L) {
    const auto schema = PbState::Schema();
    const auto& types = schema->Types();
    auto next = types.begin();
    if (!lua_isnoneornil(L, 2)) {
        const PbType* previous = schema->Find(TextAt(L, 2));
        if (!previous)
            return 0;
        next = std::next(types.find(std::string_view(previous->fullName).substr(1)));
    }
    return next == types.end() ? 0 : PushRow(L, DescribeType(next->second));
}

int Types(lua_State* L) {
    lua_pushcfunction(L, PbGuarded<NextType>);
    return 1;
}

/// (type)
int Fields(lua_State* L) {
    std::vector<Value::List> rows; // Of anything but a type's name, none.
    if (const PbType* type = lua_type(L, 1) == LUA_TSTRING ? TypeAt(L, 1) : nullptr)
        for (const PbField& field : type->fields)
            // Among aliases, only the name that decoding gives is listed.
            if (type->kind != PbType::Kind::Enum || type->NameOf(field.number) == &field)
                rows.push_back(DescribeField(*type, field));
    return PushIterator(L, std::move(rows));
}

/// A number as a field or value number: cut towards zero and to 32 bits, as a C cast does; what 64 bits do not hold,
/// NaN among it, has no low bits: 0.
std::int32_t NumberAt(lua_State* L, int index) {
    const double number = lua_tonumber(L, index);
    if (!(number > -0x1p63 && number < 0x1p63))
        return 0;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::int64_t>(number)));
}

/// The field of a message, or the value of an enumeration, with the number or name at `index`. A text that reads as
/// a number counts as one.
const PbField* FieldAt(lua_State* L, const PbType& type, int index) {
    if (lua_isnumber(L, index)) {
        const std::int32_t number = NumberAt(L, index);
        return type.kind == PbType::Kind::Enum ? type.NameOf(number) : type.Find(number);
    }
    const std::string_view name = TextAt(L, index);
    return type.kind == PbType::Kind::Enum ? type.ValueNamed(name) : type.Find(name);
}

/// (type, name or number)
int Field(lua_State* L) {
    const PbType* type = TypeAt(L, 1);
    const PbField* field = type ? FieldAt(L, *type, 2) : nullptr;
    return field ? PushRow(L, DescribeField(*type, *field)) : 0;
}

/// (type, name or number) -> the number or name of that value of an enumeration, or field of a message. A name that is
/// none but reads as a number gives that number.
int Enum(lua_State* L) {
    const PbType* type = TypeAt(L, 1);
    if (!type)
        return 0;
    if (lua_type(L, 2) == LUA_TNUMBER) {
        const std::int32_t number = NumberAt(L, 2);
        const PbField* value = type->kind == PbType::Kind::Enum ? type->NameOf(number) : type->Find(number);
        return value ? PushResults(L, value->name) : 0;
    }
    const std::string_view name = TextAt(L, 2);
    if (const PbField* value = type->kind == PbType::Kind::Enum ? type->ValueNamed(name) : type->Find(name))
        return PushResults(L, value->number);
    if (!lua_isnumber(L, 2))
        return 0;
    lua_pushnumber(L, lua_tonumber(L, 2));
    return 1;
}

/// (field type name, wire type name, type name or format letter) -> the other, and the number of the type or wire type
int TypeFormat(lua_State* L) {
    const std::string_view key = TextAt(L, 1);
    const auto push = [L](std::string_view text, int number) {
        lua_pushlstring(L, text.data(), text.size());
        lua_pushinteger(L, number);
        return 2;
    };
    if (key.size() == 1) {
        for (int i = 0; i < std::ssize(TYPE_LETTERS); ++i)
            if (key[0] == TYPE_LETTERS[i].second)
                return push(TYPE_LETTERS[i].first, i + 1);
        return push("!", -1);
    }
    for (int i = 0; i < std::ssize(WIRE_LETTERS); ++i)
        if (key == WIRE_LETTERS[i].first)
            return push(std::string_view(&WIRE_LETTERS[i].second, 1), i);
    // A field type gives its letter and the wire type that carries it; a message reads as bytes.
    constexpr int WIRE_TYPES[] = {1, 5, 0, 0, 0, 1, 5, 0, 2, 6, 11, 2, 0, 0, 5, 1, 0, 0};
    for (int i = 0; i < std::ssize(TYPE_LETTERS); ++i)
        if (key == TYPE_LETTERS[i].first)
            return i + 1 == PbField::MESSAGE ? push("!", WIRE_TYPES[i])
                                             : push(std::string_view(&TYPE_LETTERS[i].second, 1), WIRE_TYPES[i]);
    if (PbState::Schema()->Find(key))
        return push("message", pbwire::LENGTH);
    return push("!", PbField::MESSAGE);
}

/// Gives the value of `key` in one of the state's tables and, to set it, puts argument 2 in its place.
int Exchange(lua_State* L, int table, int key, bool isSet, int expectedKind, std::string_view expected) {
    if (isSet && !lua_isnil(L, 2) && lua_type(L, 2) != expectedKind)
        ThrowPbMismatch(L, 2, expected);
    PbState::PushTables(L);
    lua_rawgeti(L, -1, table);
    lua_pushvalue(L, key);
    lua_rawget(L, -2);
    if (isSet) {
        lua_pushvalue(L, key);
        lua_pushvalue(L, 2);
        lua_rawset(L, -4);
    }
    return 1;
}

/// Pushes the full name of the message or enumeration at `index`; an error when no such type is loaded.
int PushTypeName(lua_State* L, int index) {
    const PbType* type = PbState::Schema()->Find(TextAt(L, index));
    if (!type)
        ThrowPbArgument(L, index, "type not found");
    lua_pushlstring(L, type->fullName.data(), type->fullName.size());
    return lua_gettop(L);
}

/// (type[, function or nil])
int Hook(lua_State* L) {
    const bool isSet = lua_gettop(L) >= 2;
    return Exchange(L, DECODE_HOOKS, PushTypeName(L, 1), isSet, LUA_TFUNCTION, "function");
}

int EncodeHook(lua_State* L) {
    const bool isSet = lua_gettop(L) >= 2;
    return Exchange(L, ENCODE_HOOKS, PushTypeName(L, 1), isSet, LUA_TFUNCTION, "function");
}

/// (type or "*map" or "*array"[, table or nil]) -> the table that was there. Setting anything but a table clears it,
/// so that the next call makes a fresh one.
int Defaults(lua_State* L) {
    const bool isSet = lua_gettop(L) >= 2;
    const std::string_view name = TextAt(L, 1);
    const bool isMeta = name.size() >= 2 && name[0] == '*' && (name[1] == 'a' || name[1] == 'm');
    int key = 1;
    if (isMeta) {
        lua_pushstring(L, name[1] == 'a' ? "*array" : "*map");
        key = lua_gettop(L);
    } else if (name.starts_with('*')) {
        ThrowPbArgument(L, 1, "type not found"); // Only "*map" and "*array" name tables of defaults.
    } else {
        key = PushTypeName(L, 1);
    }
    PbState::PushTables(L);
    lua_rawgeti(L, -1, DEFAULTS);
    const int defaults = lua_gettop(L);
    if (isSet) {
        lua_pushvalue(L, key);
        lua_rawget(L, defaults);
        lua_pushvalue(L, key);
        if (lua_istable(L, 2))
            lua_pushvalue(L, 2);
        else
            lua_pushnil(L);
        lua_rawset(L, defaults);
        return 1;
    }
    if (isMeta) {
        lua_pushvalue(L, key);
        lua_rawget(L, defaults);
        if (lua_istable(L, -1))
            return 1;
        lua_newtable(L); // Made when asked for: decoded arrays and maps get it from then on.
        lua_pushvalue(L, -1);
        lua_setfield(L, -2, "__index");
        lua_pushvalue(L, key);
        lua_pushvalue(L, -2);
        lua_rawset(L, defaults);
        return 1;
    }
    const auto schema = PbState::Schema();
    PbDecoder(L, *schema, {}).PushDefaults(*schema->Find(name));
    return 1;
}

/// (name)
int Option(lua_State* L) {
    const char* name = lua_tostring(L, 1);
    if (!name)
        ThrowPbMismatch(L, 1, "string");
    if (!PbState::SetOption(name))
        ThrowPbArgument(L, 1, fmt::format("invalid option '{}'", name));
    return 0;
}

/// ([state or nil]) -> the state that was current
int State(lua_State* L) {
    const bool isSet = lua_gettop(L) >= 1;
    PbState::PushCurrent(L);
    if (isSet)
        PbState::Install(L, 1);
    return 1;
}

} // namespace

int OpenPbModule(lua_State* L) {
    PbState::Open(L);
    PushModule(L, "pb",
               {{"load", PbGuarded<Load>},
                {"loadfile", PbGuarded<LoadFile>},
                {"clear", PbGuarded<Clear>},
                {"encode", PbGuarded<Encode>},
                {"decode", PbGuarded<Decode>},
                {"pack", PbGuarded<Pack>},
                {"unpack", PbGuarded<Unpack>},
                {"types", PbGuarded<Types>},
                {"type", PbGuarded<TypeInfo>},
                {"fields", PbGuarded<Fields>},
                {"field", PbGuarded<Field>},
                {"typefmt", PbGuarded<TypeFormat>},
                {"enum", PbGuarded<Enum>},
                {"defaults", PbGuarded<Defaults>},
                {"hook", PbGuarded<Hook>},
                {"encode_hook", PbGuarded<EncodeHook>},
                {"option", PbGuarded<Option>},
                {"state", PbGuarded<State>}});
    AddPbParts(L); // Hex texts, the wire helpers of generated code and the sub-modules.
    return 1;
}

} // namespace qx
