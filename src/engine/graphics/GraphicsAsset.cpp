/*
 * Has draw lists made anew when an asset they use changes or goes, and keeps a record of destroyed
 * assets so that a lost handle can still be reported by type and name.
 */
#include "engine/graphics/GraphicsAsset.h"

#include "engine/core/Console.h"
#include "engine/graphics/RenderQueue.h"
#include "engine/script/Registry.h"

#include <map>

namespace qx {
namespace {

struct Destroyed {
    std::uint32_t generation = 0;
    const Type* type = nullptr;
    std::string name;
    bool isReported = false;
};

/// The last asset destroyed in each slot, so the map never outgrows the slots.
Immortal<std::map<std::uint32_t, Destroyed>> s_Destroyed;

} // namespace

void GraphicsAsset::Changed() {
    // Clearing the flag lets a run of changes invalidate the lists once, until MarkDrawn sets it
    // again.
    if (std::exchange(m_WasDrawn, false))
        RenderQueue::InvalidateAll();
}

void GraphicsAsset::OnRelease() {
    (*s_Destroyed)[GetId().index] = {GetId().generation, &GetType(), Name()};
    Changed();
}

void GraphicsAsset::ReportLost(Id id) {
    Destroyed& last = (*s_Destroyed)[id.index];
    // A record from another generation belongs to a different asset that used the slot, so nothing
    // is reported. A newly made entry has generation 0, which IsLost never passes.
    if (last.generation == id.generation && !std::exchange(last.isReported, true))
        Console::Error("Cannot draw with the {} '{}': it has been destroyed or unloaded.", last.type->ShortName(),
                       last.name);
}

QX_CLASS(GraphicsAsset, "Engine.GraphicsAsset", EngineObject) {}

} // namespace qx
