#include "engine/core/Files.h"
#include "support/PlayerTest.h"

#include <filesystem>

namespace qx::test {

using ExamplesTest = PlayerTest;

/// Each runs as the main script of the sample "hello", or of the one its first line names.
TEST_F(ExamplesTest, EveryLuaBlockOfTheDocsRuns) {
    constexpr std::string_view FENCE = "```lua\n", IN_SAMPLE = "-- in ";
    int count = 0;
    for (const char* page : {"README.md", "docs/scripting.md"}) {
        const std::string text(AsText(Files::Read(RepositoryPath(page))));
        for (std::size_t at = 0; (at = text.find(FENCE, at)) != std::string::npos; ++count) {
            at += FENCE.size();
            const std::string script = text.substr(at, text.find("```", at) - at);
            const std::string sample = script.starts_with(IN_SAMPLE)
                                           ? script.substr(0, script.find('\n')).substr(IN_SAMPLE.size())
                                           : "samples/hello";
            folder.Remove("src");
            std::filesystem::copy(RepositoryPath(sample), folder.Path("src"), std::filesystem::copy_options::recursive);
            const auto [status, output] = Play(script, {"--fixed-step", "--frames", "60"});
            EXPECT_EQ(status, 0) << script << output;
        }
    }
    EXPECT_GT(count, 5);
}

} // namespace qx::test
