#include "framework/components/GridTransform.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(GridTransform, "qx.GridTransform", Component) {
    c.Stored<&GridTransform::CellWidth, &GridTransform::SetCellWidth>("_cellWidth");
    c.Stored<&GridTransform::CellHeight, &GridTransform::SetCellHeight>("_cellHeight");
    c.Stored<&GridTransform::ColunmLimit, &GridTransform::SetColunmLimit>("_colunmLimit");
}

} // namespace qx
