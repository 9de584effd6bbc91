#include "support/PlayerTest.h"

#include <filesystem>
#include <regex>

namespace qx::test {
namespace {

class ParkourSampleTest : public PlayerTest {
protected:
    /// The sample, at fewer frames a second, quitting a little after its result of that number.
    void Prepare(std::string_view device, int results) {
        std::filesystem::copy(RepositoryPath("samples/parkour"), folder.Path("src"),
                              std::filesystem::copy_options::recursive);
        Source("lua/Main.lua", folder.Read("src/lua/Main.lua") + "local left = " + std::to_string(results) + R"(
            Engine.Time.frameRate = 20
            local show = ParkourManager.ShowParkourEnd
            local function shownCounts(transform, counts)
                for _, child in ipairs(transform.children) do
                    local count = child.sceneObject:Component(Engine.TextElement)
                    if count and child.sceneObject.active then table.insert(counts, count.text) end
                    shownCounts(child, counts)
                end
                return counts
            end
            function ParkourManager.ShowParkourEnd(...)
                local squad = Engine.SceneObject.Find("Squad").transform
                print(("At x %.1f, showing %s."):format(squad.position.x, table.concat(shownCounts(squad, {"-"}), " ")))
                show(...)
                left = left - 1
                if left == 0 then Engine.Quit() end
            end)");
        Device(device);
        Pack();
    }

    /// What the script printed, with frame numbers but without the time of day.
    std::string Run(const std::string& screenshot) {
        const auto result =
            Launch({"--fixed-step", "--seed", "5", "--size", "54x96", "--screenshot", folder.Path(screenshot)})->Wait();
        EXPECT_EQ(result.status, 0) << result.output;
        EXPECT_THAT(result.output, Not(HasSubstr("[Error]")));
        std::string printed;
        const std::regex line(R"(\d\d:\d\d:\d\d\.\d+(-\d+: .*\n))");
        for (std::sregex_iterator it(result.output.begin(), result.output.end(), line), end; it != end; ++it)
            printed += it->str(1);
        return printed;
    }
};

TEST_F(ParkourSampleTest, LeftAloneItWinsAndARunRepeats) {
    Prepare("{}", 1);
    const std::string first = Run("first.png");
    EXPECT_THAT(first, testing::ContainsRegex("Gate \\+5.*Battle.*Battle.*Victory! [0-9]+ soldiers"));
    EXPECT_EQ(Run("second.png"), first);
    EXPECT_TRUE(folder.Read("first.png") == folder.Read("second.png"));
}

TEST_F(ParkourSampleTest, HuggingTheVergeLosesAndSpaceStartsAgain) {
    Prepare(R"({"platform": "windows", "events": [{"frame": 2, "press": "Right"}, {"frame": 230, "press": "Space"}]})",
            2);
    // The squad keeps to its road, but for the step of the frame that it stops in, and an empty one shows no count.
    const std::string end = "At x 2[.][2-6], showing -[.]\n[^\n]*Defeat!";
    EXPECT_THAT(Run("last.png"),
                testing::ContainsRegex("8 soldiers become 5.*" + end + ".*8 soldiers become 5.*" + end));
}

} // namespace
} // namespace qx::test
