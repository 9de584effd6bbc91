#pragma once

#include "engine/scene/SceneObject.h"
#include "worldmap/MapHelper.h"

#include <map>

namespace qx {

/// The map viewer: the user drags the main camera over the ground, and the pieces of the cells around it are shown.
class WorldRefresh final : public Component {
public:
    /// Where the main camera's ray through a screen point meets the ground, z = 0; the origin when it does not.
    Vector3 GetRayPoint(Vector2 touchPosition) const;

    /// Whether the cell is on the map and inside the window.
    bool IsValid(GridPoint grid) const;

    /// A released piece of that template, else a new one; null when templateDic lacks it.
    SceneObject* GetSceneObjectFormPool(const std::string& templatePath);
    void RemoveSceneObjectToPool(SceneObject* go);

    std::map<std::string, Handle<SceneObject>> templateDic; ///< By template path.
    MapType mapType = MapType::WorldMap;

private:
    static constexpr int _offset = 1; ///< The window reaches this many cells to each side of the camera's.

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Drag(Transform& camera);
    void MoveWindow(GridPoint center);
    void Show(GridPoint cell);

    std::map<std::string, std::vector<Handle<SceneObject>>> _goPoolDic; ///< Released pieces, by template path.
    /// The pieces handed out and not released yet, with their template paths; at most the window's, unless callers
    /// keep pieces, and never one that has been destroyed.
    std::vector<std::pair<Handle<SceneObject>, std::string>> m_GoPaths;
    std::map<GridPoint, Handle<SceneObject>> _goDic; ///< The pieces shown.
    GridPoint _viewCenter;
    bool m_HasWindow = false;
    bool _isMoving = false;
    Vector2 _touchPos{0}; ///< On the screen, at the last drag step.
};

} // namespace qx
