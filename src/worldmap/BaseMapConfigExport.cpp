/*
 * Writes the collected layers as raw and gzip files, the blockers as text for the server, and the
 * name lists as a Lua table. Lakes, hills and objects are also packed into one decoration layer,
 * whose bytes hold a type and a name number. A merge that fails leaves empty decoration files, and
 * Deliver takes these as the sign to copy nothing. The bytes count into the name lists, so layers
 * and name table belong to the same export.
 */
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "framework/FileUtils.h"
#include "worldmap/BaseMapConfig.h"
#include "worldmap/LayerFile.h"
#include "worldmap/MapHelper.h"

#include <filesystem>

namespace qx {
namespace {

constexpr const char* NAME_TABLE = "MapNameCfgAuto.lua";
constexpr const char* DECORATION = "DecorateCfgAuto.bin";

constexpr int INDEX_BITS = 6;
// With 6 bits this is 63. It serves both as the highest name number and as the mask that cuts the
// number out of a byte.
constexpr int MAX_MERGED_INDEX = (1 << INDEX_BITS) - 1;
// In the order of MergeInputs, as the position of a layer there picks its type here. The lists in
// CanMergeCfg follow the same order.
constexpr std::array MERGED_TYPES = {DecorateType::Lake, DecorateType::Hill, DecorateType::Object};

// "LakeCfgAuto.bin" becomes "LakeCfgGZipAuto.bin". A name without "Auto" would come back
// unchanged, and the gzip copy would then overwrite the raw file.
std::string GzipName(std::string_view fileName) {
    return ReplaceAll(fileName, "Auto", "GZipAuto");
}

std::string LuaQuoted(std::string text) {
    // The backslash has to come first. Later it would also double the backslashes that the other
    // replacements put in, and a quote in a name would end the Lua string early.
    for (const auto& [plain, escaped] : {std::pair{"\\", "\\\\"}, {"'", "\\'"}, {"\n", "\\n"}, {"\r", "\\r"}})
        text = ReplaceAll(text, plain, escaped);
    return "'" + text + "'";
}

/// One member of the name table, ten names a line.
std::string LuaList(std::string_view key, const std::vector<std::string>& names) {
    std::string entries;
    // Entries 0, 10, 20 and so on begin a new line. The order of the list is kept, because a
    // layer's byte 1 means the first name, just as Lua counts.
    for (std::size_t i = 0; i < names.size(); ++i)
        entries += fmt::format("{}{}{}", i > 0 ? ", " : "", i % 10 == 0 ? "\n\t\t" : "", LuaQuoted(names[i]));
    return fmt::format("\t{} = {{{}\n\t}},\n", key, entries);
}

} // namespace

void BaseMapConfig::Export(bool isRandom) {
    QX_HOOK(BaseMapConfig, Export, isRandom);
    if (isRandom)
        ExportBaffleCfgToServer();
    ExportCharCfgToClient(isRandom);
    ExportAssetNameToLua();
}

void BaseMapConfig::ExportCharCfgToClient(bool isRandom) {
    QX_HOOK(BaseMapConfig, ExportCharCfgToClient, isRandom);
    // These stay empty when `isRandom` is false, and MergeCfg takes an empty view as a layer with
    // nothing in it. The decoration then holds objects only.
    ByteView lakes, hills;
    if (isRandom) {
        ExportLayer("TerrainCfgAuto.bin", _terrainCharDic);
        ExportLayer("LakeCfgAuto.bin", _lakeCharDic);
        ExportLayer("HillCfgAuto.bin", _hillCharDic);
        ExportLayer("BaffleCfgAuto.bin", _baffleCharDic);
        lakes = _lakeCharDic.GetBytes();
        hills = _hillCharDic.GetBytes();
    }
    ExportLayer("FTreeCfgAuto.bin", _fTreeCharDic);
    ExportLayer("BTreeCfgAuto.bin", _bTreeCharDic);
    ExportLayer("DecalCfgAuto.bin", _decalCharDic);
    ExportLayer("ObjectCfgAuto.bin", _objectCharDic);
    // Written even when the merge fails: the empty result replaces an earlier decoration, which no
    // longer fits the map.
    WriteLayerFiles(DECORATION, MergeCfg({lakes, hills, _objectCharDic.GetBytes()}));
}

std::string BaseMapConfig::ExportPath(std::string_view fileName) const {
    QX_HOOK(BaseMapConfig, ExportPath, fileName);
    // Checked here because the file methods get their paths from here; otherwise an empty folder
    // would turn "/name" into a path at the root of the disk.
    if (exportCfgDir.empty())
        throw Error("there is no place for '{}': the map configuration has no export folder", fileName);
    return fmt::format("{}/{}", exportCfgDir, fileName);
}

// A layer without bytes has both its files removed instead of written. Removing a file that does
// not exist is no error, so a first export passes too.
void BaseMapConfig::ExportLayer(const std::string& fileName, const MapLayer& layer) const {
    QX_HOOK(BaseMapConfig, ExportLayer, fileName, layer);
    if (!layer.GetBytes().empty())
        return WriteLayerFiles(fileName, layer.GetBytes());
    // The bytes of an earlier export would point into the wrong name table.
    for (const std::string& name : {fileName, GzipName(fileName)})
        std::filesystem::remove(ExportPath(name));
}

void BaseMapConfig::WriteLayerFiles(const std::string& fileName, ByteView bytes) const {
    QX_HOOK(BaseMapConfig, WriteLayerFiles, fileName, bytes);
    Console::Info("{} = {}", fileName, bytes.size());
    Files::Write(ExportPath(fileName), bytes, Files::Flush::No);
    Console::Info("{}", LayerFile::WriteGzip(ExportPath(GzipName(fileName)), bytes));
    Console::Info(FixedText("Write success : {}/{}"), exportCfgDir, fileName);
}

// One line of text for each y, one character for each x: '1' for a blocker of either kind, '0' for
// a free grid.
void BaseMapConfig::ExportBaffleCfgToServer() {
    QX_HOOK(BaseMapConfig, ExportBaffleCfgToServer);
    std::string text;
    // Room for the grids and the line breaks between rows. For 1201 a side that is 1,443,602, one
    // more than needed, as the last row has no break. The cast makes the product a size_t.
    text.reserve(static_cast<std::size_t>(totalGridCnt) * (totalGridCnt + 1));
    for (int y = 0; y < totalGridCnt; ++y) {
        if (y > 0)
            text += '\n';
        for (int x = 0; x < totalGridCnt; ++x)
            text += _baffleCharDic.Holds({x, y}) ? '1' : '0';
    }
    Files::Write(ExportPath("BlockerServer.bytes"), AsBytes(text), Files::Flush::No);
}

void BaseMapConfig::ExportAssetNameToLua() {
    QX_HOOK(BaseMapConfig, ExportAssetNameToLua);
    std::string text = "return{\n";
    text += LuaList("tTerrainNameList", _terrainNameList);
    text += LuaList("tLakeNameList", _lakeNameList);
    text += LuaList("tHillNameList", _hillNameList);
    text += LuaList("tTreeNameList", _treeNameList);
    text += LuaList("tDecalNameList", _decalNameList);
    text += LuaList("tObjectNameList", _objectNameList);
    text += LuaList("tRiverNameList", _riverNameList);
    text += LuaList("tResNameList", _resNameList);
    text += LuaList("tOtherNameList", _otherNameList);
    Files::Write(ExportPath(NAME_TABLE), AsBytes(text + "}"), Files::Flush::No);
}

// The result has a byte for every grid even if all inputs are empty, so a map without decoration
// gives zeros and cannot be mistaken for the empty result of a failed merge.
Bytes BaseMapConfig::MergeCfg(const MergeInputs& param) const {
    QX_HOOK(BaseMapConfig, MergeCfg, param);
    Bytes merged(static_cast<std::size_t>(totalGridCnt) * totalGridCnt);
    // This must come before CanMergeCfg and the loops below, which use an input's offsets in
    // arrays of the map's size.
    for (const ByteView layer : param)
        if (!layer.empty() && layer.size() != merged.size())
            throw ArgumentError("cannot merge a layer of {} bytes: the map has {} grids", layer.size(), merged.size());
    if (!CanMergeCfg(param)) {
        Console::Error("配置文件不满足合并条件！");
        return {};
    }
    // No two layers share a grid after the check, so their order does not affect the result. Zeros
    // are skipped because writing them would wipe out the byte of an earlier layer.
    for (std::size_t layer = 0; layer < param.size(); ++layer)
        for (std::size_t i = 0; i < param[layer].size(); ++i)
            if (param[layer][i] != 0)
                merged[i] = CalcMergeResult(param[layer][i], static_cast<std::uint8_t>(MERGED_TYPES[layer]));
    return merged;
}

bool BaseMapConfig::CanMergeCfg(const MergeInputs& bytes) const {
    QX_HOOK(BaseMapConfig, CanMergeCfg, bytes);
    const std::array lists = {&_lakeNameList, &_hillNameList, &_objectNameList};
    // Called for bytes above 0 only, so `index - 1` is a valid step back. A number beyond its list
    // is logged as a number. With 1201 grids a side, offset 1203 is reported as (2, 1).
    const auto refuse = [&](std::size_t layer, std::size_t i, std::string_view why) {
        const std::size_t index = bytes[layer][i];
        const std::string name = index <= lists[layer]->size() ? (*lists[layer])[index - 1] : std::to_string(index);
        Console::Error("cannot merge '{}' at ({}, {}): {}", name, i % totalGridCnt, i / totalGridCnt, why);
        return false;
    };

    std::vector<bool> taken(static_cast<std::size_t>(totalGridCnt) * totalGridCnt);
    for (std::size_t layer = 0; layer < bytes.size(); ++layer) {
        for (std::size_t i = 0; i < bytes[layer].size(); ++i) {
            if (bytes[layer][i] == 0)
                continue;
            if (bytes[layer][i] > MAX_MERGED_INDEX)
                return refuse(layer, i, fmt::format("only the first {} names of a layer fit", MAX_MERGED_INDEX));
            // A layer visits each offset once, so a taken grid belongs to an earlier layer.
            // Objects come last, which is why the message speaks of lakes and hills only.
            if (taken[i])
                return refuse(layer, i, "a lake or a hill stands there too");
            taken[i] = true;
        }
    }
    return true;
}

// Name 5 of type 2, a hill, gives (2 << 6) + 5 = 133, and ParseCfg takes 133 apart into 2 and 5. A
// `val` above 63 would spill into the type bits; CanMergeCfg keeps such values out.
std::uint8_t BaseMapConfig::CalcMergeResult(std::uint8_t val, std::uint8_t type) {
    QX_HOOK_STATIC(BaseMapConfig, CalcMergeResult, val, type);
    return static_cast<std::uint8_t>(val == 0 ? 0 : (type << INDEX_BITS) + val);
}

std::uint8_t BaseMapConfig::ParseCfg(std::uint8_t val, std::uint8_t& type) {
    QX_HOOK_STATIC(BaseMapConfig, ParseCfg, val, type);
    type = val >> INDEX_BITS;
    return val & MAX_MERGED_INDEX;
}

void BaseMapConfig::Deliver(const Delivery& delivery) const {
    QX_HOOK(BaseMapConfig, Deliver, delivery);
    const std::string decoration = ExportPath(GzipName(DECORATION));
    // Done before the first copy, so a failed merge leaves the content project as it was. A file
    // that cannot be unpacked counts as failed too, while one that does not exist does not stop
    // the copying.
    if (Files::Exists(decoration) && FileUtils::GzipToBytes(Files::Read(decoration)).value_or(Bytes()).empty())
        throw Error("nothing was copied: '{}' holds a failed merge; mend the map and export it again", decoration);

    // Two folders up from the asset folder: for "/work/game/Assets" the content project lies
    // directly in "/work".
    const std::filesystem::path project = MapHelper::AssetFolder() + "/../../ZizurorIRArt";
    const auto gridFolder = project / MapHelper::s_ShippedFolder / "qx_assets" / delivery.gridFolder;
    const auto copy = [&](const std::string& name, const std::string& destination) {
        Files::CreateParentFolder(destination);
        // A file that the export folder lacks is skipped without an error, since ExportLayer
        // writes none for an empty layer.
        if (const std::optional<Bytes> bytes = Files::ReadIfExists(ExportPath(name)))
            Files::Write(destination, *bytes);
    };
    for (const std::string& name : delivery.gridFiles)
        copy(name, gridFolder / name);
    copy(NAME_TABLE, project / "Lua/Game/World2D/Config" / delivery.nameTable);
    Console::Info(FixedText("Copy Finished！！！"));
}

} // namespace qx
