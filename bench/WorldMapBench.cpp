/*
 * Times the export of a generated world map of 500,000 pieces against compressing the exported
 * layers with zlib. It first writes the templates that the pieces name, then builds the pieces
 * from a fixed seed. One export outside the timing produces the layer files, which are read back
 * as the input of the yardstick.
 */
#include "Ratio.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "support/PlayerTest.h"
#include "worldmap/MapHelper.h"
#include "worldmap/PlacedPiece.h"

#include <fmt/core.h>
#include <zlib.h>

namespace qx::test {

class WorldMapBench : public PlayerTest {};

TEST_F(WorldMapBench, ExportOfHalfAMillionPieces) {
    struct Kind {
        MapRootType layer;
        std::string file, art, stem;
        int names;
    };
    const Kind kinds[] = {{MapRootType::Lake, "Lake", "", "lake_lake", 5},
                          {MapRootType::Hill, "Hill", "", "hill_mountain", 19},
                          {MapRootType::Object, "Object", "object", "object_ruin", 40},
                          {MapRootType::FTree, "FTree", "plant", "plant_tree", 40},
                          {MapRootType::BTree, "BTree", "plant", "plant_tree", 40},
                          {MapRootType::Decal, "Decal", "decal", "decal_moss", 40},
                          {MapRootType::BAFFLE, "Baffle", "", "rock", 1}};
    // Kinds without an art folder get no templates. FTree and BTree share folder and stem, so the
    // second just writes the same files again.
    for (const Kind& kind : kinds)
        for (int number = 1; number <= kind.names && !kind.art.empty(); ++number)
            folder.Write(
                fmt::format("GeneratedAssets/worldmap2d/world_map/{}/{}{:03}.template", kind.art, kind.stem, number),
                "{}");

    RandomGenerator random(1);
    std::vector<PlacedPiece> pieces;
    for (int i = 0; i < 500'000; ++i) {
        // Takes the seven kinds in turn, so each gets about a seventh of the pieces.
        const Kind& kind = kinds[i % 7];
        // The column modulo 3 depends on the kind alone: kinds 0, 3 and 6 get remainder 0, kinds 1
        // and 4 get 1, kinds 2 and 5 get 2. Kinds with different remainders can never share a
        // cell.
        const GridPoint grid{random.Range(0, 400) * 3 + i % 7 % 3,
                             random.Range(0, 1201)}; // The merged layers never meet.
        // The index in brackets makes each name unique, as in "object_ruin007 (2)".
        pieces.push_back(
            {kind.layer, grid, fmt::format("{}{:03} ({})", kind.stem, 1 + random.Range(0, kind.names), i)});
    }

    MapHelper::SetAssetFolder(folder.Path());
    // Init() and adding the pieces belong to each round, so their time counts along with the
    // export's.
    const auto exportAll = [&] {
        MapHelper::Init(MapType::WorldMap);
        for (const PlacedPiece& piece : pieces)
            piece.AddTo(MapHelper::s_MapConfig());
        MapHelper::s_MapConfig().Export(true);
    };
    exportAll();

    const auto read = [](const std::string& layer) {
        return Files::Read(MapHelper::s_MapConfig().exportCfgDir + "/" + layer + "CfgAuto.bin");
    };
    std::vector<Bytes> layers = {read("Decorate")};
    // Without this the yardstick could compress nothing and the ratio would mean little.
    ASSERT_FALSE(layers[0].empty());
    for (const Kind& kind : kinds)
        layers.push_back(read(kind.file));
    const auto compressAll = [&] {
        for (const Bytes& layer : layers) {
            // Holds the room in the buffer before the call and the compressed length after it.
            uLongf size = compressBound(layer.size());
            compress2(Bytes(size).data(), &size, layer.data(), layer.size(), 6);
        }
    };
    Report("World export: time / gzip level 6 of its layers", TimeRatio(exportAll, compressAll, 5), AtMost(1.5));
}

} // namespace qx::test
