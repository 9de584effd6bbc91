/*
 * Writes a 256 MB file and compares the speed of the toolbox's checksum with a plain zlib loop
 * over it. Afterwards it compares the peak memory of the process with the size of the file.
 */
#include "Ratio.h"
#include "engine/core/Files.h"
#include "framework/utility/Verifier.h"
#include "support/PlayerTest.h"

#include <sys/resource.h>
#include <zlib.h>

#include <fstream>

namespace qx::test {

class ToolboxBench : public PlayerTest {};

TEST_F(ToolboxBench, Crc32OfAFile) {
    constexpr int MEGABYTES = 256;
    const std::string path = folder.Path("big"), megabyte(1 << 20, 'x');
    for (int i = 0; i < MEGABYTES; ++i)
        Files::Append(path, AsBytes(megabyte));
    const auto plainZlib = [&] {
        std::ifstream file(path, std::ios::binary);
        std::vector<char> block(64 << 10);
        // A short last block would end the loop uncounted, but the file is an exact multiple of 64
        // KB, so all 4096 blocks are hashed.
        for (uLong crc = 0; file.read(block.data(), std::ssize(block));)
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(block.data()), block.size());
    };
    // The inverse of a ratio of times is a ratio of speeds: 1.25 times as long means 0.8 of the
    // speed.
    Report("CRC-32 of a file: speed / zlib's", 1 / TimeRatio([&] { Utility::Verifier::GetCrc32(path); }, plainZlib),
           AtLeast(0.9));
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    // Linux gives the peak in KB, hence the shift. It covers the whole life of the process,
    // including whatever ran before this test.
    Report("  peak memory / the file's size", static_cast<double>(self.ru_maxrss) / (MEGABYTES << 10), AtMost(0.2));
}

} // namespace qx::test
