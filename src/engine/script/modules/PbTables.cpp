/*
 * Converts between Lua tables and protobuf messages through reflection, without generated classes.
 * Fill walks the fields of the message type, not the keys of the table, so keys that name no field
 * are ignored; it goes through FillField and Store, which calls Fill again for a nested message.
 * Copy goes the other way, and recurses through PushValue. The helpers take or leave their value
 * on top of the Lua stack, so each push needs its pop before the next field.
 */
#include "engine/script/modules/PbTables.h"

#include "engine/script/LuaCodec.h"

#include <charconv>

namespace qx {
namespace {

using Field = pb::FieldDescriptor;
using pb::Reflection;

constexpr int MAX_DEPTH = 100; ///< As the parser's.

// Called anew at each level of nesting, because the outer levels still hold their tables and
// values on the same stack.
void ReserveStack(lua_State* L) {
    if (!lua_checkstack(L, LUA_MINSTACK))
        throw Error("the script's stack is full");
}

/// Also from a text such as "12", "#-12" or "#0xC".
template <class Integer>
Integer IntegerOnTop(lua_State* L) {
    // Asks for the exact type, since lua_isstring would also hold for a number.
    if (lua_type(L, -1) != LUA_TSTRING)
        return LuaCodec<Integer>::Get(L, -1);
    const std::string_view text = codec::GetText(L, -1);
    // Skips one character if there is a '#', as the bool counts as 0 or 1.
    std::string digits(text.substr(text.starts_with('#')));
    const std::size_t sign = digits.starts_with('-');
    const bool isHex = digits.compare(sign, 2, "0x") == 0;
    // Takes out the "0x" but keeps the sign, because std::from_chars knows no prefix: "#-0x1F"
    // becomes "-1F", read in base 16 as -31.
    digits.erase(sign, isHex ? 2 : 0);
    Integer number{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, isHex ? 16 : 10);
    // Refuses what does not fit the type, and also an empty text or one with something after the
    // digits, such as "12a".
    if (error != std::errc() || end != digits.data() + digits.size())
        throw ArgumentError("'{}' is no integer of that size", text);
    return number;
}

// A number is taken as it is, whether or not the enum has a value for it; only names are looked
// up.
int EnumOnTop(lua_State* L, const pb::EnumDescriptor* type) {
    if (lua_type(L, -1) != LUA_TSTRING)
        return LuaCodec<int>::Get(L, -1);
    const std::string name(codec::GetText(L, -1));
    if (const pb::EnumValueDescriptor* value = type->FindValueByName(name))
        return value->number();
    throw ArgumentError("{} has no value '{}'", type->full_name(), name);
}

/// Sets the field to the value on top of the stack, or appends that.
void Store(lua_State* L, pb::Message& message, const Field* field, int depth) {
    const Reflection* reflection = message.GetReflection();
    // The setter and the adder of a type have the same signature, so one call serves both. The key
    // and value of a map entry are single fields and take the setter.
    const auto store = [&](auto set, auto add, auto value) {
        (reflection->*(field->is_repeated() ? add : set))(&message, field, std::move(value));
    };
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32:
        return store(&Reflection::SetInt32, &Reflection::AddInt32, IntegerOnTop<std::int32_t>(L));
    case Field::CPPTYPE_UINT32:
        return store(&Reflection::SetUInt32, &Reflection::AddUInt32, IntegerOnTop<std::uint32_t>(L));
    case Field::CPPTYPE_INT64:
        return store(&Reflection::SetInt64, &Reflection::AddInt64, IntegerOnTop<std::int64_t>(L));
    case Field::CPPTYPE_UINT64:
        return store(&Reflection::SetUInt64, &Reflection::AddUInt64, IntegerOnTop<std::uint64_t>(L));
    case Field::CPPTYPE_FLOAT:
        return store(&Reflection::SetFloat, &Reflection::AddFloat, LuaCodec<float>::Get(L, -1));
    case Field::CPPTYPE_DOUBLE:
        return store(&Reflection::SetDouble, &Reflection::AddDouble, LuaCodec<double>::Get(L, -1));
    case Field::CPPTYPE_BOOL:
        return store(&Reflection::SetBool, &Reflection::AddBool, LuaCodec<bool>::Get(L, -1));
    case Field::CPPTYPE_ENUM:
        return store(&Reflection::SetEnumValue, &Reflection::AddEnumValue, EnumOnTop(L, field->enum_type()));
    case Field::CPPTYPE_STRING:
        // lua_isnumber also holds for a text such as "12", which therefore takes the same way as a
        // number.
        return store(&Reflection::SetString, &Reflection::AddString,
                     std::string(lua_isnumber(L, -1) ? codec::GetText(L, -1) : AsText(codec::GetBytes(L, -1))));
    case Field::CPPTYPE_MESSAGE:
        // AddMessage and MutableMessage create the nested message before its table is read, so an
        // empty table still makes the field present.
        return PbTables::Fill(L, -1,
                              field->is_repeated() ? *reflection->AddMessage(&message, field)
                                                   : *reflection->MutableMessage(&message, field),
                              depth + 1);
    }
}

/// From the value on top of the stack.
void FillField(lua_State* L, pb::Message& message, const Field* field, int depth) {
    if (!field->is_repeated())
        return Store(L, message, field, depth);
    const int table = TableCodec::Require(L, -1);
    if (field->is_map()) {
        // lua_next needs its key unchanged, and reading a number as text may convert it in place,
        // so the key is stored from a copy. The two pops then take that copy and the value, and
        // leave the key for the next step.
        for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 2)) {
            pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
            // An entry counts as a level of its own, so a message held in a map is two levels
            // deeper than the map's owner.
            Store(L, entry, field->message_type()->map_value(), depth + 1);
            lua_pushvalue(L, -2);
            Store(L, entry, field->message_type()->map_key(), depth + 1);
        }
        return;
    }
    for (int i = 1, count = static_cast<int>(lua_objlen(L, table)); i <= count; ++i) {
        lua_rawgeti(L, table, i);
        Store(L, message, field, depth);
        lua_pop(L, 1);
    }
}

// A number from -2147483648 to 4294967295 is pushed as a Lua number in every form. Beyond that,
// 4294967296 becomes "#4294967296" or "#0x100000000"; IntegerOnTop reads both back.
template <class Integer>
void PushWide(lua_State* L, Integer number, PbTables::Integers form) {
    if (form == PbTables::Integers::AsNumber || std::in_range<int>(number) || std::in_range<unsigned>(number))
        codec::PushWholeNumber(L, {static_cast<std::uint64_t>(number), std::is_signed_v<Integer>});
    else
        PushResults(L,
                    form == PbTables::Integers::AsString ? fmt::format("#{}", number) : fmt::format("#{:#x}", number));
}

} // namespace

// Fields are set in the order of the type's descriptor, so of two members of one oneof the later
// one stays. An error leaves the message with what was stored before it.
void PbTables::Fill(lua_State* L, int table, pb::Message& message, int depth) {
    const pb::Descriptor* type = message.GetDescriptor();
    table = TableCodec::Require(L, table);
    // Also what ends the recursion for a table that contains itself.
    if (depth > MAX_DEPTH)
        throw FormatError("the tables for {} nest too deeply, or hold themselves", type->full_name());
    ReserveStack(L);
    for (int i = 0; i < type->field_count(); ++i) {
        RawGetField(L, table, type->field(i)->name());
        try {
            if (!lua_isnil(L, -1))
                FillField(L, message, type->field(i), depth);
        } catch (const ArgumentError& error) {
            // Adds the field's full name, which the helpers that read a single value do not know.
            throw FormatError("the field {}: {}", type->field(i)->full_name(), error.what());
        }
        lua_pop(L, 1);
    }
}

// Writes into the table on top of the stack, and leaves it there.
void PbTables::Copy(lua_State* L, const pb::Message& message) const {
    const pb::Descriptor* type = message.GetDescriptor();
    const Reflection* reflection = message.GetReflection();
    const bool fillsIn = defaults == Defaults::Use ||
                         (defaults == Defaults::Auto && type->file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3);
    ReserveStack(L);
    for (int i = 0; i < type->field_count(); ++i) {
        const Field* field = type->field(i);
        // For a single field the count is 0 or 1. HasField is false for a proto3 scalar without
        // presence that holds its default, so such a field appears only when defaults are filled
        // in.
        const int count =
            field->is_repeated() ? reflection->FieldSize(message, field) : reflection->HasField(message, field);
        // An absent message or oneof member is never filled in. That covers a proto3 optional
        // field too, as protobuf puts it into a synthetic oneof.
        const bool hasDefault = field->is_repeated() || (!field->message_type() && !field->containing_oneof());
        if (count == 0 && !(fillsIn && hasDefault))
            continue;

        // Names the member that is set under the oneof's own name. An absent member was skipped
        // above, and synthetic oneofs are left out here.
        if (const pb::OneofDescriptor* oneof = field->real_containing_oneof()) {
            PushResults(L, field->name());
            RawSetField(L, -2, oneof->name());
        }
        field->is_repeated() ? lua_newtable(L) : PushValue(L, message, field);
        // Both branches leave a key and a value above the new table, for the one lua_rawset. With
        // no items the table stays empty, which is the default of a repeated field.
        for (int item = 0; field->is_repeated() && item < count; ++item) {
            if (field->is_map()) {
                const pb::Message& entry = reflection->GetRepeatedMessage(message, field, item);
                PushValue(L, entry, field->message_type()->map_key());
                PushValue(L, entry, field->message_type()->map_value());
            } else {
                lua_pushinteger(L, item + 1);
                PushValue(L, message, field, item);
            }
            lua_rawset(L, -3);
        }
        RawSetField(L, -2, field->name());
    }
}

// The index matters only for a repeated field. The getters give an unset single field's default,
// which is how Copy fills those in.
void PbTables::PushValue(lua_State* L, const pb::Message& message, const Field* field, int index) const {
    const Reflection* reflection = message.GetReflection();
    const auto get = [&](auto single, auto repeated) {
        return field->is_repeated() ? (reflection->*repeated)(message, field, index)
                                    : (reflection->*single)(message, field);
    };
    switch (field->cpp_type()) {
    case Field::CPPTYPE_INT32:
        return lua_pushnumber(L, get(&Reflection::GetInt32, &Reflection::GetRepeatedInt32));
    case Field::CPPTYPE_UINT32:
        return lua_pushnumber(L, get(&Reflection::GetUInt32, &Reflection::GetRepeatedUInt32));
    case Field::CPPTYPE_INT64:
        return PushWide(L, get(&Reflection::GetInt64, &Reflection::GetRepeatedInt64), integers);
    case Field::CPPTYPE_UINT64:
        return PushWide(L, get(&Reflection::GetUInt64, &Reflection::GetRepeatedUInt64), integers);
    case Field::CPPTYPE_FLOAT:
        return lua_pushnumber(L, get(&Reflection::GetFloat, &Reflection::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE:
        return lua_pushnumber(L, get(&Reflection::GetDouble, &Reflection::GetRepeatedDouble));
    case Field::CPPTYPE_BOOL:
        return lua_pushboolean(L, get(&Reflection::GetBool, &Reflection::GetRepeatedBool));
    case Field::CPPTYPE_STRING:
        return LuaCodec<std::string>::Push(L, get(&Reflection::GetString, &Reflection::GetRepeatedString));
    case Field::CPPTYPE_ENUM: {
        const int number = get(&Reflection::GetEnumValue, &Reflection::GetRepeatedEnumValue);
        // A number that the enum has no name for is pushed as a number, even when names are asked
        // for.
        const pb::EnumValueDescriptor* value =
            enums == Enums::AsName ? field->enum_type()->FindValueByNumber(number) : nullptr;
        return value ? LuaCodec<std::string>::Push(L, value->name()) : lua_pushinteger(L, number);
    }
    case Field::CPPTYPE_MESSAGE:
        lua_newtable(L);
        return Copy(L, field->is_repeated() ? reflection->GetRepeatedMessage(message, field, index)
                                            : reflection->GetMessage(message, field));
    }
}

} // namespace qx
