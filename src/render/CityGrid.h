#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/components/SetPropertyAttribute.h"

namespace qx {

/// Lays sprites out in rows, going right and down, and puts them on the city's background layers. Each setter lays
/// them out anew.
class CityGrid final : public Component {
public:
    static inline FieldMarkers s_Markers{{"_cellWidth", SetPropertyAttribute("CellWidth")},
                                         {"_cellHight", SetPropertyAttribute("CellHight")},
                                         {"_colunmLimit", SetPropertyAttribute("ColunmLimit")}};

    float CellWidth() const { return m_CellWidth; }
    void SetCellWidth(float width);
    float CellHight() const { return m_CellHight; }
    void SetCellHight(float height);

    /// Columns in a row. 0 makes one row of all; below 0 nothing is laid out.
    int ColunmLimit() const { return m_ColunmLimit; }
    void SetColunmLimit(int limit);

    std::vector<Handle<SceneObject>> sceneObjects;

private:
    friend struct Description<CityGrid>;

    void RefreshPos();

    float m_CellWidth = 0, m_CellHight = 0;
    int m_ColunmLimit = 0;
};

} // namespace qx
