/*
 * Holds one value of any kind in a variant and gives checked access to it. The As methods go
 * through Expect, which throws a FormatError on a wrong kind, while GetObject, GetType and Find
 * answer null instead. Dictionaries are plain vectors of pairs, so look-ups are linear and order
 * is kept. An engine object is held by handle and can turn null while the value exists, which is
 * why IsNull asks the handle.
 */
#include "engine/core/Value.h"

#include "engine/core/Error.h"
#include "engine/core/Type.h"

#include <cmath>
#include <utility>

namespace qx {

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(float number) : m_Data(number) {}
Value::Value(double number) : m_Data(number) {}
Value::Value(const char* text) : m_Data(std::string(text)) {}
Value::Value(std::string_view text) : m_Data(std::string(text)) {}
Value::Value(std::string text) : m_Data(std::move(text)) {}
Value::Value(List items) : m_Data(std::move(items)) {}
Value::Value(Dict members) : m_Data(std::move(members)) {}
Value::Value(Handle<EngineObject> object) : m_Data(object) {}

// A null pointer leaves the value in its default null state, so IsNull need not look into shared
// pointers.
Value::Value(std::shared_ptr<Object> object) {
    if (object)
        m_Data = std::move(object);
}

Value::Value(const Type* type) {
    if (type)
        m_Data = type;
}

Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

// Kinds must match as well: the integer 1 differs from the fraction 1.0. Dictionaries are equal
// only with their members in the same order, and shared objects only when they are the same
// object.
bool Value::operator==(const Value& other) const {
    return m_Data == other.m_Data;
}

bool Value::IsNull() const {
    const auto* handle = std::get_if<Handle<EngineObject>>(&m_Data);
    return handle ? !*handle : std::holds_alternative<std::monostate>(m_Data);
}

template <class T>
const T& Value::Expect(std::string_view expected) const {
    if (const T* held = std::get_if<T>(&m_Data))
        return *held;
    ThrowExpected(expected);
}

bool Value::AsBool() const {
    return Expect<bool>("a boolean");
}

// Does not convert: a fraction such as 2.0 throws too.
std::int64_t Value::AsInteger() const {
    return Expect<std::int64_t>("a whole number");
}

// Takes all three number kinds. Integers beyond 2^53 may be rounded.
double Value::AsNumber() const {
    if (IsInteger())
        return static_cast<double>(AsInteger());
    return IsSingle() ? std::get<float>(m_Data) : Expect<double>("a number");
}

const std::string& Value::AsText() const {
    return Expect<std::string>("a text");
}

const Value::List& Value::AsList() const {
    return Expect<List>("a list");
}

const Value::Dict& Value::AsDict() const {
    return Expect<Dict>("a dictionary");
}

Value::List& Value::AsList() {
    // as_const selects the const overload; without it this method would call itself. Casting const
    // away is allowed because this object is not const.
    return const_cast<List&>(std::as_const(*this).AsList());
}

Value::Dict& Value::AsDict() {
    return const_cast<Dict&>(std::as_const(*this).AsDict());
}

Object* Value::GetObject() const {
    if (const auto* handle = std::get_if<Handle<EngineObject>>(&m_Data))
        return handle->Get();
    const auto* shared = std::get_if<std::shared_ptr<Object>>(&m_Data);
    return shared ? shared->get() : nullptr;
}

const Type* Value::GetType() const {
    const auto* type = std::get_if<const Type*>(&m_Data);
    return type ? *type : nullptr;
}

const Value* Value::Find(std::string_view key) const {
    // Searches from the back so that the later of two equal keys counts: with a = 1 and then a =
    // 2, "a" finds 2.
    if (const Dict* members = std::get_if<Dict>(&m_Data))
        for (auto member = members->rbegin(); member != members->rend(); ++member)
            if (member->first == key)
                return &member->second;
    return nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value missing;
    const Value* member = Find(key);
    return member ? *member : missing;
}

// A destroyed engine object counts as null and becomes a dictionary too. Any other kind ends in
// AsDict, which throws and leaves the value as it was. Appending may move the members, so pointers
// from Find do not outlast it.
void Value::Set(std::string_view key, Value value) {
    if (IsNull())
        m_Data = Dict();
    if (const Value* member = Find(key))
        *const_cast<Value*>(member) = std::move(value);
    else
        AsDict().emplace_back(key, std::move(value));
}

void Value::VisitAll(const std::function<void(Value&)>& visit) {
    // The kind is tested after this call, so a container that `visit` puts here is walked as well.
    // `visit` may replace the value it is given, but must not resize the list or dictionary that
    // holds it.
    visit(*this);
    if (IsList())
        for (Value& item : AsList())
            item.VisitAll(visit);
    else if (IsDict())
        for (auto& [name, member] : AsDict())
            member.VisitAll(visit);
}

std::string Value::ToText() const {
    if (IsText())
        return AsText();
    if (IsBool())
        return AsBool() ? "True" : "False";
    if (IsInteger())
        return std::to_string(AsInteger());
    if (IsNumber()) {
        const double number = AsNumber();
        if (!std::isfinite(number))
            return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
        // A float is formatted as a float: 0.1f gives "0.1", where its double would give
        // "0.10000000149011612".
        return IsSingle() ? fmt::format("{}", static_cast<float>(number)) : fmt::format("{}", number);
    }
    if (const auto* object = dynamic_cast<const EngineObject*>(GetObject()))
        return fmt::format("{} ({})", object->Name(), object->GetType().Name());
    if (const Object* object = GetObject())
        return object->GetType().Name();
    if (const Type* type = GetType())
        return type->Name();
    return IsNull() ? "" : "table";
}

std::string Value::KindName() const {
    if (const Object* object = GetObject())
        return "a " + object->GetType().Name();
    // Indexed by the variant's alternatives, in their order. The entries for shared objects and
    // handles read "null" because a live object has returned above.
    static constexpr const char* NAMES[] = {"null",       "a boolean", "a whole number", "a fraction",
                                            "a fraction", "a text",    "a list",         "a dictionary",
                                            "null",       "null",      "a class"};
    return NAMES[m_Data.index()];
}

void Value::ThrowExpected(std::string_view expected) const {
    throw FormatError("expected {}, got {}", expected, KindName());
}

} // namespace qx
