/*
 * Shows a moving window of map pieces around the main camera and recycles those that leave it.
 * Each frame first applies the drag, then finds the camera's cell, and rebuilds the window only
 * when that cell has changed. Pieces go from the pool or a template into _goDic, and back to the
 * pool by the path noted in m_GoPaths. The configuration is the one shared through MapHelper, set
 * up on the first frame and dropped on destruction.
 */
#include "worldmap/WorldRefresh.h"

#include "engine/core/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/MapUtil.h"

#include <algorithm>

namespace qx {

void WorldRefresh::OnFirstFrame() {
    QX_HOOK(WorldRefresh, OnFirstFrame);
    MapHelper::Init(mapType);
}

void WorldRefresh::OnFrame() {
    QX_HOOK(WorldRefresh, OnFrame);
    const Camera* camera = Camera::Main();
    if (!camera)
        return;
    Drag(camera->GetTransform());
    const GridPoint cell = MapUtil::GetCellGridByWorldPos(camera->GetTransform().LocalPosition());
    // The flag forces the first window, as the camera may start in the very cell that _viewCenter
    // holds by default.
    if (!m_HasWindow || cell != _viewCenter)
        MoveWindow(cell);
}

void WorldRefresh::OnDestroy() {
    QX_HOOK(WorldRefresh, OnDestroy);
    MapHelper::Clear();
}

void WorldRefresh::Drag(Transform& camera) {
    QX_HOOK(WorldRefresh, Drag, camera);
    const Vector2 pointer = Input::MousePosition();
    if (Input::WentDown(Input::MOUSE)) {
        _isMoving = true;
        // The press only notes the pointer, so the camera does not jump from where the last drag
        // ended.
        _touchPos = pointer;
    } else if (_isMoving && Input::IsHeld(Input::MOUSE)) {
        // Moves the camera against the pointer, so that the ground seems to follow it: if the
        // ground point goes from x = 2 to x = 3, the camera goes 1 to the left. Both rays must be
        // cast before the camera moves.
        camera.SetPosition(camera.Position() - (GetRayPoint(pointer) - GetRayPoint(_touchPos)));
        _touchPos = pointer;
    } else if (Input::WentUp(Input::MOUSE)) {
        _isMoving = false;
    }
}

void WorldRefresh::MoveWindow(GridPoint center) {
    QX_HOOK(WorldRefresh, MoveWindow, center);
    // Must come before the loops, as IsValid measures from it.
    _viewCenter = center;
    m_HasWindow = true;
    // Walks a copy, because the body erases from _goDic. Releasing before showing lets the new
    // cells reuse these pieces: from (5, 5) to (6, 5), column 4 is released and column 7 is
    // filled.
    for (const auto& [cell, piece] : std::map(_goDic)) {
        if (!IsValid(cell)) {
            RemoveSceneObjectToPool(piece.Get());
            _goDic.erase(cell);
        }
    }
    for (int x = center.x - _offset; x <= center.x + _offset; ++x)
        for (int y = center.y - _offset; y <= center.y + _offset; ++y)
            if (IsValid({x, y}) && !_goDic.contains({x, y}))
                Show({x, y});
}

void WorldRefresh::Show(GridPoint cell) {
    QX_HOOK(WorldRefresh, Show, cell);
    SceneObject* piece = GetSceneObjectFormPool(MapHelper::s_MapConfig().GetMapTemplatePathByCfg(cell));
    // The cell stays out of _goDic, so the next window move that covers it tries again.
    if (!piece)
        return;
    piece->SetName(fmt::format("{}@{}_{}", Name(), cell.x, cell.y));
    piece->GetTransform().SetParent(&GetTransform());
    piece->GetTransform().SetPosition(MapHelper::s_MapConfig().GetTerrainPos(cell));
    _goDic[cell] = piece;
}

Vector3 WorldRefresh::GetRayPoint(Vector2 touchPosition) const {
    QX_HOOK(WorldRefresh, GetRayPoint, touchPosition);
    const Camera* camera = Camera::Main();
    if (!camera)
        return Vector3(0);
    const Ray ray = camera->ScreenPointToRay(touchPosition);
    // Opposite signs mean that the ray runs towards z = 0. From z = -10 with direction z = 1, the
    // point is 10 directions on. A level ray gives the product 0, which also rules out a division
    // by zero.
    const bool headsForGround = ray.origin.z * ray.direction.z < 0;
    return headsForGround ? ray.origin - ray.direction * (ray.origin.z / ray.direction.z) : Vector3(0);
}

bool WorldRefresh::IsValid(GridPoint grid) const {
    QX_HOOK(WorldRefresh, IsValid, grid);
    return MapUtil::IsInMapCellRange(grid) && std::abs(_viewCenter.x - grid.x) <= _offset &&
           std::abs(_viewCenter.y - grid.y) <= _offset;
}

SceneObject* WorldRefresh::GetSceneObjectFormPool(const std::string& templatePath) {
    QX_HOOK(WorldRefresh, GetSceneObjectFormPool, templatePath);
    if (templatePath.empty())
        return nullptr;
    std::vector<Handle<SceneObject>>& released = _goPoolDic[templatePath];
    std::erase(released, nullptr); // Destroyed while they waited.

    SceneObject* piece = nullptr;
    if (!released.empty()) {
        piece = released.back().Get();
        released.pop_back();
    } else if (const auto known = templateDic.find(templatePath); known != templateDic.end() && known->second) {
        piece = &known->second->Instantiate();
    }
    if (!piece)
        return nullptr;
    // Released pieces were switched off when they went to the pool.
    piece->SetActive(true);
    // Entries of destroyed pieces would otherwise pile up, since those are never released.
    std::erase_if(m_GoPaths, [](const auto& handedOut) { return !handedOut.first; });
    m_GoPaths.emplace_back(piece, templatePath);
    return piece;
}

void WorldRefresh::RemoveSceneObjectToPool(SceneObject* go) {
    QX_HOOK(WorldRefresh, RemoveSceneObjectToPool, go);
    if (!go)
        return;
    // Any piece is hidden, even one that the pool does not know.
    go->SetActive(false);
    // A piece that is not handed out, or not from this pool, is filed nowhere: so none is handed out twice.
    const auto handedOut = std::ranges::find(m_GoPaths, go, [](const auto& entry) { return entry.first.Get(); });
    if (handedOut == m_GoPaths.end())
        return;
    // Has to come before the erase, which ends the entry that both values are read from.
    _goPoolDic[handedOut->second].push_back(handedOut->first);
    m_GoPaths.erase(handedOut);
}

QX_CLASS(WorldRefresh, "qx.worldMap.WorldRefresh", Component) {
    c.Stored<&WorldRefresh::templateDic>("templateDic");
    c.Stored<&WorldRefresh::mapType>("mapType");
}

} // namespace qx
