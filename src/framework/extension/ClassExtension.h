#pragma once

#include "engine/core/Type.h"

namespace qx {

/// Questions to the class registry. All but GetChildTypesName search the module of the type they are given.
class ClassExtension {
public:
    /// Direct subclasses only.
    static std::vector<const Type*> GetChildTypes(const Type& parentType);

    /// The full names of the direct subclasses in the game's module.
    static std::vector<std::string> GetChildTypesName(const Type& parentType);

    /// Also the subclasses of implementers, and the interfaces that extend it.
    static std::vector<const Type*> GetChildTypesWithInterface(const Type& interfaceType);
    static std::vector<std::string> GetChildTypesNameWithInterface(const Type& interfaceType);
};

} // namespace qx
