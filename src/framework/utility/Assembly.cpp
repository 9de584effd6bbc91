/*
 * Lets scripts look up registered types over two modules, the game's and the engine's, in that
 * order.
 */
#include "framework/utility/Assembly.h"

#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <algorithm>

namespace qx {

using Utility::Assembly;

std::vector<CodeModule*> Assembly::GetAssemblies() {
    QX_HOOK_STATIC(Assembly, GetAssemblies);
    return {&CodeModule::Game(), &CodeModule::Engine()};
}

std::vector<const Type*> Assembly::GetTypes() {
    QX_HOOK_STATIC(Assembly, GetTypes);
    std::vector<const Type*> types = CodeModule::Game().GetTypes();
    std::ranges::copy(CodeModule::Engine().GetTypes(), std::back_inserter(types));
    return types;
}

// Splits at the commas and looks up the first part, trimmed. A second part only filters:
// "qx.ResManager, X" gives the type if its module is named X, else null. Parts after the second
// are ignored. An empty name throws, while an unknown one gives null.
const Type* Assembly::GetType(std::string_view typeName) {
    QX_HOOK_STATIC(Assembly, GetType, typeName);
    if (typeName.empty())
        throw FrameworkException(FixedText("Type name is invalid."));
    const std::vector<std::string> names = Split(typeName, ',');
    const Type* type = Type::Find(Trim(names[0]));
    return type && (names.size() == 1 || Trim(names[1]) == CodeModule::Of(*type).Name()) ? type : nullptr;
}

QX_CLASS(Assembly, "qx.Utility.Assembly") {
    c.Static<&Assembly::GetAssemblies>("GetAssemblies");
    c.Static<&Assembly::GetTypes>("GetTypes");
    c.Static<&Assembly::GetType>("GetType");
}

} // namespace qx
