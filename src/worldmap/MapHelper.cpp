/*
 * Keeps the one map configuration that the tools share, building it on first demand. Init sets the
 * kind and drops the old configuration, so without it s_MapConfig builds the world map's. A
 * reference from s_MapConfig must not be kept across Init or Clear.
 */
#include "worldmap/MapHelper.h"

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/MineAeraMapConfig.h"
#include "worldmap/WorldMapConfig.h"

#include <filesystem>

namespace qx {

void MapHelper::Init(MapType mapType) {
    QX_HOOK_STATIC(MapHelper, Init, mapType);
    s_MapType = mapType;
    _mapConfig.reset();
}

void MapHelper::Clear() {
    QX_HOOK_STATIC(MapHelper, Clear);
    // The holder is emptied before Dispose runs, so a second Clear does nothing.
    if (const auto config = std::exchange(_mapConfig, nullptr))
        config->Dispose();
}

BaseMapConfig& MapHelper::s_MapConfig() {
    QX_HOOK_STATIC(MapHelper, s_MapConfig);
    if (_mapConfig)
        return *_mapConfig;
    if (s_MapType == MapType::MineArea)
        return *(_mapConfig = std::make_shared<MineAeraMapConfig>());
    // An unknown kind is logged, then treated as the world map.
    if (s_MapType != MapType::WorldMap)
        Console::Error("地图类型错误！！！！");
    return *(_mapConfig = std::make_shared<WorldMapConfig>());
}

std::string MapHelper::AssetFolder() {
    QX_HOOK_STATIC(MapHelper, AssetFolder);
    namespace fs = std::filesystem;
    const fs::path folder =
        s_AssetFolder.empty() ? fs::path(Application::Options().contentFolder) / Application::SettingText("assetFolder")
                              : fs::path(s_AssetFolder);
    // An absolute folder replaces the working directory here. The empty last part adds a separator
    // that parent_path takes off again, so "Assets" and "Assets/" give the same result.
    return (fs::current_path() / folder / "").lexically_normal().parent_path();
}

QX_ENUM(MapType, "qx.worldMap.MapType") {
    e.Add("WorldMap", MapType::WorldMap);
    e.Add("MineArea", MapType::MineArea);
}

QX_CLASS(MapHelper, "qx.worldMap.MapHelper") {}

} // namespace qx
