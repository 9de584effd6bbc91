#include "engine/script/modules/PbSchema.h"

#include "engine/script/modules/PbIntegers.h"
#include "engine/script/modules/PbWire.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace qx {
namespace {

namespace pb = google::protobuf;

constexpr std::int32_t LARGEST_NUMBER = (1 << 29) - 1;
constexpr std::size_t MAX_SLOTS = 4096; ///< Numbers above this are found by binary search.

constexpr const char* KIND_NAMES[] = {"",        "double",   "float",    "int64",  "uint64",  "int32", "fixed64",
                                      "fixed32", "bool",     "string",   "group",  "message", "bytes", "uint32",
                                      "enum",    "sfixed32", "sfixed64", "sint32", "sint64"};

std::string_view WithoutDot(std::string_view name) {
    return name.starts_with('.') ? name.substr(1) : name;
}

std::string Join(const std::string& scope, const std::string& name) {
    return scope.empty() ? name : scope + "." + name;
}

/// The sign, "0x" and digits that the text begins with.
std::string_view LeadingInteger(std::string_view text) {
    std::size_t end = text.starts_with('-') || text.starts_with('+');
    const bool isHex = text.substr(end).starts_with("0x") || text.substr(end).starts_with("0X");
    end += isHex ? 2 : 0;
    while (end < text.size() && (isHex ? std::isxdigit(static_cast<unsigned char>(text[end])) != 0
                                       : std::isdigit(static_cast<unsigned char>(text[end])) != 0))
        ++end;
    return text.substr(0, end);
}

/// Reads the declared default as the field's type; `hasDefault` tells whether it does.
void ReadDeclaredDefault(PbField& field) {
    const std::string& text = *field.declaredDefault;
    field.hasDefault = true;
    switch (field.kind) {
    case PbField::FLOAT:
    case PbField::DOUBLE: {
        const bool isNegative = text.starts_with('-');
        const std::string_view magnitude = std::string_view(text).substr(isNegative);
        if (magnitude == "inf" || magnitude == "nan")
            field.defaultNumber = magnitude == "inf" ? HUGE_VAL : NAN;
        else if (std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), field.defaultNumber).ec !=
                 std::errc())
            field.defaultNumber = 0;
        field.defaultNumber = isNegative ? -field.defaultNumber : field.defaultNumber;
        break;
    }
    case PbField::BOOL:
        field.defaultBits = text == "true";
        field.hasDefault = text == "true" || text == "false";
        break;
    case PbField::STRING:
    case PbField::BYTES: // As the descriptor writes it: a bytes default stays in its escaped form.
        field.defaultText = text;
        break;
    case PbField::ENUM:
    case PbField::NONE: // Resolved when linked.
        break;
    case PbField::MESSAGE:
    case PbField::GROUP:
        field.hasDefault = false;
        break;
    default: {
        // The integer that the text begins with: a compiler in Lua may write a large one as "1.844674407371e+19". It
        // is read as a signed 64-bit one, held at its bounds, so a uint64's largest default is 2^63 - 1.
        auto whole = PbIntegers::FromDigits(LeadingInteger(text));
        field.hasDefault = whole.has_value();
        if (whole)
            whole->magnitude = std::min<std::uint64_t>(whole->magnitude, INT64_MAX + std::uint64_t{whole->isNegative});
        field.defaultBits = whole.value_or(PbIntegers::Whole{0, false}).Bits();
    }
    }
}

/// Whether the field declares a default. A compiler in Lua writes the text "nil" for any field that carries an
/// option, which is none.
bool HasDeclaredDefault(const PbField& field) {
    return field.declaredDefault && *field.declaredDefault != "nil";
}

/// The default that the declaration gives. A declared default that does not read as the field's type counts as none,
/// but in proto3, where a compiler in Lua writes one for `[default = 3]`, every scalar has one: else its zero.
void ReadDefault(PbField& field) {
    field.hasDefault = field.isProto3 && !field.IsComposite();
    if (!HasDeclaredDefault(field))
        return;
    ReadDeclaredDefault(field);
    field.hasDefault = (field.hasDefault || field.isProto3) && !field.IsComposite();
}

/// Compiles one file's types into the map.
class FileReader {
public:
    FileReader(const pb::FileDescriptorProto& file, PbNames& names, std::map<std::string, PbType, std::less<>>& types,
               std::vector<PbField>& extensions)
        : m_IsProto3(file.syntax() == "proto3"), m_Names(names), m_Types(types), m_Extensions(extensions) {
        for (const pb::EnumDescriptorProto& type : file.enum_type())
            ReadEnum(type, file.package());
        for (const pb::DescriptorProto& type : file.message_type())
            ReadMessage(type, file.package());
        for (const pb::FieldDescriptorProto& field : file.extension())
            ReadExtension(field, file.package());
    }

private:
    PbType& NewType(const std::string& fullName, PbType::Kind kind) {
        PbType& type = m_Types[fullName] = PbType();
        type.fullName = "." + fullName;
        type.nameIndex = m_Names.Intern(type.fullName);
        type.kind = kind;
        type.isProto3 = m_IsProto3;
        return type;
    }

    void ReadEnum(const pb::EnumDescriptorProto& proto, const std::string& scope) {
        PbType& type = NewType(Join(scope, proto.name()), PbType::Kind::Enum);
        for (const pb::EnumValueDescriptorProto& value : proto.value()) {
            PbField& field = type.declared.emplace_back();
            field.name = value.name();
            field.nameIndex = m_Names.Intern(field.name);
            field.number = value.number();
        }
    }

    PbField ReadField(const pb::FieldDescriptorProto& proto, const std::string& scope, bool isProto3) {
        PbField field;
        field.name = proto.name();
        field.nameIndex = m_Names.Intern(field.name);
        field.number = proto.number();
        field.kind = proto.has_type() ? static_cast<PbField::Kind>(proto.type()) : PbField::NONE;
        field.label = proto.label() == pb::FieldDescriptorProto::LABEL_REPEATED   ? PbField::Label::Repeated
                      : proto.label() == pb::FieldDescriptorProto::LABEL_REQUIRED ? PbField::Label::Required
                                                                                  : PbField::Label::Optional;
        field.typeName = proto.type_name();
        field.scope = scope;
        field.extendee = proto.extendee();
        if (proto.has_default_value())
            field.declaredDefault = proto.default_value();
        // Whether the kind can be packed, or a proto3 scalar has a presence, is known once the field is linked.
        field.isPacked = field.IsRepeated() && (proto.options().has_packed() ? proto.options().packed() : isProto3);
        field.hasPresence = !isProto3 || proto.proto3_optional() || proto.has_oneof_index() || field.IsRepeated();
        field.isProto3 = isProto3;
        ReadDefault(field);
        return field;
    }

    void ReadMessage(const pb::DescriptorProto& proto, const std::string& scope) {
        const std::string fullName = Join(scope, proto.name());
        for (const pb::EnumDescriptorProto& type : proto.enum_type())
            ReadEnum(type, fullName);
        for (const pb::DescriptorProto& type : proto.nested_type())
            ReadMessage(type, fullName);
        for (const pb::FieldDescriptorProto& field : proto.extension())
            ReadExtension(field, fullName);

        PbType& type = NewType(fullName, proto.options().map_entry() ? PbType::Kind::Map : PbType::Kind::Message);
        // Scripts see each oneof by its place among the message's, proto3's synthetic ones of optionals among them.
        for (const pb::OneofDescriptorProto& oneof : proto.oneof_decl()) {
            type.oneofs.push_back(oneof.name());
            type.oneofNameIndex.push_back(m_Names.Intern(type.oneofs.back()));
        }
        for (const pb::FieldDescriptorProto& declaration : proto.field()) {
            if (declaration.number() < 1 || declaration.number() > LARGEST_NUMBER)
                continue;
            PbField& field = type.declared.emplace_back(ReadField(declaration, fullName, m_IsProto3));
            if (declaration.has_oneof_index() && declaration.oneof_index() >= 0 &&
                declaration.oneof_index() < proto.oneof_decl_size())
                field.oneof = declaration.oneof_index();
        }
    }

    void ReadExtension(const pb::FieldDescriptorProto& proto, const std::string& scope) {
        if (proto.number() < 1 || proto.number() > LARGEST_NUMBER || proto.extendee().empty())
            return;
        PbField field = ReadField(proto, scope, m_IsProto3);
        field.hasPresence = true;
        const auto same = std::find_if(m_Extensions.begin(), m_Extensions.end(), [&](const PbField& other) {
            return WithoutDot(other.extendee) == WithoutDot(field.extendee) && other.number == field.number;
        });
        if (same != m_Extensions.end())
            *same = std::move(field);
        else
            m_Extensions.push_back(std::move(field));
    }

    bool m_IsProto3;
    PbNames& m_Names;
    std::map<std::string, PbType, std::less<>>& m_Types;
    std::vector<PbField>& m_Extensions;
};

/// The messages of descriptor.proto that pb reads.
enum class Part : std::uint8_t { None, Set, File, Message, Field, Enum, Value, Oneof, MessageOptions, FieldOptions };
struct Known {
    Part part;
    std::uint64_t number;
    pbwire::WireType wire;
    Part inner = Part::None;
};
constexpr auto L = pbwire::LENGTH;
constexpr auto V = pbwire::VARINT;
/// The fields that pb reads, and the messages that they hold.
constexpr Known KNOWN[] = {{Part::Set, 1, L, Part::File},
                           {Part::File, 1, L},
                           {Part::File, 2, L},
                           {Part::File, 4, L, Part::Message},
                           {Part::File, 5, L, Part::Enum},
                           {Part::File, 7, L, Part::Field},
                           {Part::File, 12, L},
                           {Part::Message, 1, L},
                           {Part::Message, 2, L, Part::Field},
                           {Part::Message, 3, L, Part::Message},
                           {Part::Message, 4, L, Part::Enum},
                           {Part::Message, 6, L, Part::Field},
                           {Part::Message, 7, L, Part::MessageOptions},
                           {Part::Message, 8, L, Part::Oneof},
                           {Part::Field, 1, L},
                           {Part::Field, 2, L},
                           {Part::Field, 3, V},
                           {Part::Field, 4, V},
                           {Part::Field, 5, V},
                           {Part::Field, 6, L},
                           {Part::Field, 7, L},
                           {Part::Field, 8, L, Part::FieldOptions},
                           {Part::Field, 9, V},
                           {Part::Field, 17, V},
                           {Part::Enum, 1, L},
                           {Part::Enum, 2, L, Part::Value},
                           {Part::Value, 1, L},
                           {Part::Value, 2, V},
                           {Part::Oneof, 1, L},
                           {Part::MessageOptions, 7, V},
                           {Part::FieldOptions, 2, V}};

/// Walks the layers of a descriptor set that pb reads, as the messages of descriptor.proto: the fields it uses must
/// have their wire types and values that the bytes hold whole, and every field must have a name, and a message field
/// its type's name. Other fields are passed over.
class DescriptorCheck {
public:
    explicit DescriptorCheck(std::string_view bytes) : m_Begin(bytes.data()), m_End(bytes.data() + bytes.size()) {
        m_Failure = Walk(Part::Set, m_Begin, m_End, true);
    }

    /// The offset of the value that does not read.
    std::optional<std::size_t> Failure() const { return m_Failure; }
    /// Where reading ended: at the end, or at a key that the bytes cut short.
    std::size_t End() const { return (m_Stop ? m_Stop : m_End) - m_Begin; }
    const std::vector<std::string_view>& Files() const { return m_Files; }

private:
    std::optional<std::size_t> Walk(Part part, const char* p, const char* end, bool isTop) {
        bool hasName = false, hasTypeName = false;
        std::uint64_t type = 0;
        while (p < end) {
            std::uint64_t tag = 0;
            const char* value = pbwire::ReadVarint(p, end, tag);
            if (!value) {
                if (!isTop)
                    return end - m_Begin; // The message does not end where its length says.
                m_Stop = p;
                break;
            }
            const auto wire = static_cast<std::uint32_t>(tag & 7);
            const auto known = std::find_if(std::begin(KNOWN), std::end(KNOWN),
                                            [&](const Known& k) { return k.part == part && k.number == tag >> 3; });
            // A known field of another wire type is passed over like an unknown one.
            const bool isKnown = known != std::end(KNOWN) && known->wire == wire;
            std::uint64_t number = 0;
            switch (wire) {
            case pbwire::VARINT:
                if (!(p = pbwire::ReadVarint(value, end, number)))
                    return value - m_Begin;
                type = isKnown && part == Part::Field && tag >> 3 == 5 ? number : type;
                break;
            case pbwire::FIXED64:
            case pbwire::FIXED32: {
                const std::ptrdiff_t size = wire == pbwire::FIXED64 ? 8 : 4;
                if (end - value < size)
                    return value - m_Begin;
                p = value + size;
                break;
            }
            case pbwire::LENGTH: {
                const char* const bytes = pbwire::ReadVarint(value, end, number);
                if (!bytes || number > static_cast<std::uint64_t>(end - bytes))
                    return value - m_Begin;
                p = bytes + number;
                if (isKnown && known->inner != Part::None)
                    if (const auto failure = Walk(known->inner, bytes, p, false))
                        return failure;
                if (isKnown && part == Part::Set)
                    m_Files.emplace_back(bytes, number);
                hasName = hasName || (isKnown && tag >> 3 == 1);
                hasTypeName = hasTypeName || (isKnown && part == Part::Field && tag >> 3 == 6);
                break;
            }
            default: // Groups, and the wire types that mean nothing, have no place in a descriptor.
                return value - m_Begin;
            }
        }
        constexpr std::uint64_t MESSAGE_TYPE = 11;
        if (part == Part::Field && (!hasName || (type == MESSAGE_TYPE && !hasTypeName)))
            return end - m_Begin;
        return std::nullopt;
    }

    const char* m_Begin;
    const char* m_End;
    const char* m_Stop = nullptr;
    std::optional<std::size_t> m_Failure;
    std::vector<std::string_view> m_Files;
};

} // namespace

std::uint32_t PbField::WireType() const {
    switch (kind) {
    case DOUBLE:
    case FIXED64:
    case SFIXED64:
        return pbwire::FIXED64;
    case FLOAT:
    case FIXED32:
    case SFIXED32:
        return pbwire::FIXED32;
    case STRING:
    case BYTES:
    case MESSAGE:
        return pbwire::LENGTH;
    case GROUP:
        return pbwire::GROUP_START;
    default:
        return pbwire::VARINT;
    }
}

const char* PbField::KindName(Kind kind) {
    return KIND_NAMES[kind];
}

std::string PbField::TypeText() const {
    return type ? type->fullName : !typeName.empty() ? typeName : KIND_NAMES[kind];
}

const PbField* PbType::Find(std::string_view name) const {
    const auto found = m_NameIndex.find(name);
    return found == m_NameIndex.end() ? nullptr : &fields[found->second];
}

const PbField* PbType::FindBeyondSlots(std::int32_t number) const {
    if (kind == Kind::Enum) // Its values, as the fields of a message that encode and decode are given.
        return NameOf(number);
    const auto found =
        std::lower_bound(fields.begin(), fields.end(), number,
                         [](const PbField& field, std::int32_t wanted) { return field.number < wanted; });
    return found != fields.end() && found->number == number ? &*found : nullptr;
}

const PbField* PbType::ValueNamed(std::string_view name) const {
    return Find(name);
}

const PbField* PbType::NameOf(std::int32_t number) const {
    const auto found = m_ValueIndex.find(number);
    return found == m_ValueIndex.end() ? nullptr : &fields[found->second];
}

PbSchema::PbSchema(const PbSchema& other)
    : m_Names(other.m_Names), m_Types(other.m_Types), m_Extensions(other.m_Extensions), m_Shadows(other.m_Shadows) {
    Link();
}

PbSchema::Loaded PbSchema::Load(std::string_view descriptorSet) {
    // The set is checked here, so that a failure can say where; each file is then parsed by libprotobuf, which is
    // lenient: what the files mean is checked by nothing but their use.
    static const bool isQuiet = (pb::SetLogHandler(nullptr), true); // Its complaints of names that are not UTF-8.
    static_cast<void>(isQuiet);
    DescriptorCheck check(descriptorSet);
    if (const auto failure = check.Failure())
        return {false, *failure};
    std::vector<pb::FileDescriptorProto> files(check.Files().size());
    for (std::size_t i = 0; i < files.size(); ++i)
        if (!files[i].ParsePartialFromArray(check.Files()[i].data(), static_cast<int>(check.Files()[i].size())))
            return {false, static_cast<std::size_t>(check.Files()[i].data() - descriptorSet.data())};
    for (const pb::FileDescriptorProto& file : files)
        FileReader(file, *m_Names, m_Types, m_Extensions);
    AddPlaceholders();
    Link();
    return {true, check.End()};
}

void PbSchema::AddPlaceholders() {
    std::vector<std::string> missing;
    const auto note = [&](PbField& field) {
        // Compilers write full names; a relative one that finds nothing stays unused. The field is a message field
        // from now on, whatever comes of that name.
        if (field.typeName.starts_with('.') && (field.kind == PbField::NONE || field.IsComposite()) &&
            !Resolve(field.scope, field.typeName)) {
            missing.emplace_back(WithoutDot(field.typeName));
            field.kind = field.kind == PbField::NONE ? PbField::MESSAGE : field.kind;
        }
    };
    for (auto& [name, type] : m_Types)
        std::for_each(type.declared.begin(), type.declared.end(), note);
    std::for_each(m_Extensions.begin(), m_Extensions.end(), note);
    for (const std::string& name : missing)
        if (!m_Types.contains(name)) {
            PbType& type = m_Types[name];
            type.fullName = "." + name;
            type.nameIndex = m_Names->Intern(type.fullName);
        }
}

void PbSchema::Clear() {
    m_Types.clear();
    m_Extensions.clear();
    m_Shadows.clear();
}

bool PbSchema::Clear(std::string_view typeName) {
    const auto type = m_Types.find(WithoutDot(typeName));
    if (type == m_Types.end())
        return false;
    m_Types.erase(type);
    Link();
    return true;
}

bool PbSchema::Clear(std::string_view typeName, std::string_view fieldName) {
    const auto type = m_Types.find(WithoutDot(typeName));
    if (type == m_Types.end())
        return false;
    const auto named = [&](const PbField& field) { return field.name == fieldName; };
    const std::size_t before = type->second.declared.size() + m_Extensions.size();
    std::erase_if(type->second.declared, named);
    std::erase_if(m_Extensions, [&](const PbField& field) {
        return named(field) && Resolve(field.scope, field.extendee) == &type->second;
    });
    if (type->second.declared.size() + m_Extensions.size() == before)
        return false;
    Link();
    return true;
}

const PbType* PbSchema::Find(std::string_view name) const {
    const auto type = m_Types.find(WithoutDot(name));
    return type == m_Types.end() ? nullptr : &type->second;
}

const PbType* PbSchema::Resolve(const std::string& scope, const std::string& name) const {
    if (name.starts_with('.'))
        return Find(name);
    // A relative name, as the language looks it up: in the innermost scope first.
    for (std::string outer = scope;;) {
        if (const PbType* type = Find(Join(outer, name)))
            return type;
        if (outer.empty())
            return nullptr;
        const std::size_t dot = outer.rfind('.');
        outer.erase(dot == std::string::npos ? 0 : dot);
    }
}

void PbSchema::LinkField(PbField& field) {
    field.type = field.typeName.empty() ? nullptr : Resolve(field.scope, field.typeName);
    if (field.type) {
        const bool isEnum = field.type->kind == PbType::Kind::Enum;
        if (field.kind == PbField::NONE)
            field.kind = isEnum ? PbField::ENUM : PbField::MESSAGE;
        // An enumeration where a message should be is an empty message of its name, as the one that stood in for
        // it until it came; a message where an enum or a scalar should be is unusable.
        if (isEnum && field.IsComposite()) {
            PbType& shadow = m_Shadows[field.type->fullName];
            shadow.fullName = field.type->fullName;
            shadow.nameIndex = field.type->nameIndex;
            field.type = &shadow;
        } else if (!isEnum && !field.IsComposite()) {
            field.type = nullptr;
        }
    }
    if (field.kind == PbField::ENUM && field.type) {
        // A declared name, or in proto3 the zero, which the enumeration may name.
        const PbField* declared = HasDeclaredDefault(field) ? field.type->ValueNamed(*field.declaredDefault) : nullptr;
        const PbField* value = declared ? declared : field.isProto3 ? field.type->NameOf(0) : nullptr;
        field.defaultNameIndex = value ? value->nameIndex : 0;
        field.defaultBits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value ? value->number : 0));
        field.hasDefault = field.isProto3 || value;
    }
    field.isPacked = field.isPacked && field.IsPackable();
    field.hasPresence = field.hasPresence || field.IsComposite();
    field.hasDefault = field.hasDefault && !field.IsComposite();
}

void PbSchema::Link() {
    for (auto& [name, type] : m_Types) {
        type.fields = type.declared;
        type.m_Slots.clear();
        type.m_ValueIndex.clear();
        type.m_NameIndex.clear();
        if (type.kind == PbType::Kind::Enum) {
            for (std::size_t i = 0; i < type.fields.size(); ++i) {
                type.m_ValueIndex[type.fields[i].number] = static_cast<int>(i);
                type.m_NameIndex.try_emplace(type.fields[i].name, static_cast<int>(i));
            }
            continue;
        }
        for (const PbField& extension : m_Extensions)
            if (Resolve(extension.scope, extension.extendee) == &type)
                type.fields.push_back(extension);
        // The later of two fields with one number wins, as a type loaded later does.
        std::stable_sort(type.fields.begin(), type.fields.end(),
                         [](const PbField& a, const PbField& b) { return a.number < b.number; });
        for (std::size_t i = 1; i < type.fields.size();)
            if (type.fields[i - 1].number == type.fields[i].number)
                type.fields.erase(type.fields.begin() + static_cast<std::ptrdiff_t>(i - 1));
            else
                ++i;
    }
    // Only now are all the types' fields in place, so the pointers to them stay valid.
    for (auto& [name, type] : m_Types) {
        if (type.kind == PbType::Kind::Enum)
            continue;
        for (std::size_t i = 0; i < type.fields.size(); ++i) {
            LinkField(type.fields[i]);
            type.m_NameIndex.try_emplace(type.fields[i].name, static_cast<int>(i));
        }
        const std::int32_t largest = type.fields.empty() ? 0 : type.fields.back().number;
        type.m_Slots.assign(std::min<std::size_t>(largest + 1, MAX_SLOTS), 0);
        for (std::size_t i = 0; i < type.fields.size() && type.fields[i].number < std::ssize(type.m_Slots); ++i)
            type.m_Slots[type.fields[i].number] = static_cast<std::uint16_t>(i + 1);
    }
}

} // namespace qx
