/*
 * Holds the #include lines below src/ to the order of folders that the architecture page gives.
 * DocumentedLayers turns the page's table into path prefixes, and the test compares the places of
 * the including and the included path in that list. The page is thus an input: moving a folder in
 * its table changes which includes pass.
 */
#include "engine/core/Files.h"
#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace qx::test {
namespace {

/// The folders below src/, lowest first, from the first table of the architecture page.
std::vector<std::string> DocumentedLayers() {
    const std::string page(AsText(Files::Read(RepositoryPath("docs/architecture.md"))));
    const std::size_t start = page.find("    src/");
    std::istringstream table(page.substr(start, page.find("\n\n", start) - start));
    std::vector<std::string> layers;
    for (std::string word, parent; table >> word;) {
        // A row "src/engine/ core net" yields "engine/core/" and "engine/net/"; the parent holds
        // until the next word that starts with src/.
        if (word.starts_with("src/"))
            parent = word.substr(word.find('/') + 1);
        else
            layers.push_back(parent + word + "/");
    }
    return layers;
}

TEST(LayersTest, AFolderIncludesOnlyWhatStandsBeforeIt) {
    const std::set<std::string> mayReachForward{"framework/FrameworkEntry.cpp", "framework/ManagerFacade.cpp",
                                                "startup/StartUpSequence.cpp"};
    const std::vector<std::string> layers = DocumentedLayers();
    const auto layerOf = [&](const std::string& path) {
        // No folder prefix below apps/ fits this header, so it takes the place of apps/player/.
        if (path == "apps/CommandLine.h")
            return std::ranges::find(layers, "apps/player/");
        return std::ranges::find_if(layers, [&](const std::string& layer) { return path.starts_with(layer); });
    };

    constexpr std::string_view INCLUDE = "#include \"", SIMULATED = "engine/device/simulated/";
    const std::string root = RepositoryPath("src");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root);
        if (!path.ends_with(".h") && !path.ends_with(".cpp"))
            continue;
        EXPECT_TRUE(layerOf(path) != layers.end()) << path << " is in no layer";
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (!line.starts_with(INCLUDE))
                continue;
            const std::string header = line.substr(INCLUDE.size(), line.find('"', INCLUDE.size()) - INCLUDE.size());
            // Equal places pass, so a folder may include its own headers. A header in no layer
            // gets end(), which lies after every layer, and so fails unless the file is exempt.
            EXPECT_TRUE(layerOf(header) <= layerOf(path) || mayReachForward.contains(path)) << path << ": " << line;
            EXPECT_TRUE(!header.starts_with(SIMULATED) || path.starts_with(SIMULATED)) << path << ": " << line;
        }
    }
}

} // namespace
} // namespace qx::test
