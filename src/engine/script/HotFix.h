#pragma once

#include "engine/core/RaisedFlag.h"
#include "engine/script/LuaRef.h"

#include <atomic>

namespace qx {

/// The hot-fix station: scripts patch native methods through it. See docs/scripting.md for the flags.
class HotFix {
public:
    /// When a patch's script function runs. Scripts pass these numbers.
    enum Flag : int {
        OFF = 0,         ///< Never: the patch is taken off.
        AFTER = 1,       ///< After the method's body, whose result is returned.
        BEFORE = 2,      ///< Before the body.
        INSTEAD = 4,     ///< In place of the body, giving the result; the only flag a routine honours.
        AFTER_BASE = 8,  ///< In place of an overriding method's body, after the base's.
        BEFORE_BASE = 16 ///< In place of an overriding method's body, before the base's.
    };

    /// `method` is a bare name for all its overloads, or "Name#2" for the second in the order of their parameter
    /// lists: fewer parameters first, then by the text of their types. Flag 0 takes the patch off.
    static void Set(const std::string& className, const std::string& method, int flag,
                    const std::optional<LuaFunction>& function);
};

/// The hook at the top of one method.
class HookSite {
public:
    struct Info {
        const std::type_info* owner;
        const char* method;
        const char* parameters; ///< The names that the hook lists, as one text.
        const char* function;   ///< Names the method that holds the hook, with the types of its parameters.
    };

    /// Every hook of the program.
    static const std::vector<HookSite*>& All();
    /// The hooks of the method of that class or, when it has none, of its nearest base that has. They are in the order
    /// that numbers the overloads from 1, by their parameter lists, so only a change of signature moves a number.
    static std::vector<HookSite*> Overloads(const std::string& className, const std::string& method);
    const Info& Describe() const { return m_Info; }

    /// The qualified name of the method that holds the hook, such as "qx::Gate::Open".
    std::string FunctionName() const;
    /// The types of that method's parameters, as written there, with a template's arguments put in: {"int",
    /// "const std::string&"}.
    std::vector<std::string> ParameterTypes() const;
    /// The types with the names that the hook gives them: "int times, const std::string& at". The 64-bit integers
    /// read std::int64_t and std::uint64_t on every platform.
    std::string Parameters() const;

    struct Patch {
        HotFix::Flag flag;
        LuaFunction function;
        LuaRef result; ///< Keeps alive whatever a returned reference points into.
        bool isRunning = false;
    };

    /// Something to call, without the weight of a std::function.
    template <class Result>
    struct Body {
        Body(std::nullptr_t) {}
        template <class Lambda>
        Body(const Lambda& lambda)
            : closure(&lambda), call([](const void* it) -> Result { return (*static_cast<const Lambda*>(it))(); }) {}

        const void* closure = nullptr;
        Result (*call)(const void*) = nullptr;
    };

    bool Register(Info info);

    /// Whether this call of the method is to go through Run.
    bool Intercepts() { return m_Armed.load(std::memory_order_relaxed) && InterceptsArmed(); }

    /// Runs the script function and the method's body as the flag says. `body` calls the method again, whose hook
    /// then lets it through.
    template <class Result, class... Args>
    [[gnu::cold, gnu::noinline]] Result Run(Body<Result> body, Body<Result> base, const Args&... args) {
        const std::shared_ptr<Patch> patch = *m_Patch;
        const auto script = [&] { CallScript(*patch, args...); };
        if (patch->flag == HotFix::AFTER)
            return Then<Result>([&]() -> Result { return CallBody(body); }, script);
        if (patch->flag == HotFix::AFTER_BASE && base.call)
            base.call(base.closure);
        script();
        if (patch->flag == HotFix::BEFORE)
            return CallBody(body);
        if (patch->flag == HotFix::BEFORE_BASE && base.call)
            base.call(base.closure);
        return ResultOf<Result>(*patch);
    }

    /// For a routine, which honours only flag 4: says whether the script function ran in its place.
    template <class... Args>
    [[gnu::cold, gnu::noinline]] bool RunInstead(const Args&... args) {
        const std::shared_ptr<Patch> patch = *m_Patch;
        if (patch->flag == HotFix::INSTEAD)
            CallScript(*patch, args...);
        return patch->flag == HotFix::INSTEAD;
    }

private:
    friend class HotFix;

    bool InterceptsArmed();
    static void Call(lua_State* L, Patch& patch, int argumentCount);
    [[noreturn]] void ThrowBadResult(std::string_view why) const;

    template <class T>
    static void PushArgument(lua_State* L, const T& argument) {
        if constexpr (LuaPushable<T>)
            CodecOf<T>::Push(L, argument);
        else if constexpr (std::is_convertible_v<T, const void*>)
            lua_pushlightuserdata(L, const_cast<void*>(static_cast<const void*>(argument)));
        else
            lua_pushnil(L);
    }

    template <class... Args>
    static void CallScript(Patch& patch, const Args&... args) {
        lua_State* L = LuaState::Main();
        const LuaStackGuard guard(L);
        patch.function.Push(L);
        (PushArgument(L, args), ...);
        Call(L, patch, sizeof...(Args));
    }

    template <class Result>
    Result CallBody(Body<Result> body) {
        const RaisedFlag letThrough(m_LetsThrough);
        return body.call(body.closure);
    }

    template <class Result>
    static Result Then(const auto& first, const auto& second) {
        if constexpr (std::is_void_v<Result>) {
            first();
            second();
        } else {
            Result result = first();
            second();
            return result;
        }
    }

    template <class Result>
    Result ResultOf(const Patch& patch) {
        if constexpr (std::is_void_v<Result>) {
            return;
        } else if constexpr (!LuaReadable<Result>) {
            ThrowBadResult("scripts cannot make a value of its type");
        } else {
            using Read = decltype(CodecOf<Result>::Get(nullptr, 0));
            try {
                if constexpr (std::is_reference_v<Result> && !std::is_reference_v<Read>) {
                    if (!m_Kept)
                        m_Kept = new Read();
                    return *static_cast<Read*>(m_Kept) = patch.result.As<Read>();
                } else {
                    return patch.result.As<Result>();
                }
            } catch (const ArgumentError& error) {
                ThrowBadResult(error.what());
            }
        }
    }

    std::atomic<bool> m_Armed = false;
    bool m_LetsThrough = false;
    std::shared_ptr<Patch>* m_Patch = nullptr; ///< Never freed: hooks still run while statics are destroyed.
    void* m_Kept = nullptr; ///< What a patched method that returns a reference refers to. Never freed either.
    Info m_Info{};
};

/// One site for each hook, known to the station before main() starts although the hook stands inside a function.
template <class Tag>
struct Hook {
    static inline constinit HookSite s_Site;
    static inline const bool s_Registered = s_Site.Register(Tag::Describe());

    static bool Intercepts() { return static_cast<void>(&s_Registered), s_Site.Intercepts(); }
};

} // namespace qx

#define QX_HOOK_TAG(Class, Method, ...)                                                                                \
    struct QxHook {                                                                                                    \
        static ::qx::HookSite::Info Describe() {                                                                       \
            return {&typeid(Class), #Method, #__VA_ARGS__, __PRETTY_FUNCTION__};                                       \
        }                                                                                                              \
    }
#define QX_HOOK_BODY(Class, Method, ...) [&]() -> decltype(auto) { return Class::Method(__VA_ARGS__); }
#define QX_HOOK_RUN(Class, Method, ...)                                                                                \
    QX_HOOK_TAG(Class, Method, __VA_ARGS__);                                                                           \
    if (::qx::Hook<QxHook>::Intercepts()) [[unlikely]]                                                                 \
    return ::qx::Hook<QxHook>::s_Site.template Run<decltype(Class::Method(__VA_ARGS__))>

/// The first line of a method: QX_HOOK(Class, Method, every parameter in order). Parameters must be copyable.
#define QX_HOOK(Class, Method, ...)                                                                                    \
    QX_HOOK_RUN(Class, Method, __VA_ARGS__)                                                                            \
    (QX_HOOK_BODY(Class, Method, __VA_ARGS__), nullptr, this __VA_OPT__(, ) __VA_ARGS__)

/// The same for a static method.
#define QX_HOOK_STATIC(Class, Method, ...)                                                                             \
    QX_HOOK_RUN(Class, Method, __VA_ARGS__)                                                                            \
    (QX_HOOK_BODY(Class, Method, __VA_ARGS__), nullptr __VA_OPT__(, ) __VA_ARGS__)

/// The same for a method that overrides one with a body, which the flags 8 and 16 run.
#define QX_HOOK_OVERRIDE(Class, Base, Method, ...)                                                                     \
    QX_HOOK_RUN(Class, Method, __VA_ARGS__)                                                                            \
    (QX_HOOK_BODY(Class, Method, __VA_ARGS__), QX_HOOK_BODY(Base, Method, __VA_ARGS__), this __VA_OPT__(, ) __VA_ARGS__)

/// The same for a routine: QX_HOOK_ROUTINE(Class, Method, this unless it is static, every parameter).
#define QX_HOOK_ROUTINE(Class, Method, ...)                                                                            \
    QX_HOOK_TAG(Class, Method, __VA_ARGS__);                                                                           \
    if (::qx::Hook<QxHook>::Intercepts() && ::qx::Hook<QxHook>::s_Site.RunInstead(__VA_ARGS__)) [[unlikely]]           \
    co_return
