#include "engine/assets/ZipWriter.h"
#include "engine/assets/ZipReader.h"
#include "support/Process.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>

namespace qx::test {

// Each entry goes through our reader, which checks length and CRC, and the unzip tool, which the upload peer's side
// of the world uses: empty, text that deflates well, and noise that deflates to more than it was.
TEST(ZipWriterTest, WhatGoesInComesOutAtEveryLevel) {
    std::string noise(100'000, '\0');
    std::mt19937 random(7);
    for (char& c : noise)
        c = static_cast<char>(random());
    std::string text;
    for (int i = 0; i < 5'000; ++i)
        text += "event\x01" + std::to_string(i % 97) + "\x01" + "100000012345\n";
    const std::vector<std::pair<std::string, std::string>> files = {
        {"empty.log", ""}, {"text.log", text}, {"noise.bin", noise}};

    TempFolder folder;
    for (const int level : {0, 1, 3, 9}) {
        std::vector<ZipEntry> entries;
        for (const auto& [name, content] : files)
            entries.push_back({name, AsBytes(content)});
        const Bytes archive = WriteZip(entries, level);
        EXPECT_EQ(WriteZip(entries, level), archive) << "level " << level;
        const std::string path = "level" + std::to_string(level) + ".zip";
        folder.Write(path, AsText(archive));

        const ZipReader reader(folder.Path(path));
        for (const auto& [name, content] : files)
            EXPECT_EQ(AsText(reader.Read(name)), content) << name << " at level " << level;
        const Process::Result tested = Process::Run({"unzip", "-tq", folder.Path(path)});
        EXPECT_EQ(tested.status, 0) << tested.output;
        if (level > 0) {
            EXPECT_LT(archive.size(), noise.size() + text.size() / 10) << "level " << level;
        }
    }
}

} // namespace qx::test
