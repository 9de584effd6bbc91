/*
 * Keeps the table of registered types and answers look-ups by script name, by C++ type and by
 * member. Register fills it before main() starts, and later look-ups in the two main indexes take
 * no lock because they no longer change. Member searches climb the base chain, while Implements
 * and Lineage follow interfaces too. Object::GetType falls back to the closest registered type and
 * remembers it in the one part that needs the mutex.
 */
#include "engine/core/Type.h"

#include "engine/core/Error.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace qx {
namespace {

struct Registry {
    std::vector<const Type*> byName;
    std::unordered_map<std::type_index, const Type*> byNative;

    std::mutex mutex; ///< Guards `nearest`, the only part that changes after start-up.
    std::unordered_map<std::type_index, const Type*> nearest;

    // The first place whose name is not less than `name`: where the type stands if it is
    // registered, else where it must go to keep `byName` sorted.
    auto Position(std::string_view name) {
        return std::lower_bound(byName.begin(), byName.end(), name,
                                [](const Type* type, std::string_view key) { return type->Name() < key; });
    }
};

// Built on the first call, since files register in no particular order and a plain global might
// not be constructed yet.
Registry& GetRegistry() {
    static Immortal<Registry> registry;
    return *registry;
}

// The most derived class comes first, so its member hides one of the same name in a base.
// Interfaces are not searched.
template <class Member>
const Member* FindMember(const Type* type, std::vector<Member> Type::*members, std::string_view name) {
    for (; type; type = type->Base())
        for (const Member& member : type->*members)
            if (member.name == name)
                return &member;
    return nullptr;
}

} // namespace

Type& Type::Register(std::string name, const std::type_info& native) {
    if (Find(name) || Find(native))
        throw Error("the class '{}' is registered twice", name);
    Registry& registry = GetRegistry();
    // This empties `name`, so the insertion below asks the new type for it.
    auto* type = new Type(std::move(name), native);
    registry.byName.insert(registry.Position(type->Name()), type);
    registry.byNative.emplace(native, type);
    return *type;
}

const std::vector<const Type*>& Type::All() {
    return GetRegistry().byName;
}

const Type* Type::Find(std::string_view name) {
    const auto found = GetRegistry().Position(name);
    return found != All().end() && (*found)->Name() == name ? *found : nullptr;
}

const Type* Type::Find(const std::type_info& native) {
    const auto& types = GetRegistry().byNative;
    const auto found = types.find(native);
    return found != types.end() ? found->second : nullptr;
}

std::string_view Type::ShortName() const {
    // "qx.Utility.Text" gives "Text". Without a dot, rfind returns npos and npos + 1 wraps to 0,
    // which keeps the whole name.
    return std::string_view(m_Name).substr(m_Name.rfind('.') + 1);
}

std::string_view Type::Namespace() const {
    const std::size_t dot = m_Name.rfind('.');
    return std::string_view(m_Name).substr(0, dot == std::string::npos ? 0 : dot);
}

// Follows the interfaces of interfaces and of base classes. A type does not implement itself, and
// a slot that is still null, its interface being unregistered, is skipped.
bool Type::Implements(const Type& interface) const {
    for (const Type* type = this; type; type = type->Base())
        for (const Type* const* slot : type->interfaces)
            if (*slot == &interface || (*slot && (*slot)->Implements(interface)))
                return true;
    return false;
}

std::vector<const Type*> Type::Lineage() const {
    std::vector<const Type*> lineage;
    const auto add = [&lineage](const auto& self, const Type& type) -> void {
        if (const Type* base = type.Base())
            self(self, *base);
        for (const Type* const* slot : type.interfaces)
            if (*slot)
                self(self, **slot);
        // A type reached by two ways keeps its first place: if D derives from B and both implement
        // I, the result is I, B, D.
        if (std::ranges::find(lineage, &type) == lineage.end())
            lineage.push_back(&type);
    };
    add(add, *this);
    return lineage;
}

const Type::StoredMember* Type::FindStored(std::string_view name) const {
    return FindMember(this, &Type::stored, name);
}

const Type::Message* Type::FindMessage(std::string_view name) const {
    return FindMember(this, &Type::messages, name);
}

const Type::Enumerator* Type::FindEnumerator(std::string_view name) const {
    return FindMember(this, &Type::enumerators, name);
}

std::string Type::NoEnumerator(std::string_view name) const {
    std::string known;
    for (std::size_t i = 0; i < enumerators.size(); ++i)
        known.append(i == 0 ? "" : i + 1 == enumerators.size() ? " or " : ", ").append(enumerators[i].name);
    return fmt::format("{} has no value '{}': it has {}", Name(), name, known);
}

std::string Type::EnumeratorName(std::int64_t value) const {
    for (const Enumerator& enumerator : enumerators)
        if (enumerator.value == value)
            return enumerator.name;
    // Reached for combined flags as well as unknown values: with enumerators 1 and 2, the value 3
    // gives "3".
    return std::to_string(value);
}

void Type::AddOverload(const char* name, bool isStatic, Overload overload) {
    isScriptVisible = true;
    // A static and an instance function of the same name stay separate entries, each with its own
    // overloads.
    for (Function& function : functions)
        if (function.name == name && function.isStatic == isStatic)
            return function.overloads.push_back(overload);
    functions.push_back({name, isStatic, {overload}});
}

void Type::AddProperty(Property property) {
    isScriptVisible = true;
    properties.push_back(std::move(property));
}

const Type& Object::GetType() const {
    if (const Type* type = Type::Find(typeid(*this)))
        return *type;

    Registry& registry = GetRegistry();
    const std::lock_guard lock(registry.mutex);
    // A failed search leaves this entry null, so the next call searches again and throws again.
    const Type*& nearest = registry.nearest[typeid(*this)];
    if (!nearest)
        for (const Type* type : registry.byName)
            if (type->isInstance && type->isInstance(this) && (!nearest || type->IsA(*nearest)))
                nearest = type;
    if (!nearest)
        ThrowUnregistered(typeid(*this));
    return *nearest;
}

std::string FullName(const std::type_info& native) {
    if (const Type* type = Type::Find(native))
        return type->Name();
    // The demangler allocates with malloc, hence std::free. It returns null on failure, and the
    // raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(native.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : native.name();
    for (std::size_t at; (at = name.find("::")) != std::string::npos;)
        name.replace(at, 2, ".");
    return name;
}

void ThrowUnregistered(const std::type_info& native) {
    throw Error("'{}' is not in the class registry: give it a QX_CLASS or QX_ENUM", FullName(native));
}

} // namespace qx
