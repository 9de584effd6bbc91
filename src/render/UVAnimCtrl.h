#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qx {

/// Animates the main texture of its object's materials: steps through a sheet row by row, or scrolls.
class UVAnimCtrl final : public Component {
public:
    bool IsEnable() const { return m_IsEnable; }

    /// True switches the component on; false switches it off at its next frame.
    void SetIsEnable(bool isEnable);

    /// One step, whatever IsEnable says.
    void UpdateFrame();

    bool loop = true;
    float offsetX = 0, offsetY = 0;

    float scrollSpeed = 5; ///< Cells of the sheet a second.
    float countX = 4, countY = 4;

    bool isOffset = false; ///< Scrolls, by (ox, oy) each frame.
    float ox = 0, oy = 0;

private:
    friend struct Description<UVAnimCtrl>;

    void OnCreate() override;
    void OnFrame() override;

    // Both say whether the animation goes on.
    bool Scroll();
    bool StepThroughSheet();

    bool m_IsEnable = true;
    float m_RowSeconds = 0;
    float m_Row = 0;
};

} // namespace qx
