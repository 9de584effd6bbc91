/*
 * Finds the classes that derive from a type or implement an interface, by taking a module's type
 * list and erasing what does not match. The functions that return names run the same filters and
 * then map types to names, so results keep the order of that list and may be empty.
 */
#include "framework/extension/ClassExtension.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/CodeModule.h"

namespace qx {
namespace {

std::vector<const Type*> ChildrenIn(const CodeModule& module, const Type& parent) {
    std::vector<const Type*> types = module.GetTypes();
    // Bases are compared by address and only one level up: with B derived from A and C from B,
    // asking for A keeps B and drops C.
    std::erase_if(types, [&](const Type* type) { return type->Base() != &parent; });
    return types;
}

std::vector<std::string> NamesOf(const std::vector<const Type*>& types) {
    std::vector<std::string> names;
    names.reserve(types.size());
    for (const Type* type : types)
        names.push_back(type->Name());
    return names;
}

} // namespace

std::vector<const Type*> ClassExtension::GetChildTypes(const Type& parentType) {
    QX_HOOK_STATIC(ClassExtension, GetChildTypes, parentType);
    return ChildrenIn(CodeModule::Of(parentType), parentType);
}

std::vector<std::string> ClassExtension::GetChildTypesName(const Type& parentType) {
    QX_HOOK_STATIC(ClassExtension, GetChildTypesName, parentType);
    // Searches the game's module even when parentType belongs to another, so the result can differ
    // from that of GetChildTypes for the same type.
    return NamesOf(ChildrenIn(CodeModule::Game(), parentType));
}

std::vector<const Type*> ClassExtension::GetChildTypesWithInterface(const Type& interfaceType) {
    QX_HOOK_STATIC(ClassExtension, GetChildTypesWithInterface, interfaceType);
    std::vector<const Type*> types = CodeModule::Of(interfaceType).GetTypes();
    std::erase_if(types, [&](const Type* type) { return !type->Implements(interfaceType); });
    return types;
}

std::vector<std::string> ClassExtension::GetChildTypesNameWithInterface(const Type& interfaceType) {
    QX_HOOK_STATIC(ClassExtension, GetChildTypesNameWithInterface, interfaceType);
    return NamesOf(GetChildTypesWithInterface(interfaceType));
}

QX_CLASS(ClassExtension, "qx.ClassExtension") {}

} // namespace qx
