/*
 * Runs the qx-map program as a separate process on a temporary assets folder and checks its exit
 * status, its output and the files it writes. Export turns a JSON list of pieces into one grid
 * file per layer, a merged grid, a blocker map and a Lua table of names; copy takes some of these
 * into the content project, and legacy converts an older Lua file. Template files must exist
 * before an export, and an export before a copy. Map leaves the text of the latest run in output,
 * so it must be checked before the next run.
 */
#include "engine/core/Json.h"
#include "support/PlayerTest.h"

#include <fmt/core.h>

#include <filesystem>
#include <map>

namespace qx::test {
namespace {

const std::string ASSETS = "editor/Assets/";
const std::string WORLD = ASSETS + "Art/WorldMap2d/world_map/Config/World/";
const std::string MINE = ASSETS + "Art/WorldMap2d/world_map/Config/NeutralMine/";
const std::string LEGACY = ASSETS + "Art/WorldMap2d/MapArt/Config/Bak/WorldMapConfigAuto.lua";
const std::string CONVERTED = ASSETS + "Art/WorldMap2d/MapArt/Config/Old/";
const std::string PROJECT = "ZizurorIRArt/";
// Compared byte for byte with the program's output, so this file must stay in UTF-8.
const std::string MERGE_FAILED = "配置文件不满足合并条件！";

// The name is that of an object in the scene: a copy's suffix such as " (2)" or "@24_24" is not
// part of the name that gets exported.
struct Piece {
    std::string layer;
    int x, y;
    std::string name;
};

// The baffles stand on the cells of the lake and the hill, and the two trees on cell (3, 0) are in
// different layers, so none of these pieces compete for a cell.
const std::vector<Piece> EVERY_LAYER = {{"TERRAIN", 24, 24, "terrain002@24_24"},
                                        {"Lake", 10, 20, "lake_lake003 (2)"},
                                        {"Hill", 1, 0, "hill_mountain005"},
                                        {"BAFFLE", 10, 20, "lake_lake003"},
                                        {"BAFFLE", 1, 0, "hill_mountain005"},
                                        {"BTree", 3, 0, "pine"},
                                        {"FTree", 3, 0, "oak"},
                                        {"FTree", 4, 0, "pine (1)"},
                                        {"Decal", 5, 0, "moss"},
                                        {"Object", 1200, 1200, "ruin"}};

using Marks = std::map<int, int>; ///< The bytes of a layer that are not 0, by offset.

class MapProgramTest : public PlayerTest {
protected:
    MapProgramTest() {
        for (const char* name : {"plant/oak", "plant/pine", "decal/moss", "object/ruin"})
            Template(name);
    }

    void Template(const std::string& name) {
        folder.Write(ASSETS + "GeneratedAssets/worldmap2d/world_map/" + name + ".template", "{}");
    }

    /// Gives the exit status and keeps the output.
    int Map(std::vector<std::string> command) {
        // The caller's words begin with the subcommand, so the program's path goes before them and
        // the assets folder after them.
        command.insert(command.begin(), ProgramPath("qx-map"));
        command.insert(command.end(), {"--assets", folder.Path(ASSETS)});
        const Process::Result result = Process::Run(command);
        output = result.output;
        return result.status;
    }

    int Export(const std::vector<Piece>& pieces, std::vector<std::string> flags = {}) {
        Value::List list;
        for (const auto& [layer, x, y, name] : pieces)
            list.push_back(Value::Dict{{"layer", layer}, {"x", x}, {"y", y}, {"name", name}});
        folder.Write("pieces.json", Json::Write(list));
        flags.insert(flags.begin(), {"export", "--pieces", folder.Path("pieces.json")});
        return Map(flags);
    }

    std::string Gunzip(const std::string& file) {
        // Bytes 4 to 7 of a gzip header hold the modification time. It must be 0, or equal exports
        // would differ in their bytes.
        EXPECT_EQ(folder.Read(file).substr(4, 4), std::string(4, 0)) << file << " has a time stamp";
        const Process::Result result = Process::Run({"gzip", "-dc", folder.Path(file)});
        EXPECT_EQ(result.status, 0) << file;
        return result.output;
    }

    /// Also checks the file's size and its gzip copy.
    Marks Layer(const std::string& stem, std::size_t side = 1201) {
        // A grid has one byte per cell, at offset y * side + x, and 0 means empty. A side of 0
        // asks for files that exist but have no content, which is what a failed merge leaves.
        const std::string bytes = folder.Read(stem + "CfgAuto.bin");
        EXPECT_EQ(bytes.size(), side * side) << stem;
        EXPECT_TRUE(Gunzip(stem + "CfgGZipAuto.bin") == bytes) << stem;
        Marks marks;
        // Jumps from one used cell to the next. The cast to unsigned char keeps an index such as
        // 255 from turning negative.
        for (std::size_t at = 0; (at = bytes.find_first_not_of('\0', at)) != std::string::npos; ++at)
            marks[static_cast<int>(at)] = static_cast<unsigned char>(bytes[at]);
        return marks;
    }

    /// What LuaJIT makes of an expression over the name table `t`.
    std::string Names(const std::string& expression) {
        // Loading the table with a real Lua also proves its syntax. io.write puts no separator
        // between values, so several names come out joined. The path stands in single quotes and
        // must hold none.
        const std::string script =
            fmt::format("t = dofile '{}'; io.write({})", folder.Path(WORLD + "MapNameCfgAuto.lua"), expression);
        return Process::Run({"luajit", "-e", script}).output;
    }

    std::map<std::string, std::string> FilesIn(const std::string& path) {
        std::map<std::string, std::string> files;
        for (const std::string& name : folder.Names(path))
            files[name] = folder.Read(path + name);
        return files;
    }

    std::string Listing(const std::string& path) {
        std::string names;
        for (const std::string& name : folder.Names(path))
            names += name + " ";
        return names;
    }

    std::string output;
};

TEST_F(MapProgramTest, ExportsEveryLayerAndTheSameBytesEachTime) {
    // The first piece on a cell wins. Coordinates run from 0 to 1200, or to 24 for terrain, so
    // 1201, 25 and -1 are off the map, and even the name "?" causes no error there.
    std::vector<Piece> pieces = EVERY_LAYER;
    // Taken or off the map: not even their names are looked at.
    pieces.insert(pieces.end(), {{"Lake", 10, 20, "lake_lake001"},
                                 {"BAFFLE", 1, 0, "lake"},
                                 {"Lake", 1201, 0, "?"},
                                 {"TERRAIN", 25, 0, "?"},
                                 {"Decal", 0, -1, "?"}});
    ASSERT_EQ(Export(pieces), 0) << output;
    EXPECT_THAT(output, HasSubstr(fmt::format("TerrainCfgAuto.bin = 625\n{}\nWrite success : {}\n",
                                              folder.Read(WORLD + "TerrainCfgGZipAuto.bin").size(),
                                              folder.Path(WORLD + "TerrainCfgAuto.bin"))));

    // Offset 24 * 25 + 24 = 624. The value is the place in the name list, counted from 1:
    // terrain_black, terrain001, terrain002.
    EXPECT_EQ(Layer(WORLD + "Terrain", 25), (Marks{{624, 3}}));
    EXPECT_EQ(Layer(WORLD + "Lake"), (Marks{{24030, 3}}));
    EXPECT_EQ(Layer(WORLD + "Hill"), (Marks{{1, 5}}));
    // Baffles are numbered in the order of their first use, so the lake's gets 1 and the hill's 2,
    // although the hill's offset is lower.
    EXPECT_EQ(Layer(WORLD + "Baffle"), (Marks{{1, 2}, {24030, 1}}));
    EXPECT_EQ(Layer(WORLD + "BTree"), (Marks{{3, 1}}));
    EXPECT_EQ(Layer(WORLD + "FTree"), (Marks{{3, 2}, {4, 1}}));
    EXPECT_EQ(Layer(WORLD + "Decal"), (Marks{{5, 1}}));
    EXPECT_EQ(Layer(WORLD + "Object"), (Marks{{1442400, 1}}));
    // The merged grid keeps the kind in the top two bits and the index in the lower six: lake 3 is
    // 64 + 3 = 67, hill 5 is 128 + 5 = 133, object 1 is 192 + 1 = 193. Trees and decals are not
    // merged.
    EXPECT_EQ(Layer(WORLD + "Decorate"), (Marks{{1, 133}, {24030, 67}, {1442400, 193}}));
    EXPECT_EQ(Names("t.tTreeNameList[2], t.tLakeNameList[3], t.tDecalNameList[1], t.tObjectNameList[1]"),
              "oaklake_lake003mossruin");

    // 1201 rows of 1201 digits with a newline between rows: 1201 * 1202 - 1 bytes. A row therefore
    // takes 1202 bytes, and cell (10, 20) lies at 20 * 1202 + 10. The object's cell stays '0'.
    std::string blockers(1'443'601, '0');
    for (std::size_t end = 1201; end < blockers.size(); end += 1202)
        blockers[end] = '\n';
    blockers[1] = blockers[20 * 1202 + 10] = '1';
    EXPECT_TRUE(folder.Read(WORLD + "BlockerServer.bytes") == blockers);

    const auto first = FilesIn(WORLD);
    ASSERT_EQ(Export(pieces), 0);
    EXPECT_TRUE(FilesIn(WORLD) == first);
}

TEST_F(MapProgramTest, TheNameTableHasTenNamesALineAndSurvivesAnyName) {
    const std::string awkward = "it's \"a\\b\"\r\n";
    Template("decal/" + awkward);
    // Just the .png files count, also those in subfolders. The last extension is cut off, so
    // a.1.png becomes 'a.1', and the names are sorted.
    for (const char* file : {"river/b.png", "river/deep/a.1.png", "river/c.txt", "others/z.png"})
        folder.Write(ASSETS + "Art/WorldMap2d/world_map/" + file, "");
    ASSERT_EQ(Export({{"Decal", 0, 0, awkward}}), 0) << output;
    EXPECT_EQ(Names("t.tDecalNameList[1]"), awkward);

    const std::string table = folder.Read(WORLD + "MapNameCfgAuto.lua");
    EXPECT_THAT(table, testing::StartsWith("return{\n\ttTerrainNameList = {\n\t\t'terrain_black', 'terrain001', "));
    EXPECT_THAT(table, HasSubstr("'hill_mountain009', 'hill_mountain010', \n\t\t'hill_mountain011', "));
    EXPECT_THAT(table, testing::EndsWith("\ttRiverNameList = {\n\t\t'a.1', 'b'\n\t},\n\ttResNameList = {\n\t},\n"
                                         "\ttOtherNameList = {\n\t\t'z'\n\t},\n}"));
}

TEST_F(MapProgramTest, UnknownNamesAreLoggedAndTheRestIsExported) {
    // Art without a template has an error of its own, distinct from that for an unknown name.
    // "oak" has a template, but among the plants, so it is no decal.
    for (const char* art : {"plant", "decal", "object"})
        folder.Write(ASSETS + "Art/WorldMap2d/" + art + "/drawn.png", "");
    std::vector<Piece> pieces;
    std::string errors;
    for (const auto& [layer, name, error] : {std::tuple{"TERRAIN", "x", "No terrain name"},
                                             {"Lake", "x", "No lake name"},
                                             {"Hill", "x", "No hill name"},
                                             {"FTree", "x", "No fTree name"},
                                             {"BTree", "x", "No bTree name"},
                                             {"Decal", "oak", "No decal name"},
                                             {"Object", "x", "No object name"},
                                             {"FTree", "drawn", "!!!!!No set tree template"},
                                             {"BTree", "drawn", "!!!!!No set tree template"},
                                             {"Decal", "drawn", "!!!!!No decal template"},
                                             {"Object", "drawn", "!!!!!No object template"}}) {
        pieces.push_back({layer, 0, 0, fmt::format("{} (1)", name)});
        errors += fmt::format("[Error] {} {}\n", error, name);
    }
    // The decals that failed stood on this same cell. Mark 1 at offset 0 shows that they took
    // neither the cell nor an index.
    pieces.push_back({"Decal", 0, 0, "moss"});
    EXPECT_EQ(Export(pieces), 1);
    EXPECT_THAT(output, testing::StartsWith(errors));
    EXPECT_EQ(Layer(WORLD + "Decal"), (Marks{{0, 1}}));

    EXPECT_EQ(Export({{"Road", 0, 0, "x"}}), 1);
    EXPECT_THAT(output,
                HasSubstr("piece 1: layer: qx.worldMap.MapRootType has no value 'Road': it has BAFFLE, TERRAIN, "));
}

TEST_F(MapProgramTest, IndicesThatDoNotFitAreRefused) {
    const auto distinct = [&](const char* layer, const std::string& art, int count) {
        std::vector<Piece> pieces;
        // Rows of 31 cells put piece i at offset i, so each offset equals the index stored there.
        // With 256 kinds the last one exceeds a byte, and the highest mark is 255 at offset 255.
        for (int i = 1; i <= count; ++i) {
            pieces.push_back({layer, i % 31, i / 31, fmt::format("kind{}", i)});
            Template(art + "/" + pieces.back().name);
        }
        return Export(pieces, {"--mine-area"});
    };
    EXPECT_EQ(distinct("FTree", "plant", 256), 1);
    EXPECT_THAT(output, HasSubstr("cannot place 'kind256'"));
    EXPECT_EQ(*Layer(MINE + "FTree", 31).rbegin(), Marks::value_type(255, 255));

    // Six bits end at 63, where the merged byte is 192 + 63 = 255. Number 64 still fits its own
    // layer but not the merge; it stands at (64 % 31, 64 / 31), which is (2, 2).
    EXPECT_EQ(distinct("Object", "object", 63), 0);
    EXPECT_EQ(Layer(MINE + "Decorate", 31)[63], 255);
    EXPECT_EQ(distinct("Object", "object", 64), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("'kind64' at (2, 2)"), HasSubstr(MERGE_FAILED)));
    EXPECT_EQ(Layer(MINE + "Decorate", 0), Marks());
}

TEST_F(MapProgramTest, AFailedMergeIsNeverCopied) {
    // Two merged kinds on one cell cannot share a byte. The merged grid is left empty, while the
    // object's own layer is still written.
    EXPECT_EQ(Export({{"Lake", 7, 0, "lake_lake001"}, {"Object", 7, 0, "ruin"}}), 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("'ruin' at (7, 0)"), HasSubstr(MERGE_FAILED)));
    EXPECT_EQ(Layer(WORLD + "Decorate", 0), Marks());
    EXPECT_EQ(Layer(WORLD + "Object"), (Marks{{7, 1}}));
    EXPECT_EQ(Map({"copy"}), 1);
    EXPECT_THAT(output, HasSubstr("failed merge"));
    // The refusal comes before anything is created, so not even the project's folder exists.
    EXPECT_FALSE(std::filesystem::exists(folder.Path(PROJECT)));
}

TEST_F(MapProgramTest, AnExportClearsTheEmptyLayersThatItCovers) {
    ASSERT_EQ(Export(EVERY_LAYER), 0);
    const auto full = FilesIn(WORLD);
    // Lake and object share a cell as in the failed merge above, yet this succeeds: a partial
    // export passes over the lake and keeps the earlier lake, terrain and blocker files. It does
    // cover trees and decals, so their old files go.
    ASSERT_EQ(Export({{"Object", 2, 0, "ruin"}, {"Lake", 2, 0, "lake_lake001"}}, {"--partial"}), 0) << output;
    EXPECT_EQ(Layer(WORLD + "Decorate"), (Marks{{2, 193}}));
    for (const char* kept : {"LakeCfgAuto.bin", "TerrainCfgGZipAuto.bin", "BlockerServer.bytes"})
        EXPECT_TRUE(folder.Read(WORLD + kept) == full.at(kept)) << kept;
    EXPECT_THAT(Listing(WORLD), Not(testing::ContainsRegex("Tree|Decal")));

    // Layers without pieces have no files after a full export. The merged grid is still written,
    // with zeros throughout.
    ASSERT_EQ(Export({}), 0);
    EXPECT_EQ(Listing(WORLD), "BlockerServer.bytes DecorateCfgAuto.bin DecorateCfgGZipAuto.bin MapNameCfgAuto.lua ");
    EXPECT_EQ(Layer(WORLD + "Decorate"), Marks());
}

TEST_F(MapProgramTest, CopiesWhatTheGameNeedsIntoTheContentProject) {
    const std::string grids = PROJECT + "Assets/Shipped/qx_assets/mapCfg/",
                      scripts = PROJECT + "Lua/Game/World2D/Config/";
    // An older copy is in the way and must be overwritten, which the comparison of contents below
    // checks.
    folder.Write(grids + "TerrainCfgAuto.bin", "old");
    ASSERT_EQ(Export(EVERY_LAYER), 0);
    ASSERT_EQ(Map({"copy"}), 0);
    EXPECT_EQ(output, "Copy Finished！！！\n");
    // Terrain is copied uncompressed, the others as gzip. Lake, Hill and Object are absent because
    // their pieces are in Decorate.
    EXPECT_EQ(Listing(grids), "BTreeCfgGZipAuto.bin BaffleCfgGZipAuto.bin DecalCfgGZipAuto.bin DecorateCfgGZipAuto.bin "
                              "FTreeCfgGZipAuto.bin TerrainCfgAuto.bin ");
    for (const auto& [name, content] : FilesIn(grids))
        EXPECT_TRUE(content == folder.Read(WORLD + name)) << name;
    EXPECT_EQ(folder.Read(scripts + "World/WorldMapNameCfgAuto.lua"), folder.Read(WORLD + "MapNameCfgAuto.lua"));

    // The mine area has one terrain cell and a side of 31, so (30, 30) is its last cell and the
    // blocker map has 31 * 32 - 1 = 991 bytes.
    ASSERT_EQ(Export({{"TERRAIN", 0, 0, "terrain_mine_area"}, {"BAFFLE", 30, 30, "rock"}}, {"--mine-area"}), 0);
    EXPECT_EQ(Layer(MINE + "Terrain", 1), (Marks{{0, 1}}));
    EXPECT_EQ(folder.Read(MINE + "BlockerServer.bytes").size(), 991U);
    ASSERT_EQ(Map({"copy", "--mine-area", "--shipped", "raw"}), 0);
    // --shipped replaces the Assets/Shipped part of the target path. The baffles that were
    // exported are not copied for the mine area.
    EXPECT_EQ(Listing(PROJECT + "raw/qx_assets/mineArea/"), "DecorateCfgGZipAuto.bin TerrainCfgAuto.bin ");
    EXPECT_TRUE(folder.Exists(scripts + "MineArea/MineAreaNameCfgAuto.lua"));
}

TEST_F(MapProgramTest, BadInputWritesNothingAndAFailedWriteIsAFailure) {
    for (const auto& [json, error] : {std::pair{"[", "pieces.json"},
                                      {"{}", "pieces.json"},
                                      {R"([{"layer": "Sky", "x": 0, "y": 0, "name": "a"}])", "no value 'Sky'"},
                                      {R"([{"layer": 9, "x": 0, "y": 0, "name": "a"}])", "piece 1: layer"},
                                      {R"([{"layer": "Lake", "x": 0, "name": "a"}])", "piece 1: y"}}) {
        folder.Write("pieces.json", json);
        EXPECT_EQ(Map({"export", "--pieces", folder.Path("pieces.json")}), 1);
        EXPECT_THAT(output, HasSubstr(error));
    }
    // A missing option is a usage mistake with status 2, unlike unusable input with status 1.
    EXPECT_EQ(Map({"export"}), 2);
    EXPECT_FALSE(std::filesystem::exists(folder.Path(WORLD)));

    // Makes a folder where the lake file belongs, so that the write fails. It must follow the
    // check above that the output folder does not exist.
    folder.Write(WORLD + "LakeCfgAuto.bin/in the way", "");
    EXPECT_EQ(Export(EVERY_LAYER), 1);
    EXPECT_THAT(output, HasSubstr("cannot write '" + folder.Path(WORLD + "LakeCfgAuto.bin")));
}

TEST_F(MapProgramTest, ConvertsTheLegacyFileOrKeepsTheEarlierResults) {
    // The later terrain entry replaces the first, and the quotes in comments and the brace in the
    // lakes text must not end anything early. Terrain digits become digit + 1, so '0129' gives 1,
    // 2, 3, 10. In lakes, 0 and 4 become lakes 1 and 5, and 5 becomes hill 1; each character fills
    // one byte in both grids, é included.
    folder.Write(LEGACY, "return {\r\n terrain = '7',\n lakes = '04 5}é>=\'',\r\n terrain = '0129', -- no lakes\n"
                         " baffle = '1 2',\n -- the terrain's end\n}");
    ASSERT_EQ(Map({"legacy"}), 0) << output;
    EXPECT_THAT(output, testing::StartsWith("Write success : " + folder.Path(CONVERTED + "TerrainCfgAuto.bin")));
    // The terrain's gzip file is spelled Gzip, the others GZip.
    for (const auto& [raw, gzip, bytes] : {std::tuple{"Terrain", "TerrainCfgGzip", std::string{1, 2, 3, 10}},
                                           {"Lake", "LakeCfgGZip", {1, 5, 0, 0, 0, 0, 0, 0, 0}},
                                           {"Hill", "HillCfgGZip", {0, 0, 0, 1, 86, 0, 75, 76, 0}},
                                           {"Baffle", "BaffleCfgGZip", {1, 0, 2}}}) {
        EXPECT_EQ(folder.Read(CONVERTED + raw + "CfgAuto.bin"), bytes);
        EXPECT_EQ(Gunzip(CONVERTED + gzip + "Auto.bin"), bytes);
    }

    const auto converted = FilesIn(CONVERTED);
    // Positions in the messages count from 1. The second text has a valid terrain but a bad
    // baffle, and the results still equal the earlier ones at the end, so the strings are checked
    // before any file is written.
    for (const auto& [text, error] : {std::pair{"terrain = '1 '", "character 2 of the terrain string"},
                                      {"terrain = '5'\nbaffle = 'x'", "character 1 of the baffle string"}}) {
        folder.Write(LEGACY, text);
        EXPECT_EQ(Map({"legacy"}), 1);
        EXPECT_THAT(output, HasSubstr(error));
    }
    folder.Remove(LEGACY);
    EXPECT_EQ(Map({"legacy"}), 1);
    EXPECT_THAT(output, HasSubstr("Not find File : " + folder.Path(LEGACY)));
    EXPECT_EQ(FilesIn(CONVERTED), converted);
}

} // namespace
} // namespace qx::test
