#pragma once

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Type.h"
#include "engine/core/Value.h"

#include <cstring>
#include <optional>
#include <utility>

namespace qx {

template <class T, template <class...> class Template>
inline constexpr bool IS_INSTANCE_OF = false;
template <class... Args, template <class...> class Template>
inline constexpr bool IS_INSTANCE_OF<Template<Args...>, Template> = true;

/// A std::map or std::unordered_map, or a vector of pairs, which keeps its order.
template <class T>
concept MapLike = requires(T map) {
    map.begin()->first;
    map.begin()->second;
};

/// The one mapper between C++ values and Value trees, for JSON, scene data and templates alike. A record maps to a
/// dictionary of the members that its QX_CLASS stores, those of its bases first, in the order of registration.
///
/// Reading is strict about kinds and throws a FormatError that names the member. It allows only: a whole number for a
/// float or a text, a name for an enumeration, and null for anything but a number, a boolean or a by-value record.
class Mapper {
public:
    enum class UnknownMembers { Skip, Refuse };

    template <class T>
    static Value Write(const T& source);

    /// Members that the value lacks keep what `target` holds.
    template <class T>
    static void Read(const Value& value, T& target);

    template <class T>
    static T Read(const Value& value) {
        T target{};
        Read(value, target);
        return target;
    }

    /// For a member that may be left out: `ReadOr(settings["port"], 443)`.
    template <class T>
    static T ReadOr(const Value& value, T fallback) {
        if (!value.IsNull())
            Read(value, fallback);
        return fallback;
    }

    /// By the object's run-time class.
    static Value WriteMembers(const Object& object);
    static void ReadMembers(const Value& value, Object& object, UnknownMembers unknown = UnknownMembers::Skip);

private:
    static Value WriteRecord(const Type& type, const void* self);
    static void ReadRecord(const Type& type, void* self, const Value& value, UnknownMembers unknown);
    static Value WriteFloats(const FloatLayout& layout, const void* floats);
    static void ReadFloats(const FloatLayout& layout, void* floats, const Value& value);
    static std::int64_t ReadEnumerator(const Type* type, const Value& value);
    static EngineObject* ReadReference(const Type& type, const Value& value);
};

template <class T>
Value Mapper::Write(const T& source) {
    if constexpr (IS_INSTANCE_OF<T, Handle>) {
        return Handle<EngineObject>(source.Get());
    } else if constexpr (IS_INSTANCE_OF<T, std::optional> || IS_INSTANCE_OF<T, std::shared_ptr>) {
        return source ? Write(*source) : Value();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int64_t>(source);
    } else if constexpr (FloatTuple<T>) {
        return WriteFloats(FLOAT_LAYOUT<T>, &source);
    } else if constexpr (std::derived_from<T, Object>) {
        return WriteMembers(source);
    } else if constexpr (std::is_convertible_v<T, Value>) {
        return source;
    } else if constexpr (MapLike<T>) {
        Value::Dict members;
        for (const auto& [key, item] : source)
            members.emplace_back(key, Write(item));
        return members;
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        Value::List items;
        for (const typename T::value_type& item : source)
            items.push_back(Write(item));
        return items;
    } else {
        return WriteRecord(TypeOf<T>(), &source);
    }
}

template <class T>
void Mapper::Read(const Value& value, T& target) {
    if constexpr (std::same_as<T, Value>) {
        target = value;
    } else if constexpr (std::same_as<T, bool>) {
        target = value.AsBool();
    } else if constexpr (std::integral<T>) {
        if (!std::in_range<T>(value.AsInteger()))
            throw FormatError("{} is out of range", value.AsInteger());
        target = static_cast<T>(value.AsInteger());
    } else if constexpr (std::floating_point<T>) {
        target = static_cast<T>(value.AsNumber());
    } else if constexpr (std::is_enum_v<T>) {
        target = static_cast<T>(ReadEnumerator(TYPE_SLOT<T>, value));
    } else if constexpr (std::same_as<T, std::string>) {
        target = value.IsNull() || value.IsInteger() ? value.ToText() : value.AsText();
    } else if constexpr (FloatTuple<T>) {
        ReadFloats(FLOAT_LAYOUT<T>, &target, value);
    } else if constexpr (IS_INSTANCE_OF<T, Handle>) {
        using Target = std::remove_pointer_t<decltype(target.Get())>;
        target = static_cast<Target*>(ReadReference(TypeOf<Target>(), value));
    } else if constexpr (IS_INSTANCE_OF<T, std::optional>) {
        target.reset();
        if (!value.IsNull())
            Read(value, target.emplace());
    } else if constexpr (IS_INSTANCE_OF<T, std::shared_ptr>) {
        target = value.IsNull() ? nullptr : std::make_shared<typename T::element_type>();
        if (target)
            Read(value, *target);
    } else if constexpr (MapLike<T>) {
        target.clear();
        if (!value.IsNull())
            for (const auto& [key, item] : value.AsDict())
                target.insert(target.end(), {key, Read<typename T::value_type::second_type>(item)});
    } else if constexpr (IS_INSTANCE_OF<T, std::vector>) {
        target.clear();
        if (!value.IsNull())
            for (const Value& item : value.AsList())
                target.push_back(Read<typename T::value_type>(item));
    } else if constexpr (std::derived_from<T, Object>) {
        ReadMembers(value, target);
    } else {
        ReadRecord(TypeOf<T>(), &target, value, UnknownMembers::Skip);
    }
}

} // namespace qx
