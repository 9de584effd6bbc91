#pragma once

#include "support/Paths.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

#include <memory>

namespace qx::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// For tests of the real programs. The folder holds src/ (the source tree), content/, data/ and device/.
class PlayerTest : public testing::Test {
protected:
    /// Adds a file to the source tree.
    void Source(const std::string& path, std::string_view content) { folder.Write("src/" + path, content); }

    /// Writes device.json.
    void Device(std::string_view json) { folder.Write("device/device.json", json); }

    /// Packs the source tree, for the platform of device.json. Without a main script it gets an empty one.
    void Pack();

    /// Puts this content in the place of a packed asset, by its short path, past the packer's checks: for tests of how
    /// the player meets what qx-pack refuses.
    void Damage(const std::string& asset, std::string_view content);

    /// Starts the headless player on the packed content.
    std::unique_ptr<Process> Launch(const std::vector<std::string>& options = {"--fixed-step"},
                                    const std::vector<std::string>& environment = {});

    /// Packs with this main script and plays to the end.
    Process::Result Play(std::string_view mainScript,
                         const std::vector<std::string>& options = {"--fixed-step", "--frames", "10"});

    TempFolder folder;
};

} // namespace qx::test
