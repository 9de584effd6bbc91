#pragma once

#include "engine/script/LuaRef.h"

namespace qx {

[[noreturn]] void ThrowArgumentCount(int given, int least, int most, const std::string& parameters);

/// "(number, string)".
std::string ParameterList(const std::vector<std::string>& kinds);

template <class T>
struct Remaining;

/// How a parameter reads in a message: "number", "string", "Engine.Texture", or "[boolean]" for one that may be left
/// out.
template <class T>
std::string ParameterKind() {
    using P = std::remove_cvref_t<std::remove_pointer_t<std::decay_t<T>>>;
    if constexpr (IS_INSTANCE_OF<P, Remaining>)
        return ParameterKind<typename P::value_type>() + ", ...";
    else if constexpr (IS_INSTANCE_OF<P, std::optional>)
        return "[" + ParameterKind<typename P::value_type>() + "]";
    else if constexpr (IS_INSTANCE_OF<P, Handle> || IS_INSTANCE_OF<P, SoleHandle> || IS_INSTANCE_OF<P, std::shared_ptr>)
        return ParameterKind<typename P::element_type>();
    else if constexpr (std::is_same_v<P, bool>)
        return "boolean";
    else if constexpr (std::is_arithmetic_v<P>)
        return "number";
    else if constexpr (std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>)
        return "string";
    else if constexpr (std::is_same_v<P, ByteView> || std::is_same_v<P, Bytes> || std::is_same_v<P, ByteArray>)
        return "ByteArray";
    else if constexpr (FloatTuple<P>)
        return std::string("Engine.") + FLOAT_LAYOUT<P>.name;
    else if constexpr (std::is_same_v<P, Type>)
        return "class";
    else if constexpr (std::is_same_v<P, LuaFunction> || IS_INSTANCE_OF<P, std::function>)
        return "function";
    else if constexpr (std::is_same_v<P, LuaTable> || ListLike<P> || MapLike<P> || PlainRecord<P>)
        return "table";
    else if constexpr (ReferenceClass<P> || std::is_enum_v<P>)
        return FullName(typeid(P));
    else
        return "any";
}

/// As the last parameter: all further arguments.
template <class T>
struct Remaining : std::vector<T> {};

template <class T>
struct LuaCodec<Remaining<T>> {
    static Fit Match(lua_State*, int) { return Fit::Loose; }
    static Remaining<T> Get(lua_State* L, int index) {
        Remaining<T> arguments;
        for (; index <= lua_gettop(L); ++index)
            arguments.push_back(CodecOf<T>::Get(L, index));
        return arguments;
    }
};

/// The Lua side of one native function: all of it is made at compile time, so a call boxes and looks up nothing.
template <auto FUNCTION, class... Params>
struct Binding {
    static_assert((LuaReadable<Params> && ...), "scripts cannot pass one of these parameter types: see LuaCodec.h");

    static constexpr bool IS_VARIADIC = (IS_INSTANCE_OF<std::decay_t<Params>, Remaining> || ...);
    static constexpr int MOST = IS_VARIADIC ? LUAI_MAXCSTACK : sizeof...(Params);
    static constexpr int LEAST = [] {
        constexpr bool MAY_BE_LEFT_OUT[] = {false, IS_INSTANCE_OF<std::decay_t<Params>, std::optional>...};
        int least = sizeof...(Params) - IS_VARIADIC;
        while (MAY_BE_LEFT_OUT[least])
            --least;
        return least;
    }();

    /// Does not look at what follows the arguments on the stack.
    static int Invoke(lua_State* L) { return InvokeWith(L, std::index_sequence_for<Params...>()); }

    static int Call(lua_State* L) {
        if (const int given = lua_gettop(L); given < LEAST || given > MOST) [[unlikely]]
            ThrowArgumentCount(given, LEAST, MOST, Parameters());
        return Invoke(L);
    }

    /// The count decides first, then the number of arguments that are of exactly the right kind.
    static int Score(lua_State* L) {
        const int given = lua_gettop(L);
        if (given < LEAST || given > MOST)
            return 0;
        int score = given == MOST ? 1000 : 1;
        [[maybe_unused]] int index = 0;
        [[maybe_unused]] const auto add = [&score](Fit fit) { return score += fit == Fit::Exact, fit != Fit::None; };
        return (add(CodecOf<Params>::Match(L, ++index)) && ...) ? score : 0;
    }

    static std::string Parameters() { return ParameterList({ParameterKind<Params>()...}); }

    static constexpr Type::Overload Describe() { return {Call, Guarded<Call>, Score, Parameters}; }

private:
    template <std::size_t... I>
    static int InvokeWith([[maybe_unused]] lua_State* L, std::index_sequence<I...>) {
        // Braces, so that the arguments are read from left to right.
        std::tuple<decltype(CodecOf<Params>::Get(L, 0))...> args{CodecOf<Params>::Get(L, I + 1)...};
        // NOLINTBEGIN(bugprone-use-after-move): each element is moved once.
        if constexpr (std::is_void_v<decltype(std::apply(FUNCTION, std::move(args)))>) {
            std::invoke(FUNCTION, std::get<I>(std::move(args))...);
            return 0;
        } else {
            return PushResults(L, std::invoke(FUNCTION, std::get<I>(std::move(args))...));
        }
        // NOLINTEND(bugprone-use-after-move)
    }
};

namespace binding {

template <class Self, auto FUNCTION, class Result, class... Params>
Binding<FUNCTION, Params...> Deduce(Result (*)(Params...));
template <class Self, auto FUNCTION, class Result, class Owner, class... Params>
Binding<FUNCTION, Self&, Params...> Deduce(Result (Owner::*)(Params...));
template <class Self, auto FUNCTION, class Result, class Owner, class... Params>
Binding<FUNCTION, Self&, Params...> Deduce(Result (Owner::*)(Params...) const);

template <class Lambda, class Result, class... Params>
Result CallLambda(Params... args) {
    return Lambda()(std::forward<Params>(args)...);
}

template <class Lambda, class Result, class... Params>
constexpr auto FunctionOf(Result (Lambda::*)(Params...) const) {
    return &CallLambda<Lambda, Result, Params...>;
}

template <class... Params>
struct Picker {
    template <class Result>
    constexpr auto operator()(Result (*function)(Params...)) const {
        return function;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Params...)) const {
        return method;
    }
    template <class Result, class Owner>
    constexpr auto operator()(Result (Owner::*method)(Params...) const) const {
        return method;
    }
};

} // namespace binding

/// The Binding of a function, or of a method called on a Self.
template <class Self, auto FUNCTION>
using BindingOf = decltype(binding::Deduce<Self, FUNCTION>(FUNCTION));

/// A plain function that does what a lambda without captures does.
template <class Lambda>
inline constexpr auto FUNCTION_OF = binding::FunctionOf(&Lambda::operator());

/// Picks one C++ overload by its parameters: `Pick<int, float>(&Gate::Open)`.
template <class... Params>
inline constexpr binding::Picker<Params...> Pick;

} // namespace qx
