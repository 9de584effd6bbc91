#pragma once

#include "engine/core/Bytes.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/descriptor_database.h>
#include <google/protobuf/dynamic_message.h>

#include <map>
#include <set>

namespace qx {

namespace pb = google::protobuf;

/// The message types that scripts have loaded. Files may come in any order, and again: they are linked when a type is
/// first asked for, so descriptors and messages are valid only until the next Load.
class PbSchema {
public:
    /// What `protoc -o` writes.
    void Load(ByteView descriptorSet);

    void Clear(std::string_view typeName);

    /// The full names, each with a leading dot.
    const std::set<std::string>& TypeNames() const { return m_TypeNames; }

    /// With or without the leading dot. Null when there is none; an error when its file does not link.
    const pb::Descriptor* FindMessage(std::string_view name);
    const pb::EnumDescriptor* FindEnum(std::string_view name);

    std::unique_ptr<pb::Message> NewMessage(std::string_view name);

private:
    struct Linked : pb::DescriptorPool::ErrorCollector {
        void AddError(const std::string& file, const std::string& element, const pb::Message*, ErrorLocation,
                      const std::string& message) override;

        pb::SimpleDescriptorDatabase database;
        pb::SimpleDescriptorDatabase clashing; ///< The files that declare a name which another one has.
        pb::DescriptorPool pool{&database, this};
        pb::DynamicMessageFactory factory;
        std::string firstError; ///< Of the latest look-up.
    };

    void AddTypeNames(const std::string& scope, const auto& messages, const auto& enums);

    /// Links the type's file and gives the name as the pool knows it; an empty name when no such type is loaded.
    std::string Link(std::string_view name);

    std::map<std::string, pb::FileDescriptorProto> m_Files;
    std::set<std::string> m_TypeNames;
    std::shared_ptr<Linked> m_Linked;
};

} // namespace qx
