#pragma once

#include "engine/core/EngineObject.h"

namespace qx {

/// What renderers draw with: a texture, sprite, mesh, shader or material.
class GraphicsAsset : public EngineObject {
public:
    /// Whether the handle names an asset that has been destroyed. The first time, an error names that asset.
    template <class T>
    static bool IsLost(const Handle<T>& handle) {
        const bool isLost = handle.GetId().generation != 0 && !handle;
        if (isLost)
            ReportLost(handle.GetId());
        return isLost;
    }

    /// Notes that a draw list holds something of this asset.
    void MarkDrawn() { m_WasDrawn = true; }

protected:
    GraphicsAsset() = default;

    /// Has the draw lists made anew if one holds something of this asset.
    void Changed();

    void OnRelease() override;

private:
    static void ReportLost(Id id);

    bool m_WasDrawn = false;
};

} // namespace qx
