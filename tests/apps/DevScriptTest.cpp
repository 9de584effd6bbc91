/*
 * Runs the repository's dev script with a surplus argument and with an unknown command, and
 * expects exit status 2 and a message that names the mistake.
 */
#include "support/Paths.h"
#include "support/Process.h"

#include <gmock/gmock.h>

namespace qx::test {

using testing::HasSubstr;

TEST(DevScriptTest, RefusesWhatACommandDoesNotTake) {
    for (const auto& [command, said] :
         {std::pair<std::vector<std::string>, std::string>{{"build", "--release"}, "./dev build takes no arguments"},
          {{"frobnicate"}, "unknown command 'frobnicate'"}}) {
        std::vector<std::string> line{RepositoryPath("dev")};
        line.insert(line.end(), command.begin(), command.end());
        const auto [status, output] = Process::Run(line);
        // Both rows share this loop, so the message tells which one failed.
        EXPECT_EQ(status, 2) << said;
        EXPECT_THAT(output, HasSubstr(said));
    }
}

} // namespace qx::test
