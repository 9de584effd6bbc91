#pragma once

#include "engine/scene/Component.h"
#include "render/AnimationDynamicInst.h"

namespace qx {

/// Ties a unit's flip-book to its scene object: however that goes, the package is given back.
class ParkourFigure final : public Component {
public:
    using Inst = std::shared_ptr<AnimationDynamicInst>;

    struct Build {
        const char* tag;
        float scale;
        int sortingOrder;
    };

    /// A figure on the units' layer, under `parent`. An error, which leaves nothing behind, when the package is
    /// missing.
    static Inst Spawn(const std::string& path, Transform& parent, Vector3 localPosition, Build build);

    // These pass over a figure that is null or gone.
    static void Play(const Inst& inst, std::string_view aniName);
    static void Remove(const Inst& inst); ///< It touches nothing from now on, and is destroyed when the frame ends.

    /// The figure's unit component; null when it is gone.
    template <class Unit>
    static Unit* UnitOf(const Inst& inst) {
        return inst && inst->sceneObject ? inst->sceneObject->GetComponent<Unit>() : nullptr;
    }

private:
    void OnRelease() override;

    Inst m_Inst;
};

} // namespace qx
