#pragma once

#include "engine/core/Type.h"

namespace qx {

/// One of the two halves of the class registry: "Engine" holds the types of that namespace, "Game" all others.
class CodeModule final : public Object {
public:
    static CodeModule& Game();
    static CodeModule& Engine();
    static CodeModule& Of(const Type& type);

    explicit CodeModule(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }

    /// Sorted by name.
    std::vector<const Type*> GetTypes() const;

private:
    std::string m_Name;
};

} // namespace qx
