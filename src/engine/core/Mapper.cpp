/*
 * Moves registered records, small float values, enumerators and object references between memory
 * and Value trees, on behalf of the templates in Mapper.h. Writing goes by the type: it gathers
 * the stored members, bases first, into a dictionary. Reading goes by the value: it looks up each
 * name it finds and hands the item to that member's setter.
 */
#include "engine/core/Mapper.h"

namespace qx {
namespace {

/// Stops a record that holds itself, directly or through others.
class NestingGuard {
public:
    explicit NestingGuard(const Type& type) {
        // The check comes before the increment because a constructor that throws gets no
        // destructor call, so the count must still be untouched. With 100 guards alive, the next
        // one throws.
        if (s_Depth == MAX_DEPTH)
            throw FormatError("a {} holds records nested more than {} deep, or itself", type.Name(), MAX_DEPTH);
        ++s_Depth;
    }
    ~NestingGuard() { --s_Depth; }

private:
    static constexpr int MAX_DEPTH = 100;
    static inline thread_local int s_Depth = 0;
};

void AppendMembers(const Type& type, const void* self, Value::Dict& members) {
    if (const Type* base = type.Base())
        AppendMembers(*base, self, members);
    for (const Type::StoredMember& member : type.stored)
        members.emplace_back(member.name, member.get(self));
}

} // namespace

Value Mapper::WriteMembers(const Object& object) {
    return WriteRecord(object.GetType(), &object);
}

void Mapper::ReadMembers(const Value& value, Object& object, UnknownMembers unknown) {
    ReadRecord(object.GetType(), &object, value, unknown);
}

Value Mapper::WriteRecord(const Type& type, const void* self) {
    const NestingGuard guard(type);
    Value::Dict members;
    AppendMembers(type, self, members);
    return members;
}

void Mapper::ReadRecord(const Type& type, void* self, const Value& value, UnknownMembers unknown) {
    // Only names present in the value are visited, which is why absent members keep what the
    // record held.
    for (const auto& [name, item] : value.AsDict()) {
        const Type::StoredMember* member = type.FindStored(name);
        if (!member && unknown == UnknownMembers::Refuse)
            throw FormatError("{} has no stored member '{}'", type.Name(), name);
        try {
            if (member)
                member->set(self, item);
        } catch (const Error& error) {
            // Each level of nesting puts its own type and member in front, so the final message
            // reads as a path, like "Outer.inner: Inner.count: 300 is out of range".
            throw FormatError("{}.{}: {}", type.Name(), name, error.what());
        }
    }
}

Value Mapper::WriteFloats(const FloatLayout& layout, const void* floats) {
    Value::Dict members;
    for (int i = 0; i < layout.count; ++i)
        members.emplace_back(layout.keys[i], static_cast<const float*>(floats)[i]);
    return members;
}

void Mapper::ReadFloats(const FloatLayout& layout, void* floats, const Value& value) {
    // A list may hold from `required` to `count` numbers: [1, 2] sets x and y of a Vector3 and
    // leaves its z alone.
    if (value.IsList() ? std::ssize(value.AsList()) < layout.required || std::ssize(value.AsList()) > layout.count
                       : !value.IsDict())
        value.ThrowExpected(fmt::format("the {} numbers of a {}", layout.count, layout.name));
    for (int i = 0; i < (value.IsList() ? std::ssize(value.AsList()) : layout.count); ++i)
        if (const Value* number = value.IsList() ? &value.AsList()[i] : value.Find(layout.keys[i]))
            Read(*number, static_cast<float*>(floats)[i]);
}

std::int64_t Mapper::ReadEnumerator(const Type* type, const Value& value) {
    if (!value.IsText() || !type)
        return Read<std::int32_t>(value);
    if (const Type::Enumerator* enumerator = type->FindEnumerator(value.AsText()))
        return enumerator->value;
    throw FormatError(type->NoEnumerator(value.AsText()));
}

EngineObject* Mapper::ReadReference(const Type& type, const Value& value) {
    if (value.IsNull())
        return nullptr;
    // Read casts the result statically to the handle's target type, so the object has to pass As
    // here first.
    auto* object = dynamic_cast<EngineObject*>(value.GetObject());
    if (EngineObject* wanted = object ? object->As(type) : nullptr)
        return wanted;
    value.ThrowExpected("a reference to a " + type.Name());
}

} // namespace qx
