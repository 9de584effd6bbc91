/*
 * Loads an effect's template by name and puts copies of it into the scene, under a parent or free
 * at a fixed place for a limited time. A template that did not load passes the constructor and
 * becomes an error only when the effect is shown.
 */
#include "parkour/ParkourScene.h"

#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"

namespace qx::parkour {

Effect::Effect(std::string_view name)
    : m_Path(fmt::format("parkour/effect/{}.template", name)),
      m_Template(ManagerFacade::ResManager().LoadAsset<SceneObject>(m_Path)) {}

Effect Effect::Attack(int troopType, std::string_view side) {
    // Type 2 with the side "back" gives parkour/effect/UI_EF_Cavalry_Atk_back.template.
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
    // Without a parent the local position is the world position, so the copy stays behind when the
    // source moves or is hidden.
    SceneObject& copy = Instantiate(nullptr, source.Position());
    copy.DestroyAfter(seconds);
    return copy;
}

} // namespace qx::parkour
