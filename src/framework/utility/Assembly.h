#pragma once

#include "framework/CodeModule.h"

namespace qx::Utility {

/// The class registry, as scripts see it.
class Assembly {
public:
    static std::vector<CodeModule*> GetAssemblies();

    /// Module by module.
    static std::vector<const Type*> GetTypes();

    /// By its full name, such as "qx.ResManager", which a comma and a module's name may follow. Null when there is
    /// none.
    static const Type* GetType(std::string_view typeName);
};

} // namespace qx::Utility
