/*
 * Packs a copy of the march sample and launches it twice with the same fixed step and seed,
 * checking its output and comparing the two screenshots byte by byte.
 */
#include "support/PlayerTest.h"

#include <filesystem>

namespace qx::test {
namespace {

using MarchSampleTest = PlayerTest;

TEST_F(MarchSampleTest, AClickPicksARouteAndARunRepeatsPixelForPixel) {
    std::filesystem::copy(RepositoryPath("samples/march"), folder.Path("src"),
                          std::filesystem::copy_options::recursive);
    // The press lands in the middle of the 270 x 480 window, where a route must lie.
    Device(R"({"events": [{"frame": 5, "mouse": [135, 240], "press": "Mouse"}]})");
    Pack();
    for (const char* shot : {"first.png", "second.png"}) {
        const auto result = Launch({"--fixed-step", "--frames", "12", "--seed", "3", "--size", "270x480",
                                    "--screenshot", folder.Path(shot)})
                                ->Wait();
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.output, HasSubstr("Picked the route from Riverkeep to Redfort."));
        EXPECT_THAT(result.output, Not(HasSubstr("[Error]")));
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pictures' bytes.
    EXPECT_TRUE(folder.Read("first.png") == folder.Read("second.png"));
}

} // namespace
} // namespace qx::test
