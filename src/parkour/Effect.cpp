/*
 * Shows effects by copying templates that all users of a path share. An Effect fetches its
 * template when it is built, and the Show methods then place copies of it.
 */
#include "parkour/Effect.h"

#include "engine/core/Error.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"

#include <map>

namespace qx::parkour {
namespace {

/// The resource manager keeps a record of every load until it is given back, and every soldier asks for six effects.
Handle<SceneObject> LoadOnce(const std::string& path) {
    static std::map<std::string, Handle<SceneObject>> s_Templates;
    Handle<SceneObject>& known = s_Templates[path];
    // A failed load leaves an empty handle, so the next request for that path tries again.
    if (!known) {
        known = ManagerFacade::ResManager().LoadAsset<SceneObject>(path);
        if (!known)
            ManagerFacade::ResManager().UnloadAsset(path);
    }
    return known;
}

} // namespace

// m_Path is declared before m_Template and so is ready when LoadOnce reads it.
Effect::Effect(std::string_view name)
    : m_Path(fmt::format("parkour/effect/{}.template", name)), m_Template(LoadOnce(m_Path)) {}

Effect Effect::Attack(int troopType, std::string_view side) {
    // Types other than 1 and 2 count as archers. Type 2 with "back" gives
    // "UI_EF_Cavalry_Atk_back".
    const char* troop = troopType == 1 ? "infantry" : troopType == 2 ? "Cavalry" : "Archers";
    return Effect(fmt::format("UI_EF_{}_Atk_{}", troop, side));
}

SceneObject& Effect::Instantiate(Transform* parent, Vector3 localPosition) const {
    if (!m_Template)
        throw Error("cannot show the effect '{}': its template is not loaded", m_Path);
    SceneObject& copy = m_Template->Instantiate(parent);
    copy.GetTransform().SetLocalPosition(localPosition);
    return copy;
}

SceneObject& Effect::ShowUnder(Transform& parent) const {
    return Instantiate(&parent, {});
}

SceneObject& Effect::ShowAt(const Transform& source, float seconds) const {
    // Without a parent, the local position set inside is the world position.
    SceneObject& copy = Instantiate(nullptr, source.Position());
    copy.DestroyAfter(seconds);
    return copy;
}

} // namespace qx::parkour
