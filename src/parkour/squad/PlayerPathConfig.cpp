/*
 * Builds a table of 80 rows, 4 types by 5 ages by 4 civilisations, at the first look-up and
 * answers from it afterwards.
 */
#include "parkour/squad/PlayerPathConfig.h"

#include "engine/script/HotFix.h"

namespace qx {

void PlayerPathConfig::Init() {
    QX_HOOK_STATIC(PlayerPathConfig, Init);
    constexpr std::pair<const char*, const char*> SUFFIXES[] = {
        {"Europe", ""}, {"Asia", "_2"}, {"Egypt", "_3"}, {"Babylon", "_4"}};
    constexpr int AGE_STEPS[] = {0, 1, 5, 7, 9};
    for (const auto& [civi, suffix] : SUFFIXES)
        for (int type = 1; type <= 4; ++type)
            for (int age = 1; age <= 5; ++age) {
                // The first two ages look alike everywhere.
                const int number = 20001 + 100 * (type - 1) + AGE_STEPS[age - 1];
                s_ConfigMap[fmt::format("{}_{}_{}", type, age, civi)] = {
                    type, age, civi, fmt::format("pic_{}{}", number, age > 2 ? suffix : "")};
            }
}

const PlayerPath* PlayerPathConfig::GetPlayerPath(const std::string& type) {
    QX_HOOK_STATIC(PlayerPathConfig, GetPlayerPath, type);
    if (s_ConfigMap.empty())
        Init();
    const auto row = s_ConfigMap.find(type);
    // The pointer stays valid, since the map is not changed once it is filled.
    return row != s_ConfigMap.end() ? &row->second : nullptr;
}

} // namespace qx
