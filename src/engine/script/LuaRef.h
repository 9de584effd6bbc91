#pragma once

#include "engine/script/LuaCodec.h"

#include <functional>

namespace qx {

/// Keeps any Lua value alive, by reference. Use it on the main thread; it may be copied and dropped on any.
class LuaRef {
public:
    LuaRef() = default; ///< Nil.
    LuaRef(lua_State* L, int index);

    template <class T>
    static LuaRef From(const T& value) {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        PushResults(L, value);
        return {L, -1};
    }

    /// The value as a T; throws an ArgumentError when it is none.
    template <class T>
    T As() const {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        Push(L);
        return CodecOf<T>::Get(L, -1);
    }

    explicit operator bool() const { return m_Anchor != nullptr; }
    int Kind() const; ///< LUA_TNIL, LUA_TNUMBER and so on.
    void Push(lua_State* L) const;

    /// A Value carries what it has no kind for, such as a function, as a reference.
    Value ToValue() const;
    static LuaRef HeldBy(const Value& value);

    class Anchor;

private:
    std::shared_ptr<Anchor> m_Anchor;
};

/// A script function; calling an empty one is an error.
class LuaFunction : public LuaRef {
public:
    using LuaRef::LuaRef;

    /// Protected: an error of the script comes back as a ScriptError. The call may drop this very reference.
    template <class Result = void, class... Args>
    Result Call(const Args&... args) const {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        Push(L);
        (PushResults(L, args), ...);
        LuaState::Call(L, sizeof...(Args), std::is_void_v<Result> ? 0 : 1);
        if constexpr (!std::is_void_v<Result>)
            return CodecOf<Result>::Get(L, -1);
    }
};

/// A script table, read and written in place without its metamethods.
class LuaTable : public LuaRef {
public:
    using LuaRef::LuaRef;

    static LuaTable New();

    int Length() const;

    /// By text key or by 1-based position.
    template <class T = LuaRef, class Key>
    T Get(const Key& key) const {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        PushTable(L);
        PushResults(L, key);
        lua_rawget(L, -2);
        return CodecOf<T>::Get(L, -1);
    }

    template <class Key, class T>
    void Set(const Key& key, const T& value) const {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        PushTable(L);
        PushResults(L, key);
        PushResults(L, value);
        lua_rawset(L, -3);
    }

private:
    void PushTable(lua_State* L) const;
};

template <>
struct LuaCodec<LuaRef> {
    static Fit Match(lua_State*, int) { return Fit::Loose; }
    static LuaRef Get(lua_State* L, int index) { return {L, index}; }
    static void Push(lua_State* L, const LuaRef& value) { value.Push(L); }
};

/// Takes values of one kind, and nil.
template <class T, int KIND>
struct LuaKindCodec : LuaCodec<LuaRef> {
    static Fit Match(lua_State* L, int index) {
        return IsNil(L, index) ? Fit::Loose : codec::ExactIf(lua_type(L, index) == KIND);
    }
    static T Get(lua_State* L, int index) {
        if (Match(L, index) == Fit::None)
            ThrowMismatch(L, index, lua_typename(L, KIND));
        return {L, index};
    }
};

template <>
struct LuaCodec<LuaFunction> : LuaKindCodec<LuaFunction, LUA_TFUNCTION> {};
template <>
struct LuaCodec<LuaTable> : LuaKindCodec<LuaTable, LUA_TTABLE> {};

/// Pushes a Lua function that runs a native one.
void PushNativeCallback(lua_State* L, std::function<int(lua_State*)> callback);

/// A script function becomes a callback and nil an empty one. Call a copy of a stored callback if it may replace
/// itself.
template <class Result, class... Args>
struct LuaCodec<std::function<Result(Args...)>> {
    using Callback = std::function<Result(Args...)>;

    struct FromScript {
        LuaFunction function;
        Result operator()(Args... args) const { return function.template Call<Result>(args...); }
    };

    static constexpr bool CAN_CALL_SCRIPT =
        (LuaPushable<Args> && ...) && (std::is_void_v<Result> || LuaReadable<Result>);

    static Fit Match(lua_State* L, int index) { return LuaCodec<LuaFunction>::Match(L, index); }

    static Callback Get(lua_State* L, int index) requires CAN_CALL_SCRIPT {
        LuaFunction function = LuaCodec<LuaFunction>::Get(L, index);
        return function ? Callback(FromScript{std::move(function)}) : nullptr;
    }

    static void Push(lua_State* L, const Callback& callback) {
        if constexpr (CAN_CALL_SCRIPT)
            if (const FromScript* script = callback.template target<FromScript>())
                return script->function.Push(L);
        if constexpr (std::is_void_v<Result> && (LuaReadable<Args> && ...))
            if (callback)
                return PushNativeCallback(L, [callback](lua_State* caller) {
                    CallNative(caller, callback, std::index_sequence_for<Args...>());
                    return 0;
                });
        lua_pushnil(L);
    }

private:
    template <std::size_t... I>
    static void CallNative([[maybe_unused]] lua_State* L, const Callback& callback, std::index_sequence<I...>) {
        [&](auto&&... args) { callback(static_cast<Args&&>(args)...); }(CodecOf<Args>::Get(L, I + 1)...);
    }
};

} // namespace qx
