// The script module `pb`: protocol buffers as tables.

#include "engine/core/Files.h"
#include "engine/script/Binding.h"
#include "engine/script/Modules.h"
#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbSubModules.h"
#include "engine/script/modules/PbTables.h"

#include <fmt/format.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

namespace qx {
namespace {

Immortal<std::shared_ptr<PbSchema>> s_Schema;
PbTables s_Tables;

/// A script's finaliser may run at any allocation, and load or clear types. So whoever reads the schema holds it, and
/// a change while it is held goes to a copy.
std::shared_ptr<PbSchema> Schema() {
    return *s_Schema;
}

PbSchema& SchemaToChange() {
    if (s_Schema->use_count() > 1)
        *s_Schema = std::make_shared<PbSchema>(**s_Schema);
    return **s_Schema;
}

std::tuple<bool, int> Load(ByteView descriptorSet) {
    SchemaToChange().Load(descriptorSet);
    return {true, static_cast<int>(descriptorSet.size()) + 1};
}

std::tuple<bool, int> LoadFile(const std::string& path) {
    try {
        return Load(Files::Read(path));
    } catch (const FormatError& error) {
        throw FormatError("cannot load '{}': {}", path, error.what());
    }
}

void Clear(std::optional<std::string_view> typeName) {
    if (typeName)
        SchemaToChange().Clear(*typeName);
    else
        *s_Schema = std::make_shared<PbSchema>();
}

/// (type, table)
int Encode(lua_State* L) {
    const auto schema = Schema();
    const auto message = schema->NewMessage(codec::GetText(L, 1));
    PbTables::Fill(L, 2, *message);
    std::string bytes;
    {
        pb::io::StringOutputStream stream(&bytes);
        pb::io::CodedOutputStream output(&stream);
        output.SetSerializationDeterministic(true);
        message->SerializePartialToCodedStream(&output);
    }
    return PushResults(L, bytes);
}

/// (type, bytes[, table to fill])
int Decode(lua_State* L) {
    lua_settop(L, 3);
    const auto schema = Schema();
    const auto message = schema->NewMessage(codec::GetText(L, 1));
    const ByteView bytes = lua_isnil(L, 2) ? ByteView() : codec::GetBytes(L, 2);
    if (!message->ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw FormatError("the {} bytes are no message of the type {}", bytes.size(), message->GetTypeName());
    if (!lua_istable(L, 3))
        lua_newtable(L);
    s_Tables.Copy(L, *message);
    return 1;
}

/// The number of a name, or the name of a number.
Value Enum(std::string_view typeName, const Value& key) {
    const pb::EnumDescriptor* type = Schema()->FindEnum(typeName);
    if (!type)
        return {};
    const auto* value =
        key.IsText() ? type->FindValueByName(key.AsText()) : type->FindValueByNumber(Mapper::Read<int>(key));
    return !value ? Value() : key.IsText() ? Value(value->number()) : Value(value->name());
}

/// The full name, the last part of it, and "message", "map" or "enum".
Value::List DescribeType(std::string_view name) {
    if (const pb::Descriptor* type = Schema()->FindMessage(name))
        return {"." + type->full_name(), type->name(), type->map_key() ? "map" : "message"};
    if (const pb::EnumDescriptor* type = Schema()->FindEnum(name))
        return {"." + type->full_name(), type->name(), "enum"};
    return {};
}

/// The name, the number, the type, the declared default, the label and, for a member of a oneof, its name and number.
Value::List DescribeField(const pb::FieldDescriptor* field) {
    pb::FieldDescriptorProto declared;
    field->CopyTo(&declared);
    Value::List row{field->name(), field->number(),
                    declared.has_type_name() ? declared.type_name() : field->type_name(),
                    declared.has_default_value() ? Value(declared.default_value()) : Value(),
                    field->is_packed()     ? "packed"
                    : field->is_repeated() ? "repeated"
                                           : "optional"};
    if (const pb::OneofDescriptor* oneof = field->real_containing_oneof())
        row.insert(row.end(), {oneof->name(), oneof->index()});
    return row;
}

/// Of an enumeration: the name and the number of each value.
std::vector<Value::List> DescribeFields(std::string_view typeName) {
    std::vector<Value::List> rows;
    if (const pb::Descriptor* message = Schema()->FindMessage(typeName))
        for (int i = 0; i < message->field_count(); ++i)
            rows.push_back(DescribeField(message->field(i)));
    else if (const pb::EnumDescriptor* type = Schema()->FindEnum(typeName))
        for (int i = 0; i < type->value_count(); ++i)
            rows.push_back({type->value(i)->name(), type->value(i)->number()});
    return rows;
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

/// (name)
int TypeInfo(lua_State* L) {
    return PushRow(L, DescribeType(codec::GetText(L, 1)));
}

int Types(lua_State* L) {
    std::vector<Value::List> rows;
    for (const std::string& name : Schema()->TypeNames())
        if (Value::List row = DescribeType(name); !row.empty())
            rows.push_back(std::move(row));
    return PushIterator(L, std::move(rows));
}

/// (type, name or number)
int Field(lua_State* L) {
    const Value key = LuaCodec<Value>::Get(L, 2);
    for (const Value::List& row : DescribeFields(codec::GetText(L, 1)))
        if (row[0] == key || row[1] == key)
            return PushRow(L, row);
    return 0;
}

/// (type)
int Fields(lua_State* L) {
    return PushIterator(L, DescribeFields(codec::GetText(L, 1)));
}

void Option(const std::string& name) {
    static const std::map<std::string, void (*)()> OPTIONS{
        {"enum_as_name", [] { s_Tables.enums = PbTables::Enums::AsName; }},
        {"enum_as_value", [] { s_Tables.enums = PbTables::Enums::AsValue; }},
        {"int64_as_number",
         [] { s_Tables.integers = PbTables::Integers::AsNumber, PbIntegers::form = PbIntegers::Form::Number; }},
        {"int64_as_string",
         [] { s_Tables.integers = PbTables::Integers::AsString, PbIntegers::form = PbIntegers::Form::Text; }},
        {"int64_as_hexstring",
         [] { s_Tables.integers = PbTables::Integers::AsHexString, PbIntegers::form = PbIntegers::Form::HexText; }},
        {"auto_default_values", [] { s_Tables.defaults = PbTables::Defaults::Auto; }},
        {"use_default_values", [] { s_Tables.defaults = PbTables::Defaults::Use; }},
        {"no_default_values", [] { s_Tables.defaults = PbTables::Defaults::None; }}};
    const auto option = OPTIONS.find(name);
    if (option == OPTIONS.end())
        throw ArgumentError("there is no option '{}'", name);
    option->second();
}

template <auto FUNCTION>
constexpr lua_CFunction BOUND = BindingOf<void, FUNCTION>::Describe().guarded;

} // namespace

int OpenPbModule(lua_State* L) {
    pb::SetLogHandler(nullptr); // What it would say on standard error reaches the script as an error.
    Clear(std::nullopt);
    PushModule(L, "pb",
               {{"load", BOUND<Load>},
                {"loadfile", BOUND<LoadFile>},
                {"encode", Guarded<Encode>},
                {"decode", Guarded<Decode>},
                {"enum", BOUND<Enum>},
                {"type", Guarded<TypeInfo>},
                {"types", Guarded<Types>},
                {"field", Guarded<Field>},
                {"fields", Guarded<Fields>},
                {"option", BOUND<Option>},
                {"clear", BOUND<Clear>}});
    AddPbParts(L);
    return 1;
}

} // namespace qx
