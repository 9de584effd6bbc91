#include "engine/core/Files.h"
#include "engine/core/Type.h"
#include "engine/script/HotFix.h"
#include "support/Paths.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <set>

namespace qx::test {
namespace {

/// Every overloaded method of the game that a hot fix can name by number, one line for each overload.
std::string NumberedOverloads() {
    std::set<std::pair<std::string, std::string>> methods;
    for (const HookSite* site : HookSite::All())
        if (const std::string owner = FullName(*site->Describe().owner); !owner.starts_with("tests."))
            methods.emplace(owner, site->Describe().method);
    std::string list;
    for (const auto& [owner, method] : methods)
        if (const std::vector<HookSite*> overloads = HookSite::Overloads(owner, method); overloads.size() > 1)
            for (int number = 0; const HookSite* site : overloads)
                list += fmt::format("{}.{}#{}({})\n", owner, method, ++number, site->Parameters());
    return list;
}

// A shipped patch names an overload by its number, so a new overload or a changed parameter type that moves one shows
// here: check that no patch names a number that moves, then copy the list the failure prints into the file.
TEST(OverloadsTest, TheNumbersThatHotFixesNameStayPut) {
    const std::string path = RepositoryPath("tests/engine/script/Overloads.txt");
    const std::string list = NumberedOverloads();
    EXPECT_NE(list.find("PlayMusic#2("), std::string::npos);
    EXPECT_TRUE(AsText(Files::Read(path)) == list)
        << "the overloads' numbers are no longer those of " << path << ", which would now read:\n"
        << list;
}

} // namespace
} // namespace qx::test
