/*
 * Serves the gates by their position: records go in and icon roots go out in the order in which
 * OnCreate collected them. The list is not compacted when a gate is destroyed, so an index means
 * the same gate throughout the scene's life.
 */
#include "parkour/gates/ParkourBuffController.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"

namespace qx {

void ParkourBuffController::OnCreate() {
    QX_HOOK(ParkourBuffController, OnCreate);
    Instance = this;
    const auto gates = GetSceneObject().GetComponentsInChildren<ParkourBuffUnitBase>();
    m_Objs.assign(gates.begin(), gates.end());
}

void ParkourBuffController::SetBuffData(const std::vector<Buff>& list) {
    QX_HOOK(ParkourBuffController, SetBuffData, list);
    // A gate that is gone uses up its record. With the second of three gates gone, the second
    // record is skipped and the third still reaches the third gate.
    for (std::size_t k = 0; k < std::min(list.size(), m_Objs.size()); ++k)
        if (m_Objs[k])
            m_Objs[k]->SetBuffData(list[k]);
}

void ParkourBuffController::InitBuffData() {
    QX_HOOK(ParkourBuffController, InitBuffData);
    // A gate that is gone leaves a nil, so that the others keep their positions.
    std::vector<Handle<SceneObject>> iconRoots;
    iconRoots.reserve(m_Objs.size());
    for (const Handle<ParkourBuffUnitBase>& gate : m_Objs)
        iconRoots.push_back(gate ? gate->ChildObj : nullptr);
    parkour::CallScript("ParkourManager.InitBuffIcon", iconRoots);
}

QX_CLASS(ParkourBuffController, "qx.ParkourBuffController", Component) {}

} // namespace qx
