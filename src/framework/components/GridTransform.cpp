/*
 * Holds three grid measures behind accessor pairs and registers them as stored properties. A
 * getter returns its field and a setter overwrites it without a range check, so a zero or negative
 * size stays as given.
 */
#include "framework/components/GridTransform.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

float GridTransform::CellWidth() const {
    QX_HOOK(GridTransform, CellWidth);
    return m_CellWidth;
}

void GridTransform::SetCellWidth(float width) {
    QX_HOOK(GridTransform, SetCellWidth, width);
    m_CellWidth = width;
}

float GridTransform::CellHeight() const {
    QX_HOOK(GridTransform, CellHeight);
    return m_CellHeight;
}

void GridTransform::SetCellHeight(float height) {
    QX_HOOK(GridTransform, SetCellHeight, height);
    m_CellHeight = height;
}

int GridTransform::ColunmLimit() const {
    QX_HOOK(GridTransform, ColunmLimit);
    return m_ColunmLimit;
}

void GridTransform::SetColunmLimit(int limit) {
    QX_HOOK(GridTransform, SetColunmLimit, limit);
    m_ColunmLimit = limit;
}

// Each measure is bound through its accessors, not its field. The stored names match the keys of
// s_Markers, so a rename must change both.
QX_CLASS(GridTransform, "qx.GridTransform", Component) {
    c.Stored<&GridTransform::CellWidth, &GridTransform::SetCellWidth>("_cellWidth");
    c.Stored<&GridTransform::CellHeight, &GridTransform::SetCellHeight>("_cellHeight");
    c.Stored<&GridTransform::ColunmLimit, &GridTransform::SetColunmLimit>("_colunmLimit");
}

} // namespace qx
