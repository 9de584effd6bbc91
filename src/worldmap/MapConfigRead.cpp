/*
 * Converts the layers of an old Lua map configuration, kept there as quoted strings of one
 * character a place, into binary layer files. The constructor finds the file and cuts out the
 * strings; ExportBin turns characters into bytes and writes each layer raw and compressed. Lakes
 * and hills share one string and are separated by the character used.
 */
#include "worldmap/MapConfigRead.h"

#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "worldmap/LayerFile.h"
#include "worldmap/MapHelper.h"

namespace qx {
namespace {

/// The five lakes, then the hills.
constexpr std::u16string_view ALPHABET =
    u"0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ~!#$%&()*+,-./:;<>=?@`^|[]_{}";
// The characters '0' to '4' are lakes 1 to 5, and '5' is hill 1. A character's place is its
// number, so changing the order of the alphabet changes every converted map.
constexpr std::size_t LAKE_COUNT = 5;

using Code = std::optional<std::size_t>; ///< None for a character that the layer must not hold.

/// Counted from 1; 0 for a character that is not among them.
std::size_t NumberAmong(std::u16string_view characters, char16_t character) {
    const std::size_t position = characters.find(character);
    return position == std::u16string_view::npos ? 0 : position + 1;
}

// Digits move up by one, as 0 means nothing in a layer file: '0' becomes 1 and '9' becomes 10.
// Anything else makes Convert throw.
Code TerrainCode(char16_t character) {
    return character >= '0' && character <= '9' ? Code(character - '0' + 1) : std::nullopt;
}

// A hill's character gives 0 here, and a lake's gives 0 in HillCode, so the shared string passes
// through both. '7' is no lake but hill 3. Unknown characters also give 0 and raise no error.
Code LakeCode(char16_t character) {
    return NumberAmong(ALPHABET.substr(0, LAKE_COUNT), character);
}

Code HillCode(char16_t character) {
    return NumberAmong(ALPHABET.substr(LAKE_COUNT), character);
}

// Unlike terrain, digits keep their value, so a space and '0' both mean a free place.
Code BaffleCode(char16_t character) {
    if (character == ' ')
        return 0;
    return character >= '0' && character <= '9' ? Code(character - '0') : std::nullopt;
}

std::string LegacyPath() {
    return MapHelper::s_MapArtDir() + "/Config/Bak/WorldMapConfigAuto.lua";
}

// Each character gives one byte, so the count of bytes so far, plus one, is the position named in
// the error.
Bytes Convert(std::string_view key, std::string_view text, Code (*codeOf)(char16_t)) {
    Bytes bytes;
    for (const char16_t character : Unicode::ToUtf16(text)) {
        const Code code = codeOf(character);
        if (!code)
            throw FormatError("cannot convert '{}': character {} of the {} string is '{}', which is no digit",
                              LegacyPath(), bytes.size() + 1, key, Unicode::FromUtf16({&character, 1}));
        bytes.push_back(static_cast<std::uint8_t>(*code));
    }
    return bytes;
}

} // namespace

MapConfigRead::MapConfigRead() {
    if (!Files::Exists(LegacyPath())) {
        Console::Error(FixedText("Not find File : {}"), LegacyPath());
        // `cfgStr` stays without a value, which is how ExportBin knows that there is nothing to
        // convert.
        return;
    }
    cfgStr = Unicode::DecodeMarked(Files::Read(LegacyPath()));

    const std::pair<const char*, std::string*> layers[] = {
        {"terrain", &terrainStr}, {"lakes", &lakeStr},  {"baffle", &baffleStr}, {"fTree", &fTreeStr},
        {"bTree", &bTreeStr},     {"decal", &decalStr}, {"object", &objectStr}};
    for (const std::string& line : Split(*cfgStr, '\n')) {
        const std::size_t open = line.find('\''), close = line.rfind('\'');
        // Equal when the line has no quote, where both are npos, or just one. Past this point
        // there are two, and the text between them may be empty.
        if (open == close)
            continue;
        for (const auto& [key, text] : layers) {
            if (line.find(key) != std::string::npos) {
                *text = line.substr(open + 1, close - open - 1);
                // The first key found in the line wins, in the order of the table. A later line
                // with the same key replaces the earlier text.
                break;
            }
        }
    }
}

void MapConfigRead::ExportBin() const {
    QX_HOOK(MapConfigRead, ExportBin);
    if (!cfgStr)
        return;
    // All layers are converted while this table is built, before the first write, so a bad
    // character leaves the files on disk untouched.
    const std::tuple<const char*, const char*, Bytes> layers[] = {
        {"/TerrainCfgAuto.bin", "/TerrainCfgGzipAuto.bin", Convert("terrain", terrainStr, TerrainCode)},
        {"/LakeCfgAuto.bin", "/LakeCfgGZipAuto.bin", Convert("lakes", lakeStr, LakeCode)},
        {"/HillCfgAuto.bin", "/HillCfgGZipAuto.bin", Convert("lakes", lakeStr, HillCode)},
        {"/BaffleCfgAuto.bin", "/BaffleCfgGZipAuto.bin", Convert("baffle", baffleStr, BaffleCode)}};

    const std::string folder = MapHelper::s_MapArtDir() + "/Config/Old";
    for (const auto& [rawName, gzipName, bytes] : layers) {
        Files::Write(folder + rawName, bytes, Files::Flush::No);
        LayerFile::WriteGzip(folder + gzipName, bytes);
        Console::Info(FixedText("Write success : {}{}"), folder, rawName);
    }
}

QX_CLASS(MapConfigRead, "qx.worldMap.MapConfigRead") {}

} // namespace qx
