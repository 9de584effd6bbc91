#pragma once

#include "engine/scene/Component.h"
#include "framework/components/SetPropertyAttribute.h"

namespace qx {

/// The measures of a grid layout. It only holds them, and places nothing.
class GridTransform final : public Component {
public:
    static inline FieldMarkers s_Markers{{"_cellWidth", SetPropertyAttribute("CellWidth")},
                                         {"_cellHeight", SetPropertyAttribute("CellHeight")},
                                         {"_colunmLimit", SetPropertyAttribute("ColunmLimit")}};

    float CellWidth() const { return m_CellWidth; }
    void SetCellWidth(float width) { m_CellWidth = width; }
    float CellHeight() const { return m_CellHeight; }
    void SetCellHeight(float height) { m_CellHeight = height; }
    int ColunmLimit() const { return m_ColunmLimit; }
    void SetColunmLimit(int limit) { m_ColunmLimit = limit; }

private:
    float m_CellWidth = 0, m_CellHeight = 0;
    int m_ColunmLimit = 0;
};

} // namespace qx
