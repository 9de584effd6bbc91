/*
 * Runs one of three map jobs per call: placed pieces to layer files, the last export to the
 * content project, or the old map file to layer files. CLI11 fills the local variables while it
 * parses, and the lambda given to RunProgram reads them afterwards. The asset folder and the map
 * type are set on MapHelper first, as the jobs share its state.
 */
#include "apps/CommandLine.h"
#include "worldmap/MapConfigRead.h"
#include "worldmap/MapHelper.h"
#include "worldmap/PlacedPiece.h"

using namespace qx;

int main(int argc, char** argv) {
    std::string assets, pieces;
    bool isMineArea = false, isPartial = false;

    CLI::App app("Turns what the artists placed on a map into the game's map files.", "qx-map");
    app.require_subcommand(1);
    CLI::App* exporting = app.add_subcommand("export", "Write the layer files, the blocker text and the name table");
    CLI::App* copying = app.add_subcommand("copy", "Copy the last export into the content project");
    CLI::App* converting = app.add_subcommand("legacy", "Convert the old Lua map file into layer files");

    for (CLI::App* command : {exporting, copying, converting})
        command->add_option("--assets", assets, "The project's asset folder")
            ->required()
            ->check(CLI::ExistingDirectory);
    // The legacy command does not take this flag, so for it `isMineArea` stays false and the map
    // type is WorldMap.
    for (CLI::App* command : {exporting, copying})
        command->add_flag("--mine-area", isMineArea, "The mine area instead of the world map");
    exporting->add_option("--pieces", pieces, R"(A JSON file that holds an array of {"layer", "x", "y", "name"})")
        ->required();
    exporting->add_flag("--partial", isPartial, "Only the trees, decals and objects");
    copying
        ->add_option("--shipped", MapHelper::s_ShippedFolder,
                     "The content project's folder of files that ship unchanged")
        ->capture_default_str();

    // The tools log a bad piece and carry on, so that one run shows all of them.
    static bool s_HasFailed = false;
    // The static flag carries a logged error to the exit status: without it, a run that skipped a
    // bad piece would return 0.
    Console::Listen([](Console::Level level, std::string_view) { s_HasFailed |= level == Console::Level::Error; });

    return RunProgram(app, argc, argv, [&] {
        MapHelper::SetAssetFolder(assets);
        MapHelper::Init(isMineArea ? MapType::MineArea : MapType::WorldMap);
        if (exporting->parsed()) {
            for (const PlacedPiece& piece : PlacedPiece::ReadFile(pieces))
                piece.AddTo(MapHelper::s_MapConfig());
            MapHelper::s_MapConfig().Export(!isPartial);
        } else if (copying->parsed()) {
            MapHelper::s_MapConfig().CopyCfgFileToProject();
        } else {
            // Only legacy can get here, since require_subcommand(1) lets exactly one command
            // through.
            MapConfigRead().ExportBin();
        }
        return s_HasFailed ? 1 : 0;
    });
}
