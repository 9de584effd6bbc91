/*
 * Registers placed pieces in the map's layers, one byte for each grid or cell, and supplies the
 * neutral answers that a kind of map can override. Named pieces go through AddNamed, which turns a
 * scene name into a number from 1 into the layer's name list; blockers need no list and store 1 or
 * 2. A byte has a meaning only together with its list, so names are appended here and not
 * reordered.
 */
#include "worldmap/BaseMapConfig.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FileUtils.h"
#include "worldmap/MapHelper.h"
#include "worldmap/MapUtil.h"

#include <filesystem>

namespace qx {
namespace {

constexpr std::string_view TEMPLATE_ENDING = ".template";
constexpr std::size_t MAX_NAMES = 255; ///< One byte indexes them, and 0 is no name.

/// How a layer treats a name that its list lacks.
struct NameRule {
    // Logged when there is neither a template nor a picture. Without a folder neither is looked
    // for, so this is the error that such a layer gives.
    const char* unknownError;
    const char* folder = nullptr; ///< The folder of its templates and pictures, if the layer learns names.
    const char* noTemplateError = nullptr;
};

/// Appends the name, or logs why it may not be.
bool Learn(std::vector<std::string>& names, const std::string& name, const NameRule& rule) {
    const auto hasFile = [&](std::string_view root, std::string_view ending) {
        return rule.folder && FileUtils::ExistsFile(fmt::format("{}/{}/{}/{}{}", MapHelper::AssetFolder(), root,
                                                                rule.folder, name, ending));
    };
    if (!hasFile("GeneratedAssets/worldmap2d/world_map", TEMPLATE_ENDING)) {
        // The picture only decides which message is logged; without a template the name is refused
        // either way.
        Console::Error("{}{}", hasFile("Art/WorldMap2d", ".png") ? rule.noTemplateError : rule.unknownError, name);
        return false;
    }
    // With 254 names the next one becomes number 255, the last that fits. One more would be number
    // 256, which a byte turns into 0, the mark for an empty place.
    if (names.size() >= MAX_NAMES) {
        Console::Error("cannot place '{}': a map can use only {} names from \"{}\"", name, MAX_NAMES, rule.folder);
        return false;
    }
    names.push_back(name);
    return true;
}

// Looks the name up, checks the key, and only then lets an unknown name join the list. The test
// for a known name expects Find to answer with a place below names.size() exactly when the list
// has the name.
void AddNamed(MapLayer& layer, std::vector<std::string>& names, NameIndex& places, GridPoint key,
              std::string_view sceneName, const NameRule& rule) {
    layer.Prefetch(key); // The name is looked up meanwhile.
    const std::string name = MapUtil::GetNameKey(sceneName);
    const std::size_t index = places.Find(names, name);
    // This comes before Learn, so a piece on a refused key neither adds a name nor logs one as
    // unknown.
    if (!layer.Accepts(key))
        return;
    // `index` was taken before the append, so a name learned into a list of four has index 4 and
    // is stored as 5.
    if (index < names.size() || Learn(names, name, rule))
        layer.Add(key, static_cast<std::uint8_t>(index + 1));
}

} // namespace

// The base has no ground pieces: the empty path stands for none, and a kind of map that has them
// overrides this.
std::string BaseMapConfig::GetRandomMapTemplatePath(int x, int y) {
    QX_HOOK(BaseMapConfig, GetRandomMapTemplatePath, x, y);
    return {};
}

std::string BaseMapConfig::GetMapTemplatePathByCfg(int x, int y) {
    QX_HOOK(BaseMapConfig, GetMapTemplatePathByCfg, x, y);
    return {};
}

Vector3 BaseMapConfig::GetTerrainPos(int x, int y) {
    QX_HOOK(BaseMapConfig, GetTerrainPos, x, y);
    return Vector3(0);
}

std::string BaseMapConfig::GetLakeName(int x, int y) {
    QX_HOOK(BaseMapConfig, GetLakeName, x, y);
    return {};
}

std::string BaseMapConfig::GetHillName(int x, int y) {
    QX_HOOK(BaseMapConfig, GetHillName, x, y);
    return {};
}

// Keys are cells, not grids. With the default sizes the layer is 25 cells wide: (1201 + 51 - 1) /
// 51 gives 24, and the lowest bit is set to make it odd.
void BaseMapConfig::AddTerrainChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddTerrainChar, key, name);
    AddNamed(_terrainCharDic, _terrainNameList, _terrainNames, key, name, {FixedText("No terrain name ")});
}

void BaseMapConfig::AddLakeChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddLakeChar, key, name);
    AddNamed(_lakeCharDic, _lakeNameList, _lakeNames, key, name, {FixedText("No lake name ")});
}

void BaseMapConfig::AddHillChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddHillChar, key, name);
    AddNamed(_hillCharDic, _hillNameList, _hillNames, key, name, {FixedText("No hill name ")});
}

// Front and back trees share one list and one index, so the same tree has the same number in both
// layers, whichever met it first.
void BaseMapConfig::AddFrontTreeChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddFrontTreeChar, key, name);
    AddNamed(_fTreeCharDic, _treeNameList, _treeNames, key, name,
             {FixedText("No fTree name "), "plant", FixedText("!!!!!No set tree template ")});
}

void BaseMapConfig::AddBackTreeChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddBackTreeChar, key, name);
    AddNamed(_bTreeCharDic, _treeNameList, _treeNames, key, name,
             {FixedText("No bTree name "), "plant", FixedText("!!!!!No set tree template ")});
}

void BaseMapConfig::AddDecalChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddDecalChar, key, name);
    AddNamed(_decalCharDic, _decalNameList, _decalNames, key, name,
             {FixedText("No decal name "), "decal", FixedText("!!!!!No decal template ")});
}

void BaseMapConfig::AddObjcetChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddObjcetChar, key, name);
    AddNamed(_objectCharDic, _objectNameList, _objectNames, key, name,
             {FixedText("No object name "), "object", FixedText("!!!!!No object template ")});
}

void BaseMapConfig::AddBaffleChar(GridPoint key, std::string_view name) {
    QX_HOOK(BaseMapConfig, AddBaffleChar, key, name);
    // The scene name is searched as it is, not through GetNameKey, and the case of the letters
    // counts: "lake_03" gives 1, "Lake_03" gives 2.
    _baffleCharDic.Add(key, name.find("lake") != std::string_view::npos ? 1 : 2);
}

// Both kinds of blocker count; the difference between 1 and 2 is not visible here.
bool BaseMapConfig::IsBaffle(GridPoint key) const {
    QX_HOOK(BaseMapConfig, IsBaffle, key);
    return _baffleCharDic.Holds(key);
}

// The base knows no destination and copies nothing. An override can name its files in a Delivery
// and leave the work to Deliver.
void BaseMapConfig::CopyCfgFileToProject() {
    QX_HOOK(BaseMapConfig, CopyCfgFileToProject);
}

void BaseMapConfig::Dispose() {
    QX_HOOK(BaseMapConfig, Dispose);
}

std::string BaseMapConfig::ArtPath(std::string_view path) {
    QX_HOOK_STATIC(BaseMapConfig, ArtPath, path);
    return fmt::format("{}/Art/WorldMap2d/world_map/{}", MapHelper::AssetFolder(), path);
}

std::string BaseMapConfig::TemplatePath(std::string_view folder, std::string_view piece) {
    QX_HOOK_STATIC(BaseMapConfig, TemplatePath, folder, piece);
    // Only the last part of the asset folder is kept, so "/work/game/Assets" gives a path that
    // begins with "Assets/". The folder must not end in a slash, since filename() would then be
    // empty.
    return fmt::format("{}/Art/WorldMap2d/world_map/MapTemplates/{}/{}{}",
                       std::filesystem::path(MapHelper::AssetFolder()).filename().string(), folder, piece,
                       TEMPLATE_ENDING);
}

// Fills the lists that no Add method here uses; they reach the game through the name table alone.
// A second call replaces them.
void BaseMapConfig::ScanArtFolders() {
    _riverNameList = MapUtil::GetPictureNames(ArtPath("river"));
    _resNameList = MapUtil::GetPictureNames(ArtPath("res"));
    _otherNameList = MapUtil::GetPictureNames(ArtPath("others"));
}

// Scripts see the values under these names, so a new value of the enum needs a line here as well.
QX_ENUM(MapRootType, "qx.worldMap.MapRootType") {
    e.Add("BAFFLE", MapRootType::BAFFLE);
    e.Add("TERRAIN", MapRootType::TERRAIN);
    e.Add("Lake", MapRootType::Lake);
    e.Add("BTree", MapRootType::BTree);
    e.Add("FTree", MapRootType::FTree);
    e.Add("Hill", MapRootType::Hill);
    e.Add("Decal", MapRootType::Decal);
    e.Add("Object", MapRootType::Object);
}

QX_CLASS(BaseMapConfig, "qx.worldMap.BaseMapConfig") {}

} // namespace qx
