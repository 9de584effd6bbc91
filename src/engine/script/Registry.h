#pragma once

#include "engine/script/Binding.h"

namespace qx {

/// What every QX_CLASS body is handed as `c`. One line registers one member:
///
///     QX_CLASS(Gate, "qx.Gate", Component) {
///         c.Method<&Gate::Open>("Open");
///         c.Method("Open", [](Gate& self) { self.Open(1); });  // The same name again adds an overload.
///         c.Static<&Gate::Count>("Count");
///         c.Property<&Gate::Width, &Gate::SetWidth>("width");
///         c.Field<&Gate::onPassed>("onPassed");
///         c.Stored<&Gate::m_Label>("m_Label");                 // Scene data and JSON, not scripts.
///     }
///
/// A class is published to scripts under its name once it has a member for them.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(Type& type) : m_Type(type) {}

    // What scripts see. The lambdas must capture nothing; a method's first parameter is `self`.

    template <auto FUNCTION>
    void Static(const char* name) {
        m_Type.AddOverload(name, true, BindingOf<T, FUNCTION>::Describe());
    }
    template <class Lambda>
    void Static(const char* name, Lambda) {
        Static<FUNCTION_OF<Lambda>>(name);
    }

    template <auto METHOD>
    void Method(const char* name) {
        m_Type.AddOverload(name, false, BindingOf<T, METHOD>::Describe());
    }
    template <class Lambda>
    void Method(const char* name, Lambda) {
        Method<FUNCTION_OF<Lambda>>(name);
    }

    /// `X.New(...)`.
    template <class... Params>
    void New() {
        Static<&Construct<Params...>>("New");
    }

    /// Read-only without a setter; static when the getter takes no `self`.
    template <auto GET, auto SET = nullptr>
    void Property(const char* name, bool isField = false) {
        Type::Thunk set = nullptr;
        if constexpr (!std::is_null_pointer_v<decltype(SET)>)
            set = BindingOf<T, SET>::Invoke;
        m_Type.AddProperty(
            {name, BindingOf<T, GET>::MOST == 0, GuardedMember<BindingOf<T, GET>::Invoke>, set, isField});
    }
    template <class Get>
    void Property(const char* name, Get) {
        Property<FUNCTION_OF<Get>>(name);
    }
    template <class Get, class Set>
    void Property(const char* name, Get, Set) {
        Property<FUNCTION_OF<Get>, FUNCTION_OF<Set>>(name);
    }

    /// A data member, static or not.
    template <auto FIELD>
    void Field(const char* name) {
        Property<&Access<FIELD>::Get, &Access<FIELD>::Set>(name, true);
    }
    template <auto FIELD>
    void ReadOnlyField(const char* name) {
        Property<&Access<FIELD>::Get>(name, true);
    }

    /// `object[key]`, for keys that name no member.
    template <class Get, class Set>
    void Indexer(Get, Set) {
        m_Type.getIndexed = BindingOf<T, FUNCTION_OF<Get>>::Invoke;
        m_Type.setIndexed = BindingOf<T, FUNCTION_OF<Set>>::Invoke;
    }

    /// Publishes a class that has no members of its own for scripts, so that they can name it.
    void Publish() { m_Type.isScriptVisible = true; }

    // What scene data, templates, Instantiate and the JSON mapper see.

    template <auto FIELD>
    void Stored(const char* name) {
        Stored<&Access<FIELD>::Get, &Access<FIELD>::Set>(name);
    }

    template <auto GET, auto SET>
    void Stored(const char* name) {
        using Member = std::decay_t<std::invoke_result_t<decltype(GET), T&>>;
        const auto get = [](const void* self) { return Mapper::Write<Member>(std::invoke(GET, Cast(self))); };
        const auto set = [](void* self, const Value& value) {
            Member member = std::invoke(GET, Cast(self));
            Mapper::Read(value, member);
            std::invoke(SET, Cast(self), std::move(member));
        };
        m_Type.stored.push_back({name, get, set});
    }

    // Both at once.

    template <auto FIELD>
    void StoredField(const char* name) {
        Field<FIELD>(name);
        Stored<FIELD>(name);
    }
    template <auto GET, auto SET>
    void StoredProperty(const char* name) {
        Property<GET, SET>(name);
        Stored<GET, SET>(name);
    }

    // The rest.

    /// A component's handler for a text message sent to its scene object. A method without a parameter ignores the
    /// text.
    template <auto METHOD>
    void Message(const char* name) {
        m_Type.messages.push_back({name, [](Object& receiver, [[maybe_unused]] const std::string& text) {
                                       if constexpr (std::is_invocable_v<decltype(METHOD), T&, const std::string&>)
                                           std::invoke(METHOD, static_cast<T&>(receiver), text);
                                       else
                                           std::invoke(METHOD, static_cast<T&>(receiver));
                                   }});
    }

    void Interface() { m_Type.isInterface = true; }

    template <class Implemented>
    void Implements() {
        static_assert(std::derived_from<T, Implemented>);
        m_Type.interfaces.push_back(&TYPE_SLOT<Implemented>);
    }

private:
    template <auto FIELD>
    struct Access {
        using Member = std::remove_cvref_t<decltype(*FIELD)>;
        static const Member& Get() { return *FIELD; }
        static void Set(Member value) { *FIELD = std::move(value); }
    };
    template <auto FIELD>
    requires std::is_member_object_pointer_v<decltype(FIELD)>
    struct Access<FIELD> {
        using Member = std::remove_cvref_t<std::invoke_result_t<decltype(FIELD), T&>>;
        static const Member& Get(T& self) { return self.*FIELD; }
        static void Set(T& self, Member value) { self.*FIELD = std::move(value); }
    };

    template <class... Params>
    static auto Construct(Params... args) {
        if constexpr (std::derived_from<T, EngineObject>)
            return &Make<T>(std::forward<Params>(args)...);
        else
            return std::make_shared<T>(std::forward<Params>(args)...);
    }

    static T& Cast(const void* self) {
        using Root = std::conditional_t<std::derived_from<T, Object>, Object, T>;
        return static_cast<T&>(*static_cast<Root*>(const_cast<void*>(self)));
    }

    Type& m_Type;
};

/// What every QX_ENUM body is handed as `e`.
template <class T>
class EnumBuilder {
public:
    explicit EnumBuilder(Type& type) : m_Type(type) { type.isEnum = true; }

    void Add(const char* name, T value) { m_Type.enumerators.push_back({name, static_cast<std::int64_t>(value)}); }

    /// Gives scripts the table of its numbers.
    void Publish() { m_Type.isScriptVisible = true; }

private:
    Type& m_Type;
};

template <class T, class Base = void>
Type& RegisterType(const char* name) {
    Type& type = Type::Register(name, typeid(T));
    TYPE_SLOT<T> = &type;
    if constexpr (std::derived_from<T, Object>) {
        static_assert(!std::is_void_v<Base> || !std::derived_from<T, EngineObject>, "name the nearest registered base");
        using Parent = std::conditional_t<std::is_void_v<Base>, Object, Base>;
        static_assert(std::derived_from<T, Parent>);
        if constexpr (!std::same_as<T, Object>)
            type.base = &TYPE_SLOT<Parent>;
        type.isInstance = [](const Object* object) { return dynamic_cast<const T*>(object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T> && std::derived_from<T, EngineObject>)
            type.makeEngineObject = []() -> EngineObject& { return Make<T>(); };
        else if constexpr (std::is_default_constructible_v<T>)
            type.makeShared = []() -> std::shared_ptr<Object> { return std::make_shared<T>(); };
    } else {
        static_assert(std::is_void_v<Base>, "only classes derived from Object can name a base");
    }
    return type;
}

} // namespace qx

#define QX_JOIN_NOW(a, b) a##b
#define QX_JOIN(a, b) QX_JOIN_NOW(a, b)

#define QX_DESCRIBE(Builder, builder, T, name, ...)                                                                    \
    template <>                                                                                                        \
    struct Description<T> {                                                                                            \
        static void Describe([[maybe_unused]] Builder<T> builder);                                                     \
    };                                                                                                                 \
    [[maybe_unused]] static const bool QX_JOIN(s_Registered, __COUNTER__) =                                            \
        (Description<T>::Describe(Builder<T>(RegisterType<T __VA_OPT__(, ) __VA_ARGS__>(name))), true);                \
    [[gnu::cold]] void Description<T>::Describe([[maybe_unused]] Builder<T> builder)

/// QX_CLASS(Class, "name for scripts"[, nearest registered base]) { ... }, in namespace qx, in the class's source file.
#define QX_CLASS(...) QX_DESCRIBE(ClassBuilder, c, __VA_ARGS__)

/// QX_ENUM(Enum, "name for scripts") { ... }
#define QX_ENUM(...) QX_DESCRIBE(EnumBuilder, e, __VA_ARGS__)
