/*
 * Runs Lua taken from the README and the scripting page through the player, and carries a hot fix
 * from its source to a launched build. The first two tests read the pages at run time, so an edit
 * to a page changes what they execute. Successive runs within one test share the fixture's folder.
 * What one run leaves there has to be cleared before the next, or an earlier case would decide the
 * outcome of a later one.
 */
#include "engine/core/Files.h"
#include "peers/NodePeer.h"
#include "support/PlayerTest.h"

#include <filesystem>
#include <regex>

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
            // Where no closing fence follows, npos - at still exceeds what is left, so substr
            // takes the rest of the page.
            const std::string script = text.substr(at, text.find("```", at) - at);
            // A first line "-- in samples/other" gives "samples/other". The line stays in the
            // script, where Lua reads it as a comment.
            const std::string sample = script.starts_with(IN_SAMPLE)
                                           ? script.substr(0, script.find('\n')).substr(IN_SAMPLE.size())
                                           : "samples/hello";
            // The copy does not overwrite: a file left by the block before would make it throw as
            // soon as the next sample has one of the same name.
            folder.Remove("src");
            std::filesystem::copy(RepositoryPath(sample), folder.Path("src"), std::filesystem::copy_options::recursive);
            const auto [status, output] = Play(script, {"--fixed-step", "--frames", "60"});
            EXPECT_EQ(status, 0) << script << output;
        }
    }
    // Without a floor, pages whose fences are no longer found would pass with nothing run.
    EXPECT_GT(count, 5);
}

TEST_F(ExamplesTest, TheHttpExampleHearsBothOfItsReplies) {
    const NodePeer server("http.js");
    const std::string page(AsText(Files::Read(RepositoryPath("docs/scripting.md"))));
    const std::size_t from = page.find("local http = ManagerFacade.HttpManager");
    ASSERT_NE(from, std::string::npos);
    const std::string requests = std::regex_replace(page.substr(from, page.find("\nlocal task", from) - from),
                                                    std::regex("http://127\\.0\\.0\\.1:8080"), server.Url());
    // The local print shadows the global one for the excerpt after it and quits at its second
    // call. It has to call _G.print, since a plain print would be itself. No frame count is given,
    // so the run lasts until both replies are printed.
    const auto [status, output] = Play("local said = 0\n"
                                       "local function print(...) _G.print(...) said = said + 1 "
                                       "if said == 2 then Engine.Quit() end end\n" +
                                           requests,
                                       {"--fixed-step"});
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, testing::ContainsRegex("/news Error: HTTP/1.1 404[^\n]*\n(.*\n)?.*/login Error: HTTP/1.1 404"));
}

TEST_F(ExamplesTest, TheHotFixRecipeMendsAShippedBuild) {
    Source("lua/Main.lua", "print(qx.FileUtils.MD5('a')) Engine.Quit(0)");
    Pack();
    folder.Write("patch/lua/Main.lua", "");
    // The replacement puts a word in front of its argument, which no digest of 'a' could yield, so
    // "mended a" proves that it ran.
    folder.Write("patch/lua/Runtime/HotFix.lua",
                 R"(HotFix.Set("qx.FileUtils", "MD5", 4, function(text) return "mended " .. text end))");
    ASSERT_EQ(Process::Run({ProgramPath("qx-pack"), folder.Path("patch"), folder.Path("out/patch")}).status, 0);
    const std::string patched = folder.Path("data/qx_patch_android/qx_bundles/lua/Runtime/");
    std::filesystem::create_directories(patched);
    for (const char* chunk : {"HotFix.lua", "HotFix64.lua"})
        std::filesystem::copy_file(folder.Path("out/patch/qx_bundles/lua/Runtime/") + chunk, patched + chunk);
    EXPECT_THAT(Launch()->Wait().output, HasSubstr("mended a\n"));

    // Only there: not without the qx_bundles level, nor for another platform, nor as the other word size's chunk.
    const std::string ours = sizeof(void*) == 8 ? "HotFix64.lua" : "HotFix.lua";
    const std::string theirs = sizeof(void*) == 8 ? "HotFix.lua" : "HotFix64.lua";
    for (const auto& [chunk, place] : {std::pair{ours, "data/qx_patch_android/lua/Runtime/"},
                                       {ours, "data/qx_patch_ios/qx_bundles/lua/Runtime/"},
                                       {theirs, "data/qx_patch_android/qx_bundles/lua/Runtime/"}}) {
        // Otherwise the working patch from above would still be found and mend the build in each
        // of these cases.
        folder.Remove("data");
        folder.Write(place + chunk, folder.Read("out/patch/qx_bundles/lua/Runtime/" + chunk));
        EXPECT_THAT(Launch()->Wait().output, Not(HasSubstr("mended"))) << place << chunk;
    }
}

} // namespace qx::test
