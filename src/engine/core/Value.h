#pragma once

#include "engine/core/EngineObject.h"
#include "engine/core/FixedText.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qx {

/// An integer type that holds a number: not bool, a flag, nor char, a character.
template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

/// Any value: a JSON tree, an argument of any kind, or a script table copied at the border.
class Value {
public:
    using List = std::vector<Value>;
    using Dict = std::vector<std::pair<std::string, Value>>; ///< Keeps its order; of two equal keys the later counts.

    Value();
    Value(std::nullptr_t);
    Value(std::same_as<bool> auto flag) : m_Data(flag) {}
    Value(WholeNumber auto number) : m_Data(static_cast<std::int64_t>(number)) {}
    Value(float number);
    Value(double number);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(FixedText text) : Value(static_cast<const char*>(text)) {}
    Value(List items);
    Value(Dict members);
    Value(std::shared_ptr<Object> object);
    Value(Handle<EngineObject> object);
    Value(const Type* type);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    bool IsNull() const; ///< A destroyed engine object is null too.
    bool IsBool() const { return std::holds_alternative<bool>(m_Data); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(m_Data); }
    bool IsSingle() const { return std::holds_alternative<float>(m_Data); }
    bool IsNumber() const { return IsInteger() || IsSingle() || std::holds_alternative<double>(m_Data); }
    bool IsText() const { return std::holds_alternative<std::string>(m_Data); }
    bool IsList() const { return std::holds_alternative<List>(m_Data); }
    bool IsDict() const { return std::holds_alternative<Dict>(m_Data); }

    /// Each throws a FormatError for a value of another kind.
    bool AsBool() const;
    std::int64_t AsInteger() const;
    double AsNumber() const;
    const std::string& AsText() const;
    const List& AsList() const;
    const Dict& AsDict() const;
    List& AsList();
    Dict& AsDict();

    /// Null for a value of another kind.
    Object* GetObject() const;
    const Type* GetType() const;

    /// The member of a dictionary; null when there is none or this is no dictionary.
    const Value* Find(std::string_view key) const;

    /// The same, with a null value standing in for a missing member, so that look-ups chain.
    const Value& operator[](std::string_view key) const;

    /// Replaces or appends a member of a dictionary; a null value becomes one first.
    void Set(std::string_view key, Value value);

    /// Calls `visit` on every value of the tree, containers before what they hold after the visit.
    void VisitAll(const std::function<void(Value&)>& visit);

    /// The standard text form: empty for null, True and False, the shortest digits that read back as the number.
    std::string ToText() const;

    /// "null", "a number", "a list" and so on, for messages.
    std::string KindName() const;
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    bool operator==(const Value& other) const;

private:
    template <class T>
    const T& Expect(std::string_view expected) const;

    std::variant<std::monostate, bool, std::int64_t, float, double, std::string, List, Dict, std::shared_ptr<Object>,
                 Handle<EngineObject>, const Type*>
        m_Data;
};

} // namespace qx
