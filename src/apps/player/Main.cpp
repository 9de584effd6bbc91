/*
 * Reads the command line into one LaunchOptions, then plays the content it names until the frame
 * loop ends. The checks attached to the options turn bad paths and sizes away while parsing,
 * before the engine starts. The run itself is the function handed to RunProgram: signal handling,
 * start, frame loop, optional screenshot, shutdown, in that order. Its result is the exit status,
 * put together from the engine's own and whether the screenshot was written.
 */
#include "apps/CommandLine.h"
#include "apps/player/Player.h"
#include "apps/player/QuitSignals.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/scene/FrameLoop.h"

#include <filesystem>

using namespace qx;

namespace {

// Writes both sides straight into the options, then judges them. A side that is no integer becomes
// 0, so the range check rejects it along with real zeros and negatives: "540xabc" gives 540 and 0
// and throws.
void ParseSize(const std::string& text, LaunchOptions& options) {
    constexpr int LARGEST = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    options.width = ParseInteger<int>(sides.front()).value_or(0);
    options.height = ParseInteger<int>(sides.back()).value_or(0);
    // The count has to be checked as well: "540" alone has the same front and back and would pass
    // as 540x540, and "1x2x3" would pass as 1x3.
    if (sides.size() != 2 || std::min(options.width, options.height) < 1 ||
        std::max(options.width, options.height) > LARGEST)
        throw CLI::ValidationError("--size", fmt::format("'{}' is not WxH with sides from 1 to {}", text, LARGEST));
}

/// qx-pack always writes the settings, and "useObb" in them. Settings that cannot be read are the start's to report.
std::string IsPackedContent(const std::string& folder) {
    const std::string settings = folder + "/qx_settings.json";
    // Only a regular file is read. Bytes that are missing or do not parse as JSON leave the
    // message empty, so such content passes this check.
    const auto bytes = std::filesystem::is_regular_file(settings) ? Files::ReadIfExists(settings) : std::nullopt;
    std::string missing;
    if (!Files::Exists(settings))
        missing = "it has no qx_settings.json";
    else if (const auto read = bytes ? Json::TryParse(AsText(*bytes)) : std::nullopt; read && !read->Find("useObb"))
        missing = "its qx_settings.json has no \"useObb\"";
    // To CLI11 an empty string means that the value passed, and any other text is the error to
    // show. The validators below follow the same rule.
    if (missing.empty())
        return {};
    return fmt::format(
        "'{}' is not content that qx-pack wrote: {}. Pack a source tree with qx-pack SRC OUT and give OUT", folder,
        missing);
}

std::string IsNotEmpty(const std::string& path) {
    return path.empty() ? "an empty path names nothing" : "";
}

std::string IsNoFolder(const std::string& path) {
    return std::filesystem::is_directory(path) ? fmt::format("'{}' is a folder: name the PNG file to write", path) : "";
}

} // namespace

int main(int argc, char** argv) {
    LaunchOptions options;
    CLI::App app("Plays content that qx-pack wrote.", "qx-player");
    // Options copy these defaults when they are added, so this has to come first. A repeated
    // option then takes its last value: "--seed 1 --seed 2" gives 2.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    app.add_option("--content", options.contentFolder, "The shipped content, as qx-pack wrote it")
        ->required()
        ->check(CLI::ExistingDirectory)
        ->check(CLI::Validator(IsPackedContent, ""));
    app.add_option("--data", options.dataFolder, "The persistent data folder, made when missing")
        ->required()
        ->check(CLI::Validator(IsNotEmpty, ""));
    app.add_option("--device", options.deviceFolder, "The simulated device's folder (default: <data>/device)");
    app.add_flag("--headless", options.headless, "No window and no sound device; draw off screen");
    app.add_flag("--fixed-step", options.fixedStep, "Run frames back to back, each 1 / frame rate long");
    app.add_option("--frames", options.frames, "Quit after this many frames")->check(CLI::Range(0, INT32_MAX));
    app.add_option_function<std::string>(
        "--size", [&](const std::string& text) { ParseSize(text, options); },
        "The screen in pixels, as WxH (default: 540x960)");
    app.add_option("--seed", options.seed, "Seed every random generator but the GUIDs'");
    app.add_option("--screenshot", options.screenshot, "Save the last frame as this PNG file")
        ->check(CLI::Validator(IsNotEmpty, ""))
        ->check(CLI::Validator(IsNoFolder, ""));
    app.footer("Exit status: the code given to Engine.Quit; otherwise 0, or 1 when an error reached the engine (a\n"
               "screenshot that could not be saved, too); 2 for bad usage or content that is not there. SIGINT and\n"
               "SIGTERM quit in good order, with 0 when the game is healthy. A second one ends the player at once;\n"
               "a script that does not come back to the frame loop is interrupted a second after the signal, or\n"
               "else the player ends without saving three seconds after it. Each gives 128 + the signal's number.");

    return RunProgram(app, argc, argv, [&] {
        // Comes before the start, so that a signal during loading is already handled, and runs on
        // the main thread, to which the timer's signal is directed.
        QuitOnSignals();

        // StartPlayer takes its options by value and moves from its own copy, so
        // options.screenshot can still be read after the loop.
        StartPlayer(options);
        FrameLoop::Run();
        // Has to follow the loop directly: the screenshot and the shutdown may take longer than
        // the time a signal leaves a stuck script.
        LetTheQuitRunWhole();
        bool isSaved = true;
        if (!options.screenshot.empty())
            Console::Guard([&] {
                // Stays false when taking, encoding or writing the picture throws, since the line
                // that sets it back is then skipped.
                isSaved = false;
                Files::Write(options.screenshot, Graphics::Screenshot().EncodePng());
                isSaved = true;
            });
        FrameLoop::Shutdown();
        const int status = Application::ExitStatus();
        // A failed screenshot only replaces a 0: status 0 becomes 1, while a game that quit with 3
        // still gives 3.
        return status == 0 && !isSaved ? 1 : status;
    });
}
