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

    float CellWidth() const;
    void SetCellWidth(float width);
    float CellHeight() const;
    void SetCellHeight(float height);
    int ColunmLimit() const;
    void SetColunmLimit(int limit);

private:
    float m_CellWidth = 0, m_CellHeight = 0;
    int m_ColunmLimit = 0;
};

} // namespace qx
