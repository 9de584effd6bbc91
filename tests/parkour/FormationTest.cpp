/*
 * Checks the two static tables behind the squad: the formation slots and the picture paths. The
 * slot table is shared static state, so the first test walks it in a fixed order: refusal before
 * any set-up, then a small table, then one grown to 900 places. The picture test compares chosen
 * keys with their paths and then looks for the files in the sample.
 */
#include "parkour/squad/ParkourSquareUtil.h"
#include "parkour/squad/PlayerPathConfig.h"
#include "support/Paths.h"
#include "support/Throws.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>

namespace qx::test {
namespace {

using Slots = ParkourSquareUtil;

TEST(FormationTest, SlotsGrowInRingsNoWiderThanTheRoad) {
    // These two calls have to stay ahead of Init, since the table they find empty is filled from
    // then on.
    EXPECT_FAILS(Slots::Capacity(3), "SetParkourData must come first");
    EXPECT_FAILS(Slots::GetNpcPositionByIndex(0), "SetParkourData must come first");

    Slots::Init(10);
    EXPECT_EQ(Slots::GetPositionByIndex(1), Vector3(-0.25, -0.5, 0));
    EXPECT_EQ(Slots::GetPositionByIndex(10), Vector3(0.5, -1, 0));
    // An index without a slot gives the origin instead of an error, so a caller cannot tell it
    // from a real place at zero.
    for (const int beyond : {-1, 12, INT32_MAX})
        EXPECT_EQ(Slots::GetPositionByIndex(beyond), Vector3(0));

    Slots::Capacity(900);
    EXPECT_EQ(Slots::GetPositionByIndex(18), Vector3(0.5, 1, 0));
    // Two soldiers on one place would merge in the set and make it smaller than 900. Pairs sort by
    // x first, so the ends of the set give the outermost columns, -5 and 5.
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 900; ++i)
        seen.emplace(Slots::GetPositionByIndex(i).x, Slots::GetPositionByIndex(i).y);
    EXPECT_EQ(seen.size(), 900U);
    EXPECT_EQ(seen.begin()->first, -5);
    EXPECT_EQ(seen.rbegin()->first, 5);

    EXPECT_EQ(Slots::GetNpcPositionByIndex(0), Vector3(-0.5, 1, 0));
    EXPECT_EQ(Slots::GetNpcPositionByIndex(10), Vector3(2, 0, 0));
    EXPECT_EQ(Slots::GetNpcPositionByIndex(98), Vector3(0.5, 9, 0));
    for (const int beyond : {-1, 99, INT32_MAX})
        EXPECT_EQ(Slots::GetNpcPositionByIndex(beyond), Vector3(0));
}

TEST(PictureTableTest, EveryKeyNamesAPackageOfTheSample) {
    const std::pair<const char*, const char*> rows[] = {{"1_1_Europe", "pic_20001"},  {"1_2_Asia", "pic_20002"},
                                                        {"1_3_Asia", "pic_20006_2"},  {"2_4_Egypt", "pic_20108_3"},
                                                        {"3_2_Babylon", "pic_20202"}, {"4_5_Babylon", "pic_20310_4"}};
    for (const auto& [key, path] : rows)
        EXPECT_EQ(PlayerPathConfig::GetPlayerPath(key)->Path, path);
    for (const char* unknown : {"5_1_Europe", "1_6_Europe", "1_1_europe"})
        EXPECT_EQ(PlayerPathConfig::GetPlayerPath(unknown), nullptr);

    // The counter yields first numbers 1 to 4 and second numbers 1 to 5: i = 7 gives 2_3.
    for (const char* civi : {"Europe", "Asia", "Egypt", "Babylon"})
        for (int i = 0; i < 20; ++i) {
            const auto& path =
                PlayerPathConfig::GetPlayerPath(fmt::format("{}_{}_{}", i / 5 + 1, i % 5 + 1, civi))->Path;
            EXPECT_TRUE(
                std::filesystem::exists(RepositoryPath("samples/parkour/assets/atlas_troop/" + path + ".template")));
        }
}

} // namespace
} // namespace qx::test
