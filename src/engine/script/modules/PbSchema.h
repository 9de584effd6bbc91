#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct lua_State;

namespace qx {

struct PbType;

/// A field of a message, or a value of an enumeration (which uses only the name and the number).
struct PbField {
    /// As descriptor.proto numbers them; NONE only until linking finds what the type name names.
    enum Kind : std::uint8_t {
        NONE,
        DOUBLE,
        FLOAT,
        INT64,
        UINT64,
        INT32,
        FIXED64,
        FIXED32,
        BOOL,
        STRING,
        GROUP,
        MESSAGE,
        BYTES,
        UINT32,
        ENUM,
        SFIXED32,
        SFIXED64,
        SINT32,
        SINT64
    };
    enum class Label : std::uint8_t { Optional, Required, Repeated };

    std::string name;
    int nameIndex = 0; ///< The index of the name in PbNames.
    std::int32_t number = 0;
    Kind kind = NONE;
    Label label = Label::Optional;
    bool isPacked = false;   ///< Written packed; either form is read.
    bool hasPresence = true; ///< False for a proto3 scalar, which is not written when it holds its default.
    int oneof = -1;          ///< Index into the message's oneofs.
    std::string typeName;    ///< The type of a message or enum field, with the leading dot once linked.
    std::string scope;       ///< Where a relative type name is looked up: the full name of the declaring message.
    std::string extendee;    ///< The message an extension extends, as declared.
    std::optional<std::string> declaredDefault;
    /// Whether the field has a default for pb.defaults, the filling of decoded tables and pb.unpack: in proto3 every
    /// scalar has its zero, in proto2 only a declared default that reads as the field's type.
    bool hasDefault = false;
    bool isProto3 = false;

    const PbType* type = nullptr;  ///< The type of a linked message or enum field; null while it is not loaded.
    std::uint64_t defaultBits = 0; ///< An integer, bool or enum default as 64 bits.
    int defaultNameIndex = 0;      ///< The name of an enum default declared by name, which an alias keeps; 0 for none.
    double defaultNumber = 0;      ///< A float or double default.
    std::string defaultText;       ///< A string or bytes default.

    bool IsRepeated() const { return label == Label::Repeated; }
    bool IsComposite() const { return kind == MESSAGE || kind == GROUP; }
    /// A scalar that is not a string: it can be packed.
    bool IsPackable() const { return kind != NONE && kind != STRING && kind != BYTES && !IsComposite(); }
    /// Declared with neither a type nor a type name: its values can be neither read nor written.
    bool IsUntyped() const { return kind == NONE && typeName.empty(); }
    bool IsUsable() const { return kind != NONE && (type || (kind != MESSAGE && kind != GROUP && kind != ENUM)); }
    /// Whether it is an enumeration that was cleared: its values are read as numbers, and only an array's are written.
    bool IsBareEnum() const { return kind == ENUM && !type; }
    /// Whether its values are read: a usable field, or a bare enumeration's.
    bool IsReadable() const { return IsUsable() || IsBareEnum(); }
    /// Whether its values are written: a usable field's, and an array's whose type was cleared (of a message, each
    /// item is written empty).
    bool IsWritable() const { return IsUsable() || (IsRepeated() && (IsBareEnum() || (kind == MESSAGE && !type))); }
    /// The wire type of its value, as Tag writes it: varint 0, fixed64 1, length 2, group 3, fixed32 5.
    std::uint32_t WireType() const;
    static const char* KindName(Kind kind);
    /// "int32", "bytes", ... or the type's full name.
    std::string TypeText() const;
};

/// A message, map entry or enumeration.
struct PbType {
    enum class Kind : std::uint8_t { Message, Map, Enum };

    std::string fullName; ///< With the leading dot.
    int nameIndex = 0;    ///< The index of the full name in PbNames.
    Kind kind = Kind::Message;
    bool isProto3 = false;
    std::vector<PbField> declared;   ///< As the file has them.
    std::vector<PbField> fields;     ///< Declared ones and extensions, by number; values of an enumeration.
    std::vector<std::string> oneofs; ///< As the message declares them, proto3's synthetic ones of optionals among them.
    std::vector<int> oneofNameIndex;

    std::string_view Name() const { return std::string_view(fullName).substr(fullName.rfind('.') + 1); }

    const PbField* Find(std::int32_t number) const {
        if (number >= 0 && static_cast<std::size_t>(number) < m_Slots.size()) {
            const int slot = m_Slots[number];
            return slot ? &fields[slot - 1] : nullptr;
        }
        return FindBeyondSlots(number);
    }
    const PbField* Find(std::string_view name) const;

    /// An enumeration's value of a name, and its name of a number (the last declared, where aliases share one).
    const PbField* ValueNamed(std::string_view name) const;
    const PbField* NameOf(std::int32_t number) const;

private:
    friend class PbSchema;

    const PbField* FindBeyondSlots(std::int32_t number) const;

    std::vector<std::uint16_t> m_Slots; ///< Index + 1 into fields, for numbers below its size; 0 for none.
    std::unordered_map<std::int32_t, int> m_ValueIndex;    ///< An enumeration's values, by number.
    std::unordered_map<std::string_view, int> m_NameIndex; ///< The fields or values by their names, which they hold.
};

/// Interns the names that decoded tables use as keys, so that a field's name is pushed by index.
class PbNames {
public:
    virtual ~PbNames() = default;
    virtual int Intern(std::string_view name) = 0;
    /// Pushes the table that holds each name at its index.
    virtual void Push(lua_State* L) const = 0;
};

/// The types that scripts have loaded, compiled from descriptor sets. Files may come in any order and again: a type
/// of the same full name replaces the one loaded before, and a field whose type is not loaded is left unused until it
/// is. Copies are deep, so a schema that an encoder walks can be copied and the copy changed.
class PbSchema {
public:
    explicit PbSchema(std::shared_ptr<PbNames> names) : m_Names(std::move(names)) {}
    /// Shares the names, which only grow.
    PbSchema(const PbSchema& other);
    PbSchema& operator=(const PbSchema&) = delete;

    struct Loaded {
        bool isLoaded;
        /// From 0: of the value that does not read, or where reading ended (a key cut short ends the set).
        std::size_t offset;
    };
    /// Adds the types of a serialised FileDescriptorSet; on failure adds nothing.
    Loaded Load(std::string_view descriptorSet);

    void Clear();
    /// Forgets one type, or one field (an extension, say) of a message. False when there is none.
    bool Clear(std::string_view typeName);
    bool Clear(std::string_view typeName, std::string_view fieldName);

    /// With or without the leading dot; null when there is none.
    const PbType* Find(std::string_view name) const;

    const PbNames& Names() const { return *m_Names; }

    /// By full name without the leading dot.
    const std::map<std::string, PbType, std::less<>>& Types() const { return m_Types; }

private:
    /// Stands an empty message in for each type that a field names and no file has given yet.
    void AddPlaceholders();
    void Link();
    void LinkField(PbField& field);
    const PbType* Resolve(const std::string& scope, const std::string& name) const;

    std::shared_ptr<PbNames> m_Names;
    std::map<std::string, PbType, std::less<>> m_Types;
    std::vector<PbField> m_Extensions;
    /// Empty messages, by full name, for message fields whose type came as an enumeration.
    std::map<std::string, PbType, std::less<>> m_Shadows;
};

} // namespace qx
