#pragma once

#include "engine/core/Bytes.h"

namespace qx::fuzz {

/// One reader of outside input. It may refuse the input with an Error; any other exception is a finding.
struct Target {
    using Seeds = std::vector<std::string>;

    std::string_view name;
    void (*read)(std::string_view input);
    Seeds (*seeds)();
};

std::span<const Target> Targets();

/// Starts the game headless, with the archives of the parkour sample open. Its files go into the current folder.
void StartGame();

} // namespace qx::fuzz
