#pragma once

#include "engine/scene/SceneObject.h"
#include "worldmap/GridPoint.h"

#include <set>

namespace qx {

/// Tidies a map's art, which hangs below this object in one child for each layer.
class FixedSprite final : public Component {
public:
    /// Gives each layer's sprites their sorting layer, and warns of those that have no picture in the art folder.
    void Excute();

    /// Snaps the children of `root` to the centres, or bottom vertices, of their grids, which join `gridHash`. A child
    /// whose grid is in there already is logged and destroyed.
    static void CorrectStaticObjects(Transform* root, std::set<GridPoint>& gridHash, bool isBottom);

    /// Gives the sprites below `root` the sorting layer, and warns of those that have no picture in the art folder
    /// named by `root`, up to a "(" that does not begin its name.
    static void CorrectSprite(Transform* root, const std::string& sortingLayerName);

private:
    static constexpr const char* LayerName_Decal = "14";
    static constexpr const char* LayerName_Object = "15";
    static constexpr const char* LayerName_Lake = "16";
    static constexpr const char* LayerName_PlantBack = "17";
    static constexpr const char* LayerName_Hill = "18";
    static constexpr const char* LayerName_PlantFront = "19";
};

} // namespace qx
