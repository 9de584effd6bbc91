/*
 * Pins down the edge cases of the extension helpers for texts, enumerations, lists and types, and
 * of the clock in `TimeUtils`. The tests need no running game and share no fixture; the shuffles
 * are made repeatable by seeding.
 */
#include "engine/core/Application.h"
#include "engine/script/ByteArray.h"
#include "framework/FrameworkManager.h"
#include "framework/IPrefsManager.h"
#include "framework/Log.h"
#include "framework/TimeUtils.h"
#include "framework/extension/ArrayExtension.h"
#include "framework/extension/ClassExtension.h"
#include "framework/extension/EnumExtension.h"
#include "framework/extension/ListExtension.h"
#include "framework/extension/StringExtension.h"
#include "support/Throws.h"

namespace qx::test {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

TEST(ExtensionTest, Texts) {
    // A "\r\n" pair is one break, and a lone "\r" or "\n" is one as well. A break at the very end
    // opens no further line, so "\n" is a single empty line.
    EXPECT_THAT(StringExtension::SplitToLines("a\r\nb\rc\n\nd"), ElementsAre("a", "b", "c", "", "d"));
    EXPECT_THAT(StringExtension::SplitToLines("\n"), ElementsAre(""));
    // Pieces are trimmed and empty ones kept, but an empty text gives no array at all.
    EXPECT_THAT(*StringExtension::SplitToArray(", a ,", ','), ElementsAre("", "a", ""));
    EXPECT_FALSE(StringExtension::SplitToArray("", ','));
    // A word in capitals is kept as it is, while "kING's" is lowered after its first letter. The
    // "é" is not raised.
    EXPECT_EQ(StringExtension::ToTitleCase("the 'kING's' NATO-made éclair"), "The 'King's' NATO-Made éclair");
}

TEST(ExtensionTest, Enumerations) {
    EXPECT_EQ(EnumExtension::ToEnum<RuntimePlatform>("ANDROID", true), RuntimePlatform::Android);
    // Names separated by commas combine into one value, and a number in text form is converted
    // directly, even a negative one.
    EXPECT_EQ(EnumExtension::ToEnum<RuntimePlatform>("OSXPlayer, WindowsPlayer", false), RuntimePlatform{3});
    EXPECT_EQ(EnumExtension::ToEnum<RuntimePlatform>("-3", false), RuntimePlatform{-3});
    EXPECT_FAILS(EnumExtension::ToEnum<RuntimePlatform>("android", false), "has no value 'android'");
    EXPECT_FAILS(EnumExtension::ToEnum<RuntimePlatform>("", true), "has no value ''");
}

TEST(ExtensionTest, ArraysAndLists) {
    const std::vector sorted = ArrayExtension::Merge<int>({0, 1, 2, 3, 4}, {5, 6, 7, 8, 9});
    std::vector array = sorted, expected = sorted;
    // The twin starts from the same seed and repeats the expected algorithm: each place in turn is
    // swapped with one drawn from 0 to 9, the upper bound being excluded. Changing the number or
    // order of the draws in `Shuffle` breaks this test.
    Random::Seed(3);
    ArrayExtension::Shuffle(array);
    RandomGenerator twin(3);
    for (int& element : expected)
        std::swap(element, expected[twin.Range(0, 10)]);
    EXPECT_EQ(array, expected);

    std::vector first = sorted, second = sorted;
    ListExtension::Shuffle(first, 7);
    ListExtension::Shuffle(second, 7);
    EXPECT_EQ(first, second);
    EXPECT_THAT(first, testing::AllOf(testing::Ne(sorted), testing::UnorderedElementsAreArray(sorted)));
    EXPECT_FAILS(ArrayExtension::GetRandom(std::vector<int>()), "empty array");

    ByteArray bytes({});
    // A null element passes through the cast, whereas an object of another type raises.
    EXPECT_THAT(ArrayExtension::To<ByteArray>({&bytes, nullptr}), ElementsAre(&bytes, nullptr));
    EXPECT_FAILS(ArrayExtension::To<EngineObject>({&bytes}), "cannot cast a ByteArray");
}

TEST(ExtensionTest, Subclasses) {
    EXPECT_THAT(
        ClassExtension::GetChildTypes(TypeOf<EngineObject>()),
        testing::AllOf(Contains(Type::Find("Engine.Component")), Not(Contains(Type::Find("Engine.Transform")))));
    EXPECT_THAT(ClassExtension::GetChildTypesName(*Type::Find("Engine.Component")),
                testing::AllOf(Contains("qx.GridTransform"), Not(Contains("Engine.Transform"))));
    EXPECT_THAT(ClassExtension::GetChildTypesNameWithInterface(TypeOf<IPrefsManager>()),
                ElementsAre("qx.PrefsManager"));
}

TEST(TimeUtilsTest, CountsWholeUnitsSinceTheEpoch) {
    for (const auto& [unit, seconds] : {std::pair{TimeUnit::MILLISECONDS, 0.001},
                                        {TimeUnit::SECONDS, 1},
                                        {TimeUnit::MINUTES, 60},
                                        {TimeUnit::HOURS, 3600},
                                        {TimeUnit::DAYS, 86400}})
        EXPECT_NEAR(TimeUtils::GetCurrentTime(unit) * seconds, std::time(nullptr), seconds + 30);
    EXPECT_EQ(TimeUtils::GetCurrentTime(TimeUnit{5}), -1);
}

} // namespace qx::test
