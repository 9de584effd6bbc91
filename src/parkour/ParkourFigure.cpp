/*
 * Builds flip-book figures as scene objects and ties their packages to the life of those objects.
 * Spawn attaches the component whose OnRelease disposes of the package.
 */
#include "parkour/ParkourFigure.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

constexpr int UNIT_LAYER = 14;
constexpr float SPRITES_A_SECOND = 15;

} // namespace

ParkourFigure::Inst ParkourFigure::Spawn(const std::string& path, Transform& parent, Vector3 localPosition,
                                         Build build) {
    QX_HOOK_STATIC(ParkourFigure, Spawn, path, parent, localPosition, build);
    auto inst = std::make_shared<AnimationDynamicInst>(path);
    inst->Create();
    // No component is attached yet to dispose of the package, so a failure has to do it here.
    if (!inst->_aniPkg || !parent.IsAlive()) {
        inst->Dispose();
        throw Error("cannot spawn a unit from '{}' under '{}': {}", path, parent.Name(),
                    parent.IsAlive() ? "the package does not load" : "that object is destroyed");
    }
    SceneObject& object = *inst->sceneObject;
    // From here on, the end of the object also gives the package back.
    object.Attach<ParkourFigure>().m_Inst = inst;
    object.SetLayer(UNIT_LAYER);
    object.SetTag(build.tag);
    inst->spriteRenderer->SetSortingOrder(build.sortingOrder);
    // With false the object does not keep its world placement; the position and scale set next are
    // relative to the parent.
    inst->transform->SetParent(&parent, false);
    inst->transform->SetLocalPosition(localPosition);
    inst->transform->SetLocalScale(Vector3(build.scale));
    return inst;
}

void ParkourFigure::Play(const Inst& inst, std::string_view aniName) {
    QX_HOOK_STATIC(ParkourFigure, Play, inst, aniName);
    if (inst && inst->sceneObject)
        inst->Play(aniName, false, SPRITES_A_SECOND, true);
}

void ParkourFigure::Remove(const Inst& inst) {
    QX_HOOK_STATIC(ParkourFigure, Remove, inst);
    if (SceneObject* object = inst ? inst->sceneObject.Get() : nullptr) {
        object->Destroy();
        // Destroy takes effect only later, so the pointer is still valid here.
        object->SetActive(false);
    }
}

// Rather than OnDestroy, which a unit spawned into an inactive block never gets.
void ParkourFigure::OnRelease() {
    Component::OnRelease();
    // Empty on a component that Spawn did not attach.
    if (m_Inst)
        m_Inst->Dispose();
}

QX_CLASS(ParkourFigure, "qx.ParkourFigure", Component) {}

} // namespace qx
