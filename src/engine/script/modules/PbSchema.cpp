#include "engine/script/modules/PbSchema.h"

#include "engine/core/Error.h"

namespace qx {
namespace {

std::string Dotted(std::string_view name) {
    return (name.starts_with('.') ? "" : ".") + std::string(name);
}

} // namespace

void PbSchema::Linked::AddError(const std::string& file, const std::string& element, const pb::Message*, ErrorLocation,
                                const std::string& message) {
    if (firstError.empty())
        firstError = fmt::format("{}: {}: {}", file, element, message);
}

void PbSchema::AddTypeNames(const std::string& scope, const auto& messages, const auto& enums) {
    for (const pb::EnumDescriptorProto& type : enums)
        m_TypeNames.insert(scope + "." + type.name());
    for (const pb::DescriptorProto& type : messages)
        AddTypeNames(*m_TypeNames.insert(scope + "." + type.name()).first, type.nested_type(), type.enum_type());
}

void PbSchema::Load(ByteView descriptorSet) {
    pb::FileDescriptorSet set;
    if (!set.ParseFromArray(descriptorSet.data(), static_cast<int>(descriptorSet.size())))
        throw FormatError("the {} bytes are no descriptor set: make one with protoc -o", descriptorSet.size());
    for (const pb::FileDescriptorProto& file : set.file()) {
        m_Files[file.name()] = file;
        AddTypeNames(file.package().empty() ? "" : "." + file.package(), file.message_type(), file.enum_type());
    }
    m_Linked.reset();
}

void PbSchema::Clear(std::string_view typeName) {
    m_TypeNames.erase(Dotted(typeName));
}

std::string PbSchema::Link(std::string_view name) {
    const auto known = m_TypeNames.find(Dotted(name));
    if (known == m_TypeNames.end())
        return {};
    if (!m_Linked) {
        m_Linked = std::make_shared<Linked>();
        for (const auto& [fileName, file] : m_Files)
            if (!m_Linked->database.Add(file))
                m_Linked->clashing.Add(file);
    }
    std::string fullName = known->substr(1);
    if (pb::FileDescriptorProto file; m_Linked->clashing.FindFileContainingSymbol(fullName, &file))
        throw FormatError("cannot use the type '{}': {} declares a name that another loaded file has", name,
                          file.name());
    m_Linked->firstError.clear();
    if (!m_Linked->pool.FindFileContainingSymbol(fullName) && !m_Linked->firstError.empty())
        throw FormatError("cannot use the type '{}': {}", name, m_Linked->firstError);
    return fullName;
}

const pb::Descriptor* PbSchema::FindMessage(std::string_view name) {
    const std::string fullName = Link(name);
    return fullName.empty() ? nullptr : m_Linked->pool.FindMessageTypeByName(fullName);
}

const pb::EnumDescriptor* PbSchema::FindEnum(std::string_view name) {
    const std::string fullName = Link(name);
    return fullName.empty() ? nullptr : m_Linked->pool.FindEnumTypeByName(fullName);
}

std::unique_ptr<pb::Message> PbSchema::NewMessage(std::string_view name) {
    const pb::Descriptor* type = FindMessage(name);
    if (!type)
        throw ArgumentError("type '{}' does not exist: no such message is loaded", name);
    return std::unique_ptr<pb::Message>(m_Linked->factory.GetPrototype(type)->New());
}

} // namespace qx
