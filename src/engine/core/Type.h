#pragma once

#include "engine/core/EngineObject.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

struct lua_State;

namespace qx {

class Value;

/// One class, interface, record or enumeration of the registry. QX_CLASS and QX_ENUM (engine/script/Registry.h) fill it
/// in before main() starts; after that it is read-only.
class Type {
public:
    /// Reads its arguments from the Lua stack and leaves its results there. It reports failure by throwing.
    using Thunk = int (*)(lua_State*);

    struct Overload {
        Thunk thunk;
        Thunk guarded;               ///< The same as a lua_CFunction: exceptions become Lua errors.
        int (*fit)(lua_State*);      ///< How well the arguments on the stack fit: 0 not at all, higher is better.
        std::string (*parameters)(); ///< What it takes, for messages: "(Engine.Vector3, [number])".
    };

    struct Function {
        std::string name;
        bool isStatic;
        std::vector<Overload> overloads;
    };

    struct Property {
        std::string name;
        bool isStatic;
        Thunk get;            ///< Takes (self, name) and is guarded: its errors are Lua errors that name the member.
        Thunk set;            ///< Null when read-only.
        bool isField = false; ///< A data member, which no method of its class stands behind.
    };

    /// A member of scene data and of JSON. `self` is the Object* of an Object, else the record's address.
    struct StoredMember {
        std::string name;
        Value (*get)(const void* self);
        void (*set)(void* self, const Value& value);
    };

    struct Message {
        std::string name;
        void (*deliver)(Object& receiver, const std::string& text);
    };

    struct Enumerator {
        std::string name;
        std::int64_t value;
    };

    /// Adds a type to the registry. The name is the one scripts use, such as "qx.Utility.Text".
    static Type& Register(std::string name, const std::type_info& native);
    static const std::vector<const Type*>& All(); ///< Sorted by name.
    static const Type* Find(std::string_view name);
    static const Type* Find(const std::type_info& native);

    const std::string& Name() const { return m_Name; }
    const std::type_info& Native() const { return m_Native; }
    std::string_view ShortName() const; ///< Without the namespace.
    std::string_view Namespace() const;
    const Type* Base() const { return base ? *base : nullptr; }

    /// Whether this is `other` or derives from it. Interfaces do not count: see Implements.
    bool IsA(const Type& other) const {
        for (const Type* type = this; type; type = type->Base())
            if (type == &other)
                return true;
        return false;
    }
    bool Implements(const Type& interface) const;

    /// This type, its bases and the interfaces they implement, from the root down and each after its interfaces: the
    /// order in which a member replaces one of the same name.
    std::vector<const Type*> Lineage() const;

    /// These look through the base classes too.
    const StoredMember* FindStored(std::string_view name) const;
    const Message* FindMessage(std::string_view name) const;

    const Enumerator* FindEnumerator(std::string_view name) const;

    /// The name of an enumeration's value, or its decimal text when it has none.
    std::string EnumeratorName(std::int64_t value) const;

    /// "an enumeration has no value 'x': it has A, B or C", for errors.
    std::string NoEnumerator(std::string_view name) const;

    void AddOverload(const char* name, bool isStatic, Overload overload);
    void AddProperty(Property property);

    // Bases are named through their TYPE_SLOT, since files register in no particular order.
    const Type* const* base = nullptr;
    std::vector<const Type* const*> interfaces;
    bool isInterface = false;
    bool isEnum = false;
    bool isScriptVisible = false;

    bool (*isInstance)(const Object*) = nullptr;
    std::shared_ptr<Object> (*makeShared)() = nullptr; ///< For a plain Object with a default constructor.
    EngineObject& (*makeEngineObject)() = nullptr;     ///< For an EngineObject with one.

    std::vector<Function> functions;
    std::vector<Property> properties;
    Thunk getIndexed = nullptr; ///< For keys that name no member: (self, key).
    Thunk setIndexed = nullptr; ///< (self, key, value).
    std::vector<StoredMember> stored;
    std::vector<Message> messages;
    std::vector<Enumerator> enumerators;

private:
    Type(std::string name, const std::type_info& native) : m_Name(std::move(name)), m_Native(native) {}

    std::string m_Name;
    const std::type_info& m_Native;
};

/// A type's name in the registry; for one that is not in it, its C++ name with dots for "::".
std::string FullName(const std::type_info& native);

/// The registered type of T; null when T is not registered.
template <class T>
inline constinit const Type* TYPE_SLOT = nullptr;

[[noreturn]] void ThrowUnregistered(const std::type_info& native);

template <class T>
const Type& TypeOf() {
    if (!TYPE_SLOT<std::remove_cv_t<T>>) [[unlikely]]
        ThrowUnregistered(typeid(T));
    return *TYPE_SLOT<std::remove_cv_t<T>>;
}

template <class Enum>
std::string EnumName(Enum value) {
    return TypeOf<Enum>().EnumeratorName(static_cast<std::int64_t>(value));
}

} // namespace qx
