/*
 * Places a list of sprite objects by their index and gives them a common sorting and layer. The
 * setters store a value and run RefreshPos over the whole list, so a change to sceneObjects alone
 * moves nothing until a setter is called.
 */
#include "render/CityGrid.h"

#include "engine/graphics/Layers.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/Utils.h"

namespace qx {

void CityGrid::SetCellWidth(float width) {
    QX_HOOK(CityGrid, SetCellWidth, width);
    m_CellWidth = width;
    RefreshPos();
}

void CityGrid::SetCellHight(float height) {
    QX_HOOK(CityGrid, SetCellHight, height);
    m_CellHight = height;
    RefreshPos();
}

void CityGrid::SetColunmLimit(int limit) {
    QX_HOOK(CityGrid, SetColunmLimit, limit);
    m_ColunmLimit = limit;
    RefreshPos();
}

void CityGrid::RefreshPos() {
    QX_HOOK(CityGrid, RefreshPos);
    // The limit is part of the condition, so a negative one ends the loop before the first child.
    for (int i = 0; m_ColunmLimit >= 0 && i < std::ssize(sceneObjects); ++i) {
        SceneObject& child = *sceneObjects[i];
        // With 3 columns, child 7 falls in column 1 of row 2, the cell (1, -2); at width 2 and
        // height 1 it lands at (2, -2). The case for 0 also avoids a division by zero.
        const Vector2 cell = m_ColunmLimit > 0 ? Vector2(i % m_ColunmLimit, -(i / m_ColunmLimit)) : Vector2(i, 0);
        child.GetTransform().SetLocalPosition({cell * Vector2(m_CellWidth, m_CellHight), 0});

        auto* renderer = child.GetComponent<SpriteRenderer>();
        // This ends the layout midway: earlier children are done, this one has been moved but not
        // sorted, and later ones are untouched.
        if (!renderer)
            throw Error("cannot lay out '{}' in the grid '{}': it has no sprite renderer", child.Name(), Name());
        renderer->SetSortingLayerName("backGround");
        renderer->SetSortingOrder(0);
        Utils::SetLayer(&child, Layers::FromName("ProgramerUsage_MainCity2D"), true);
    }
}

QX_CLASS(CityGrid, "CityGrid", Component) {
    c.Stored<&CityGrid::sceneObjects>("sceneObjects");
    c.Stored<&CityGrid::m_CellWidth>("_cellWidth");
    c.Stored<&CityGrid::m_CellHight>("_cellHight");
    c.Stored<&CityGrid::m_ColunmLimit>("_colunmLimit");
}

} // namespace qx
