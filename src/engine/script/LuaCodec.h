#pragma once

#include "engine/core/Mapper.h"
#include "engine/core/Sole.h"
#include "engine/script/ByteArray.h"
#include "engine/script/LuaObjects.h"

#include <limits>
#include <tuple>

namespace qx {

/// How well a Lua value suits a parameter; it decides between overloads.
enum class Fit { None, Loose, Exact };

/// How a C++ type crosses the border to Lua. A specialisation offers some of:
///   static Fit Match(lua_State*, int index);  never throws
///   static T Get(lua_State*, int index);      throws an ArgumentError when the value does not fit
///   static void Push(lua_State*, const T&);
template <class T>
struct LuaCodec {};

template <class T>
using CodecOf = LuaCodec<std::decay_t<T>>;

template <class T>
concept LuaReadable = requires(lua_State* L) {
    CodecOf<T>::Get(L, 1);
};
template <class T>
concept LuaPushable = requires(lua_State* L, const std::remove_reference_t<T>& value) {
    CodecOf<T>::Push(L, value);
};

/// A type whose definition has been seen: the traits below are undefined for any other.
template <class T>
concept Complete = requires {
    sizeof(T);
};

/// A class whose instances cross by reference: an Object, or an interface that Objects implement.
template <class T>
concept ReferenceClass = Complete<T> && std::is_polymorphic_v<T>;

/// A std::vector that is not a list of pairs, which crosses as a dictionary.
template <class T>
concept ListLike = IS_INSTANCE_OF<T, std::vector> && !MapLike<T>;

/// A plain struct that crosses as a table of its stored members.
template <class T>
concept PlainRecord =
    std::is_class_v<T> && std::is_aggregate_v<T> && std::is_default_constructible_v<T> && !FloatTuple<T> &&
    !std::is_convertible_v<T, Value>;

/// LuaJIT's type code for 5LL and every other FFI value.
inline constexpr int LUA_TCDATA = 10;

inline bool IsNil(lua_State* L, int index) {
    return lua_type(L, index) <= LUA_TNIL;
}

/// "nil", "string", "qx.ResManager", "destroyed Engine.SceneObject": for messages.
std::string DescribeLuaValue(lua_State* L, int index);

/// A positive index is an argument's position and goes into the message.
[[noreturn]] void ThrowMismatch(lua_State* L, int index, std::string_view expected);

/// The parts of the codecs that need not be templates.
namespace codec {

/// A number, or a text that reads as one.
inline std::optional<double> ToNumber(lua_State* L, int index) {
    int isNumber = 0;
    const double number = lua_tonumberx(L, index, &isNumber);
    return isNumber ? std::optional(number) : std::nullopt;
}

struct Integer64 {
    std::uint64_t bits;
    bool isSigned;
};
std::optional<Integer64> ToInteger64(lua_State* L, int index);
void PushInteger64(lua_State* L, Integer64 number);

/// As a plain number when one holds it exactly.
void PushWholeNumber(lua_State* L, Integer64 number);

Fit MatchText(lua_State* L, int index);
std::string_view GetText(lua_State* L, int index);
Fit MatchBytes(lua_State* L, int index);
ByteView GetBytes(lua_State* L, int index);
void PushBytes(lua_State* L, Bytes bytes);
Fit MatchFloats(lua_State* L, int index, const FloatLayout& layout);
void GetFloats(lua_State* L, int index, const FloatLayout& layout, void* floats);
void PushFloats(lua_State* L, const FloatLayout& layout, const void* floats);

inline Fit ExactIf(bool fits) {
    return fits ? Fit::Exact : Fit::None;
}

} // namespace codec

template <>
struct LuaCodec<bool> {
    static Fit Match(lua_State* L, int index) { return codec::ExactIf(lua_isboolean(L, index)); }
    static bool Get(lua_State* L, int index) {
        if (!lua_isboolean(L, index))
            ThrowMismatch(L, index, "boolean");
        return lua_toboolean(L, index);
    }
    static void Push(lua_State* L, bool value) { lua_pushboolean(L, value); }
};

/// A fraction is cut towards zero; a number out of range does not fit. 64-bit integers are LuaJIT's own. A text that
/// reads as a number is taken as one, as Lua's own functions take it.
template <WholeNumber T>
struct LuaCodec<T> {
    static constexpr bool IS_WIDE = sizeof(T) == 8;
    static constexpr auto LOWEST = static_cast<double>(std::numeric_limits<T>::min());
    static constexpr double BEYOND = static_cast<double>((std::numeric_limits<T>::max() >> 1) + 1) * 2;

    static std::optional<T> TryGet(lua_State* L, int index) {
        if (const auto number = codec::ToNumber(L, index)) [[likely]]
            return *number >= LOWEST && *number < BEYOND ? std::optional(static_cast<T>(*number)) : std::nullopt;
        const auto wide = codec::ToInteger64(L, index);
        const bool fits = wide && (wide->isSigned ? std::in_range<T>(static_cast<std::int64_t>(wide->bits))
                                                  : std::in_range<T>(wide->bits));
        return fits ? std::optional(static_cast<T>(wide->bits)) : std::nullopt;
    }

    /// Among overloads a text is a text, even one that reads as a number.
    static Fit Match(lua_State* L, int index) {
        const int kind = lua_type(L, index);
        const std::optional<T> number = kind == LUA_TSTRING ? std::nullopt : TryGet(L, index);
        if (!number)
            return Fit::None;
        const bool isExact = kind == LUA_TNUMBER
                                 ? !IS_WIDE && static_cast<double>(*number) == lua_tonumber(L, index)
                                 : IS_WIDE && codec::ToInteger64(L, index)->isSigned == std::is_signed_v<T>;
        return isExact ? Fit::Exact : Fit::Loose;
    }

    /// Inline, and with one call into Lua for a plain number: each such call costs about a tenth of a bound call.
    static T Get(lua_State* L, int index) {
        if (const auto number = codec::ToNumber(L, index); number && *number >= LOWEST && *number < BEYOND) [[likely]]
            return static_cast<T>(*number);
        return GetOther(L, index);
    }

    static void Push(lua_State* L, T value) {
        if constexpr (IS_WIDE)
            codec::PushInteger64(L, {static_cast<std::uint64_t>(value), std::is_signed_v<T>});
        else
            lua_pushnumber(L, value);
    }

private:
    /// A 64-bit integer of LuaJIT's, or what does not fit.
    [[gnu::noinline]] static T GetOther(lua_State* L, int index) {
        if (const std::optional<T> number = TryGet(L, index))
            return *number;
        ThrowMismatch(L, index, fmt::format("{}int{}", std::is_signed_v<T> ? "" : "u", sizeof(T) * 8));
    }
};

/// A text that reads as a number is taken as one, as Lua's own functions take it.
template <std::floating_point T>
struct LuaCodec<T> {
    /// Among overloads a text is a text, even one that reads as a number.
    static Fit Match(lua_State* L, int index) { return codec::ExactIf(lua_type(L, index) == LUA_TNUMBER); }
    static T Get(lua_State* L, int index) {
        const auto number = codec::ToNumber(L, index);
        if (!number) [[unlikely]]
            ThrowMismatch(L, index, "number");
        return static_cast<T>(*number);
    }
    static void Push(lua_State* L, T value) { lua_pushnumber(L, value); }
};

template <class T>
requires std::is_enum_v<T>
struct LuaCodec<T> {
    using Number = LuaCodec<std::underlying_type_t<T>>;
    static Fit Match(lua_State* L, int index) { return Number::Match(L, index); }
    static T Get(lua_State* L, int index) { return static_cast<T>(Number::Get(L, index)); }
    static void Push(lua_State* L, T value) { Number::Push(L, static_cast<std::underlying_type_t<T>>(value)); }
};

/// Nil reads as the empty text (take a std::optional to tell them apart), a number as its digits.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view>
struct LuaCodec<T> {
    static Fit Match(lua_State* L, int index) { return codec::MatchText(L, index); }
    static T Get(lua_State* L, int index) { return T(codec::GetText(L, index)); }
    static void Push(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }
};

template <class T>
requires std::same_as<T, const char*> || std::same_as<T, char*>
struct LuaCodec<T> {
    static void Push(lua_State* L, const char* text) { lua_pushstring(L, text); }
};

template <>
struct LuaCodec<std::nullptr_t> {
    static void Push(lua_State* L, std::nullptr_t) { lua_pushnil(L); }
};

template <>
struct LuaCodec<ByteView> {
    static Fit Match(lua_State* L, int index) { return codec::MatchBytes(L, index); }
    static ByteView Get(lua_State* L, int index) { return codec::GetBytes(L, index); }
    static void Push(lua_State* L, ByteView bytes) { codec::PushBytes(L, ToBytes(bytes)); }
};

template <>
struct LuaCodec<Bytes> : LuaCodec<ByteView> {
    static Bytes Get(lua_State* L, int index) { return ToBytes(codec::GetBytes(L, index)); }
};

/// Vectors, colours and rectangles are tables with named members.
template <FloatTuple T>
struct LuaCodec<T> {
    static Fit Match(lua_State* L, int index) { return codec::MatchFloats(L, index, FLOAT_LAYOUT<T>); }
    static T Get(lua_State* L, int index) {
        T value{};
        codec::GetFloats(L, index, FLOAT_LAYOUT<T>, &value);
        return value;
    }
    static void Push(lua_State* L, const T& value) { codec::PushFloats(L, FLOAT_LAYOUT<T>, &value); }
};

/// Tables are copied: a sequence to a list, anything else to a dictionary sorted by key. A whole number is an integer.
template <>
struct LuaCodec<Value> {
    static Fit Match(lua_State*, int) { return Fit::Loose; }
    static Value Get(lua_State* L, int index);
    static void Push(lua_State* L, const Value& value);
};

/// A class table stands for its type.
template <>
struct LuaCodec<Type> {
    static const Type* TryGet(lua_State* L, int index);
    static Fit Match(lua_State* L, int index) { return codec::ExactIf(TryGet(L, index)); }
    static const Type& Get(lua_State* L, int index);
    static void Push(lua_State* L, const Type& type);
};

/// A reference parameter, `self` among them, refuses nil and a destroyed object.
template <ReferenceClass T>
struct LuaCodec<T> {
    static T* TryGet(lua_State* L, int index) {
        const LuaBox* box = LuaBox::At(L, index);
        if constexpr (std::derived_from<T, Object>)
            return box && box->type->IsA(TypeOf<T>()) ? static_cast<T*>(box->Get()) : nullptr;
        else
            return box ? dynamic_cast<T*>(box->Get()) : nullptr;
    }
    static Fit Match(lua_State* L, int index) { return codec::ExactIf(TryGet(L, index)); }
    static T& Get(lua_State* L, int index) {
        T* object = TryGet(L, index);
        if (!object) [[unlikely]]
            ThrowMismatch(L, index, TypeOf<T>().Name());
        return *object;
    }
    static void Push(lua_State* L, const T& object) {
        if (const auto* known = dynamic_cast<const Object*>(&object))
            LuaObjects::Push(L, known);
        else
            lua_pushlightuserdata(L, const_cast<T*>(&object));
    }
};

/// What pointers, handles and optionals share: nil is their null, and so is a destroyed object.
template <class Holder, class T>
struct NullableCodec {
    static bool IsNull(lua_State* L, int index) {
        const LuaBox* box = LuaBox::At(L, index);
        return box ? !box->Get() : IsNil(L, index);
    }
    static Fit Match(lua_State* L, int index) { return IsNull(L, index) ? Fit::Loose : CodecOf<T>::Match(L, index); }
    static void Push(lua_State* L, const Holder& holder) requires LuaPushable<T> {
        if (holder)
            CodecOf<T>::Push(L, *holder);
        else
            lua_pushnil(L);
    }
};

template <class T>
requires ReferenceClass<T> || std::same_as<T, const Type>
struct LuaCodec<T*> : NullableCodec<T*, T> {
    static T* Get(lua_State* L, int index) { return LuaCodec::IsNull(L, index) ? nullptr : &CodecOf<T>::Get(L, index); }
};

template <class T>
struct LuaCodec<Handle<T>> : NullableCodec<Handle<T>, T> {
    static Handle<T> Get(lua_State* L, int index) { return LuaCodec<T*>::Get(L, index); }
};

template <class T>
struct LuaCodec<SoleHandle<T>> : LuaCodec<Handle<T>> {};

template <ReferenceClass T>
struct LuaCodec<std::shared_ptr<T>> : NullableCodec<std::shared_ptr<T>, T> {
    static std::shared_ptr<T> Get(lua_State* L, int index) {
        T* object = LuaCodec<T*>::Get(L, index);
        return object ? std::shared_ptr<T>(LuaBox::At(L, index)->owned, object) : nullptr;
    }
};

/// A Lua string becomes a new array.
template <>
struct LuaCodec<std::shared_ptr<ByteArray>> : NullableCodec<std::shared_ptr<ByteArray>, ByteArray> {
    static Fit Match(lua_State* L, int index) { return IsNil(L, index) ? Fit::Loose : codec::MatchBytes(L, index); }
    static std::shared_ptr<ByteArray> Get(lua_State* L, int index);
};

/// Optional parameters at the end of a list may be left out.
template <class T>
struct LuaCodec<std::optional<T>> : NullableCodec<std::optional<T>, T> {
    static std::optional<T> Get(lua_State* L, int index) requires LuaReadable<T> {
        return IsNil(L, index) ? std::nullopt : std::optional<T>(CodecOf<T>::Get(L, index));
    }
};

struct TableCodec {
    static Fit Match(lua_State* L, int index) { return codec::ExactIf(lua_istable(L, index)); }

    /// The table's absolute index.
    static int Require(lua_State* L, int index) {
        if (!lua_istable(L, index))
            ThrowMismatch(L, index, "table");
        return AbsoluteIndex(L, index);
    }
};

template <ListLike T>
struct LuaCodec<T> : TableCodec {
    using Item = typename T::value_type;

    static T Get(lua_State* L, int index) requires LuaReadable<Item> {
        const int table = Require(L, index);
        T items;
        for (int i = 1, count = static_cast<int>(lua_objlen(L, table)); i <= count; ++i) {
            lua_rawgeti(L, table, i);
            items.push_back(CodecOf<Item>::Get(L, -1));
            lua_pop(L, 1);
        }
        return items;
    }
    static void Push(lua_State* L, const T& items) requires LuaPushable<Item> {
        lua_createtable(L, static_cast<int>(items.size()), 0);
        for (int i = 0; const Item& item : items) {
            CodecOf<Item>::Push(L, item);
            lua_rawseti(L, -2, ++i);
        }
    }
};

template <MapLike T>
struct LuaCodec<T> : TableCodec {
    using Key = typename T::value_type::first_type;
    using Item = typename T::value_type::second_type;

    static T Get(lua_State* L, int index) requires LuaReadable<Key> && LuaReadable<Item> {
        const int table = Require(L, index);
        T map;
        for (lua_pushnil(L); lua_next(L, table); lua_pop(L, 2)) {
            lua_pushvalue(L, -2); // Reading a number as text changes it in place, which would derail lua_next.
            map.insert(map.end(), {CodecOf<Key>::Get(L, -1), CodecOf<Item>::Get(L, -2)});
        }
        return map;
    }
    static void Push(lua_State* L, const T& map) requires LuaPushable<Key> && LuaPushable<Item> {
        lua_createtable(L, 0, static_cast<int>(map.size()));
        for (const auto& [key, item] : map) {
            CodecOf<Key>::Push(L, key);
            CodecOf<Item>::Push(L, item);
            lua_rawset(L, -3);
        }
    }
};

/// A plain struct is copied to and from a table of its stored members; one that is not registered shows as nil.
template <PlainRecord T>
struct LuaCodec<T> : TableCodec {
    static T Get(lua_State* L, int index) { return Mapper::Read<T>(LuaCodec<Value>::Get(L, Require(L, index))); }
    static void Push(lua_State* L, const T& record) {
        LuaCodec<Value>::Push(L, TYPE_SLOT<T> ? Mapper::Write(record) : Value());
    }
};

/// Pushes a function's result, a tuple or a pair as several, and says how many.
template <class T>
int PushResults(lua_State* L, T&& result) {
    using Plain = std::decay_t<T>;
    if constexpr (IS_INSTANCE_OF<Plain, std::tuple> || IS_INSTANCE_OF<Plain, std::pair>) {
        std::apply([L](const auto&... each) { (PushResults(L, each), ...); }, result);
        return std::tuple_size_v<Plain>;
    } else if constexpr (std::same_as<T, Bytes>) {
        codec::PushBytes(L, std::forward<T>(result));
        return 1;
    } else {
        static_assert(LuaPushable<T>, "scripts cannot be given this type: see LuaCodec.h");
        CodecOf<T>::Push(L, result);
        return 1;
    }
}

} // namespace qx
