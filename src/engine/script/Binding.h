#pragma once

#include "engine/script/LuaRef.h"

namespace qx {

[[noreturn]] void ThrowArgumentCount(int given, int least, int most);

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
            ThrowArgumentCount(given, LEAST, MOST);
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

    static constexpr Type::Overload Describe() { return {Call, Guarded<Call>, Score}; }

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
