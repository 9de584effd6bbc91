#include "Ratio.h"
#include "framework/utility/Verifier.h"
#include "support/PlayerTest.h"

#include <zlib.h>

#include <fstream>

namespace qx::test {

class ToolboxBench : public PlayerTest {};

TEST_F(ToolboxBench, Crc32OfAFile) {
    folder.Write("big", std::string(std::size_t{256} << 20, 'x'));
    const std::string path = folder.Path("big");
    const auto plainZlib = [&] {
        std::ifstream file(path, std::ios::binary);
        std::vector<char> block(64 << 10);
        for (uLong crc = 0; file.read(block.data(), std::ssize(block));)
            crc = crc32_z(crc, reinterpret_cast<const Bytef*>(block.data()), block.size());
    };
    Report("CRC-32 of a file: speed / zlib's", 1 / TimeRatio([&] { Utility::Verifier::GetCrc32(path); }, plainZlib),
           AtLeast(0.9));
}

} // namespace qx::test
