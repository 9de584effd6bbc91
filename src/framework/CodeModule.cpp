/*
 * Splits the registered types between two modules, each made at its first use. Of decides by the
 * type's name alone, and GetTypes filters the full list through it.
 */
#include "framework/CodeModule.h"

#include "engine/core/Immortal.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

CodeModule& CodeModule::Game() {
    static Immortal<std::shared_ptr<CodeModule>> module(std::make_shared<CodeModule>("Game"));
    return **module;
}

CodeModule& CodeModule::Engine() {
    static Immortal<std::shared_ptr<CodeModule>> module(std::make_shared<CodeModule>("Engine"));
    return **module;
}

CodeModule& CodeModule::Of(const Type& type) {
    // The dot matters: "Engine.UIRoot" belongs to the engine, "EngineTools" to the game.
    return type.Name() == "Engine" || type.Name().starts_with("Engine.") ? Engine() : Game();
}

std::vector<const Type*> CodeModule::GetTypes() const {
    QX_HOOK(CodeModule, GetTypes);
    std::vector<const Type*> types = Type::All();
    // Compares addresses, so a module constructed elsewhere has no types.
    std::erase_if(types, [this](const Type* type) { return &Of(*type) != this; });
    return types;
}

QX_CLASS(CodeModule, "qx.CodeModule") {
    c.Property<&CodeModule::Name>("FullName");
    c.Method<&CodeModule::GetTypes>("GetTypes");
}

} // namespace qx
