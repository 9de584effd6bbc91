/*
 * Converts between Lua stack values and engine values for the codecs that need no template.
 * ReadValue and ReadTable call each other to copy nested data, while classes, boxed objects and
 * 64-bit integers each take their own branch. The Match functions rate a value for overload
 * choice, and the Get functions raise a mismatch through ThrowMismatch. Wide integers pass through
 * two small Lua functions, loaded on first use and shared from then on.
 */
#include "engine/script/LuaCodec.h"

#include "engine/script/ClassTables.h"
#include "engine/script/LuaRef.h"

#include <algorithm>
#include <cmath>

namespace qx {
namespace {

// The outermost table has depth 0, so 100 nested levels are read and the next one throws. Without
// a limit, a table that holds itself would recurse until the C++ stack ran out.
constexpr int MAX_TABLE_DEPTH = 100;

/// Up to here every whole number is a double.
constexpr double LARGEST_EXACT = 9007199254740992.0;

/// The C API knows nothing of LuaJIT's 64-bit integers, so a script makes and recognises them.
struct Integer64Script {
    // Calling a ctype without a value gives a zeroed integer, which PushInteger64 then fills in.
    LuaFunction make = LuaState::LoadText(R"lua(
        local ffi = require "ffi"
        local signed, unsigned = ffi.typeof "int64_t", ffi.typeof "uint64_t"
        return function(is_signed) return is_signed and signed() or unsigned() end)lua",
                                          "=int64")
                           .Call<LuaFunction>();
    // Has three outcomes: true for int64_t, false for uint64_t, and nothing for other values,
    // which arrives in C++ as an empty optional.
    LuaFunction isSigned = LuaState::LoadText(R"lua(
        local ffi = require "ffi"
        local signed, unsigned = ffi.typeof "int64_t", ffi.typeof "uint64_t"
        return function(value)
            if ffi.istype(signed, value) then return true elseif ffi.istype(unsigned, value) then return false end
        end)lua",
                                              "=int64")
                               .Call<LuaFunction>();

    static const Integer64Script& Get() {
        static const Integer64Script script;
        return script;
    }
};

Value ReadValue(lua_State* L, int index, int depth);

Value ReadTable(lua_State* L, int table, int depth) {
    if (depth == MAX_TABLE_DEPTH)
        throw ArgumentError("a table is nested more than {} deep, or holds itself", MAX_TABLE_DEPTH);

    std::size_t count = 0;
    const std::size_t length = lua_objlen(L, table);
    // An empty table has length 0, so it is read as an empty dictionary, not as an empty list.
    bool isList = length > 0;
    // lua_next needs the previous key on top of the stack, so each round pops the value alone.
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1), ++count) {
        // A key that is not a number counts as 0 and so rules out a list.
        const double key = lua_type(L, -2) == LUA_TNUMBER ? lua_tonumber(L, -2) : 0;
        isList = isList && key >= 1 && key <= static_cast<double>(length) && key == std::floor(key);
    }

    // Gaps are allowed while more than half the places are filled. With length 3 and keys 1 and 3,
    // 2 * 2 > 3 holds and the list gets a null in the middle; with length 4 and two keys, 4 > 4
    // fails and the table becomes a dictionary.
    if (isList && count * 2 > length) {
        Value::List items;
        for (int i = 1; i <= static_cast<int>(length); ++i, lua_pop(L, 1)) {
            lua_rawgeti(L, table, i);
            items.push_back(ReadValue(L, lua_gettop(L), depth + 1));
        }
        return items;
    }
    Value::Dict members;
    for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 1)) {
        const int item = lua_gettop(L);
        // The key goes through ReadValue, which reads a number as a number. Asking Lua for its
        // text would change the key on the stack and break the next lua_next.
        members.emplace_back(ReadValue(L, item - 1, depth + 1).ToText(), ReadValue(L, item, depth + 1));
    }
    // lua_next promises no order, so sorting makes the result repeatable. Keys compare as text,
    // which puts "10" before "2".
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return members;
}

// The index must be absolute or otherwise unaffected by pushes, because ReadTable pushes keys and
// items while it still uses it.
Value ReadValue(lua_State* L, int index, int depth) {
    switch (lua_type(L, index)) {
    case LUA_TNONE:
    case LUA_TNIL:
        return {};
    case LUA_TBOOLEAN:
        return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER: {
        const double number = lua_tonumber(L, index);
        // 3.0 becomes the integer 3, while 3.5 stays a double. Infinity and NaN fail the first
        // comparison, so they never reach the integer cast, where they would be undefined
        // behaviour.
        const bool isWhole = std::abs(number) <= LARGEST_EXACT && number == std::floor(number);
        return isWhole ? Value(static_cast<std::int64_t>(number)) : Value(number);
    }
    case LUA_TSTRING:
        return codec::GetText(L, index);
    case LUA_TTABLE:
        // Must come before ReadTable, which would copy a class table member by member.
        if (const Type* type = LuaCodec<Type>::TryGet(L, index))
            return type;
        return ReadTable(L, index, depth);
    case LUA_TLIGHTUSERDATA:
        if (!lua_touserdata(L, index)) // cjson.null
            return {};
        break;
    case LUA_TUSERDATA:
        // A box with an owner passes on that shared ownership; otherwise the object is looked up
        // by its id. Userdata that is no box falls through to the LuaRef below.
        if (const LuaBox* box = LuaBox::At(L, index))
            return box->owned ? Value(box->owned) : Value(Handle<EngineObject>(EngineObject::FromId(box->id)));
        break;
    case LUA_TCDATA:
        if (const auto wide = codec::ToInteger64(L, index)) {
            // An unsigned value above 9223372036854775807 has no signed counterpart, so it is
            // handed over as decimal text.
            const bool fits = wide->isSigned || std::in_range<std::int64_t>(wide->bits);
            return fits ? Value(wide->bits) : Value(std::to_string(wide->bits));
        }
        break;
    }
    // What has no value form, such as a function or a coroutine, is kept as a reference to the Lua
    // value.
    return LuaRef(L, index).ToValue();
}

/// How many of the layout's members the table gives, in order, as numbers.
int ReadFloats(lua_State* L, int index, const FloatLayout& layout, float* floats) {
    if (!lua_istable(L, index))
        return 0;
    for (int i = 0; i < layout.count; ++i) {
        RawGetField(L, index, layout.keys[i]);
        const int kind = lua_type(L, -1);
        if (kind == LUA_TNUMBER)
            floats[i] = static_cast<float>(lua_tonumber(L, -1));
        lua_pop(L, 1);
        // A missing member ends the count, and a member of another type voids it. With three keys,
        // two numbers and then nil give 2, but two numbers and then a text give 0.
        if (kind != LUA_TNUMBER)
            return kind == LUA_TNIL ? i : 0;
    }
    return layout.count;
}

} // namespace

std::string DescribeLuaValue(lua_State* L, int index) {
    if (const LuaBox* box = LuaBox::At(L, index))
        return box->Get() ? box->type->Name() : "destroyed " + box->type->Name();
    if (lua_type(L, index) == LUA_TNUMBER)
        return "number " + Value(lua_tonumber(L, index)).ToText();
    return luaL_typename(L, index);
}

void ThrowMismatch(lua_State* L, int index, std::string_view expected) {
    throw ArgumentError("{}expected {}, got {}", index > 0 ? fmt::format("argument {}: ", index) : "", expected,
                        DescribeLuaValue(L, index));
}

std::optional<codec::Integer64> codec::ToInteger64(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TCDATA)
        return std::nullopt;
    const auto isSigned = Integer64Script::Get().isSigned.Call<std::optional<bool>>(LuaRef(L, index));
    if (!isSigned)
        return std::nullopt;
    Integer64 number{0, *isSigned};
    // For cdata, lua_topointer gives the address of the payload. The bits are copied unchanged, so
    // isSigned must go with them to tell -1 from the largest unsigned value.
    std::memcpy(&number.bits, lua_topointer(L, index), sizeof number.bits);
    return number;
}

void codec::PushInteger64(lua_State* L, Integer64 number) {
    Integer64Script::Get().make.Push(L);
    lua_pushboolean(L, number.isSigned);
    LuaState::Call(L, 1, 1);
    // The cdata was made by the call just above and nothing else refers to it yet, so overwriting
    // its payload changes no other integer.
    std::memcpy(const_cast<void*>(lua_topointer(L, -1)), &number.bits, sizeof number.bits);
}

void codec::PushWholeNumber(lua_State* L, Integer64 number) {
    const bool isNegative = number.isSigned && static_cast<std::int64_t>(number.bits) < 0;
    // Negating the unsigned bits also works for the lowest int64_t, whose magnitude, 2^63, does
    // not fit a signed integer. For -5 this gives 5, and the sign is put back when the number is
    // pushed.
    const std::uint64_t magnitude = isNegative ? -number.bits : number.bits;
    // The shift binds tighter than the comparison, so the limit is 2^53. That value itself still
    // goes out as a plain number, and 2^53 + 1 as a 64-bit integer.
    if (magnitude > std::uint64_t{1} << std::numeric_limits<double>::digits)
        return PushInteger64(L, number);
    lua_pushnumber(L, isNegative ? -static_cast<double>(magnitude) : static_cast<double>(magnitude));
}

Fit codec::MatchText(lua_State* L, int index) {
    const int kind = lua_type(L, index);
    // A missing argument has type LUA_TNONE, which is below LUA_TNIL, so it rates the same as nil.
    return kind == LUA_TSTRING ? Fit::Exact : kind == LUA_TNUMBER || kind <= LUA_TNIL ? Fit::Loose : Fit::None;
}

std::string_view codec::GetText(lua_State* L, int index) {
    std::size_t length = 0;
    // lua_tolstring turns a number into a string in its stack slot, so never call this on a key
    // that lua_next still needs. The view points into Lua's memory and is valid only while that
    // string is alive.
    if (const char* text = lua_tolstring(L, index, &length))
        return {text, length};
    if (!IsNil(L, index))
        ThrowMismatch(L, index, "string");
    return "";
}

Fit codec::MatchBytes(lua_State* L, int index) {
    // A string is only a loose fit here, so an overload that takes text, where it is exact, wins
    // over one that takes bytes.
    return lua_type(L, index) == LUA_TSTRING ? Fit::Loose : LuaCodec<ByteArray>::Match(L, index);
}

ByteView codec::GetBytes(lua_State* L, int index) {
    return lua_type(L, index) == LUA_TSTRING ? AsBytes(GetText(L, index)) : LuaCodec<ByteArray>::Get(L, index).data;
}

void codec::PushBytes(lua_State* L, Bytes bytes) {
    LuaObjects::Push(L, std::make_shared<ByteArray>(std::move(bytes)).get());
}

std::shared_ptr<ByteArray> LuaCodec<std::shared_ptr<ByteArray>>::Get(lua_State* L, int index) {
    if (IsNil(L, index))
        return nullptr;
    if (lua_type(L, index) == LUA_TSTRING)
        return std::make_shared<ByteArray>(ToBytes(codec::GetText(L, index)));
    // The result shares the script's own array, so changes made through either are seen by both;
    // the string case above makes a separate copy.
    return std::static_pointer_cast<ByteArray>(LuaCodec<ByteArray>::Get(L, index).shared_from_this());
}

Fit codec::MatchFloats(lua_State* L, int index, const FloatLayout& layout) {
    // Scratch space for the count alone; a layout may have at most four members.
    float floats[4];
    const int given = ReadFloats(L, index, layout, floats);
    return given == layout.count ? Fit::Exact : given >= layout.required ? Fit::Loose : Fit::None;
}

void codec::GetFloats(lua_State* L, int index, const FloatLayout& layout, void* floats) {
    // Optional members that the table leaves out keep what the caller stored in the buffer, so it
    // has to be initialised beforehand.
    if (ReadFloats(L, index, layout, static_cast<float*>(floats)) < layout.required)
        ThrowMismatch(L, index, layout.name);
}

void codec::PushFloats(lua_State* L, const FloatLayout& layout, const void* floats) {
    lua_createtable(L, 0, layout.count);
    for (int i = 0; i < layout.count; ++i) {
        lua_pushstring(L, layout.keys[i]);
        lua_pushnumber(L, static_cast<const float*>(floats)[i]);
        lua_rawset(L, -3);
    }
    // The base script defines Engine.Vector3 and the others, which serve as the metatables.
    RawGetField(L, LUA_GLOBALSINDEX, "Engine");
    // Whether or not Engine is a table, exactly one value ends up above the new table: the
    // metatable candidate or the failed lookup. The last step uses it or pops it, so a plain table
    // remains if the base script has not run.
    if (lua_istable(L, -1)) {
        RawGetField(L, -1, layout.name);
        lua_remove(L, -2);
    }
    if (lua_istable(L, -1))
        lua_setmetatable(L, -2);
    else
        lua_pop(L, 1);
}

Value LuaCodec<Value>::Get(lua_State* L, int index) {
    // Reading pushes values, which would shift the meaning of a negative index.
    return ReadValue(L, AbsoluteIndex(L, index), 0);
}

void LuaCodec<Value>::Push(lua_State* L, const Value& value) {
    // The order of the tests matters: large integers are caught before the general number case.
    // The limit itself is included there because 2^53 + 1 rounds to 2^53 as a double and would
    // otherwise lose its last digit. Lists and dictionaries come back here for each Value they
    // hold.
    if (value.IsBool())
        lua_pushboolean(L, value.AsBool());
    else if (value.IsInteger() && std::abs(value.AsNumber()) >= LARGEST_EXACT)
        PushResults(L, value.AsInteger());
    else if (value.IsNumber())
        lua_pushnumber(L, value.AsNumber());
    else if (value.IsText())
        PushResults(L, value.AsText());
    else if (value.IsList())
        PushResults(L, value.AsList());
    else if (value.IsDict())
        PushResults(L, value.AsDict());
    else if (const Type* type = value.GetType())
        PushResults(L, *type);
    else if (const LuaRef reference = LuaRef::HeldBy(value))
        reference.Push(L);
    else
        LuaObjects::Push(L, value.GetObject());
}

const Type* LuaCodec<Type>::TryGet(lua_State* L, int index) {
    return ClassTables::TypeAt(L, index);
}

const Type& LuaCodec<Type>::Get(lua_State* L, int index) {
    // TryGet reports a value that is no class as null, which lets ReadValue probe any table; only
    // this function turns that into an error.
    if (const Type* type = TryGet(L, index))
        return *type;
    ThrowMismatch(L, index, "class");
}

void LuaCodec<Type>::Push(lua_State* L, const Type& type) {
    ClassTables::PushClassTable(L, type);
}

} // namespace qx
