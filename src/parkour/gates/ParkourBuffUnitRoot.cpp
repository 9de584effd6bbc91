/*
 * Closes a pair of gates when one of them is taken, called from that gate's contact. Both gates go
 * through each step together: box, normal look, weakened look, icon.
 */
#include "parkour/gates/ParkourBuffUnitRoot.h"

#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void ParkourBuffUnitRoot::SetUnitInvisible() {
    QX_HOOK(ParkourBuffUnitRoot, SetUnitInvisible);
    const ParkourBuffUnitBase* gates[] = {&Required(m_Left, "m_Left"), &Required(m_Right, "m_Right")};
    // Both boxes are shut before a look changes, so an error over a missing visual part cannot
    // leave the other gate open to the hero.
    for (const auto* gate : gates)
        Required(gate->GetSceneObject().GetComponent<BoxCollider>(), "a gate's BoxCollider").SetEnabled(false);
    for (const auto* gate : gates)
        Required(gate->BaseEffect, "BaseEffect").SetActive(false);
    for (const auto* gate : gates)
        Required(gate->WeakenEffect, "WeakenEffect").SetActive(true);
    for (const auto* gate : gates) {
        // Only the icon is hidden, not ChildObj, because the taken gate shows its effect under
        // ChildObj right afterwards.
        const Transform* icon = Required(gate->ChildObj, "ChildObj").GetTransform().Find("scene_ui");
        Required(icon, "ChildObj/scene_ui").GetSceneObject().SetActive(false);
    }
}

QX_CLASS(ParkourBuffUnitRoot, "qx.ParkourBuffUnitRoot", Component) {
    c.Stored<&ParkourBuffUnitRoot::m_Left>("m_Left");
    c.Stored<&ParkourBuffUnitRoot::m_Right>("m_Right");
}

} // namespace qx
