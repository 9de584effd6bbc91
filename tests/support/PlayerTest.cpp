/*
 * Packs the test's source tree and runs the player on it as a child process. Play does the whole
 * chain: write the main script, pack, launch, wait. Used singly, the steps keep that order, since
 * Launch and Damage work on content/ as the last Pack left it.
 */
#include "support/PlayerTest.h"

#include "apps/pack/Packer.h"
#include "engine/assets/Archive.h"
#include "engine/assets/ZipReader.h"
#include "engine/assets/ZipWriter.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <algorithm>
#include <filesystem>

namespace qx::test {

void PlayerTest::Pack() {
    if (!folder.Exists("src/lua/Main.lua"))
        Source("lua/Main.lua", "");
    PackOptions options{folder.Path("src"), folder.Path("content")};
    // With no platform given, or with "editor", the default in PackOptions stands.
    if (const std::string platform = Json::ReadOptionalFile(folder.Path("device/device.json"))["platform"].ToText();
        !platform.empty() && platform != "editor")
        options.platform = platform;
    qx::Pack(options);
}

void PlayerTest::Damage(const std::string& asset, std::string_view content) {
    const std::string name = Archive::CONTENT_ROOT + asset;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path("content")))
        if (entry.path().extension() == ".asb") {
            const ZipReader archive(entry.path().string());
            const std::vector<std::string> names = archive.Names();
            if (std::ranges::find(names, name) == names.end())
                continue;
            // All contents are gathered before the entries are made, since a growing vector would
            // move bytes that an entry may refer to. The names keep their order, and only the one
            // asset changes.
            std::vector<Bytes> contents;
            std::vector<ZipEntry> entries;
            for (const std::string& each : names)
                contents.push_back(each == name ? ToBytes(content) : archive.Read(each));
            for (std::size_t i = 0; i < names.size(); ++i)
                entries.push_back({names[i], contents[i]});
            Files::Write(entry.path().string(), WriteZip(entries));
            return;
        }
    // FAIL returns from Damage alone; the test itself runs on.
    FAIL() << "no archive holds " << name;
}

std::unique_ptr<Process> PlayerTest::Launch(const std::vector<std::string>& options,
                                            const std::vector<std::string>& environment) {
    std::vector<std::string> command{ProgramPath("qx-player"), "--headless", "--content=" + folder.Path("content"),
                                     "--data=" + folder.Path("data"), "--device=" + folder.Path("device")};
    command.insert(command.end(), options.begin(), options.end());
    return std::make_unique<Process>(command, environment);
}

Process::Result PlayerTest::Play(std::string_view mainScript, const std::vector<std::string>& options) {
    Source("lua/Main.lua", mainScript);
    Pack();
    return Launch(options)->Wait();
}

} // namespace qx::test
