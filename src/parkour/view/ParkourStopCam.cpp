/*
 * Ends side movement and the ParkourController's movement when a hero enters the trigger; it keeps
 * no flag, so each further hero repeats both calls with the same value.
 */
#include "parkour/view/ParkourStopCam.h"

#include "engine/physics/Collider.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "parkour/ParkourScene.h"
#include "parkour/view/ParkourController.h"

namespace qx {

void ParkourStopCam::OnTriggerEnter(Collider& other) {
    QX_HOOK(ParkourStopCam, OnTriggerEnter, other);
    if (!parkour::HasTag(other, parkour::HERO_TAG))
        return;
    parkour::Current<ParkourPlayerController>().SetIsSideMove(false);
    parkour::Current<ParkourController>().SetIsMove(false);
}

QX_CLASS(ParkourStopCam, "qx.ParkourStopCam", Component) {}

} // namespace qx
