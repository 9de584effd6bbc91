#include "support/Paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace qx::test {
namespace {

/// Whether an error message of our own reads as the others do: a phrase that starts in lower case, such as "cannot
/// open 'a.zip': it is no archive", not a sentence with a capital and a full stop. A text that scripts or logs rely on
/// is a FixedText, which the pattern below passes over.
bool SpeaksInTheRegister(const std::string& message) {
    static const std::regex REGISTER(R"(^([a-z'{\-]|\\"|$)(.*[^.])?$)");
    return std::regex_match(message, REGISTER);
}

TEST(MessagesTest, TheRegisterTellsOurPhrasesFromSentences) {
    for (const char* message : {"cannot open 'a.zip': it is no archive", "'pathList' must not be null",
                                "{} has no member", "--size takes WxH", "\\\"x\\\" is no name"})
        EXPECT_TRUE(SpeaksInTheRegister(message)) << message;
    for (const char* message : {"Capacity is invalid.", "Param not legal", "cannot open it."})
        EXPECT_FALSE(SpeaksInTheRegister(message)) << message;
}

TEST(MessagesTest, EveryErrorOfOurOwnSpeaksInTheRegister) {
    // Errors and exceptions made from a literal, which may start on the next line; Console::Error and the like write
    // log lines, which are sentences.
    static const std::regex RAISED(R"re((?:^|[^:\w])\w*(?:Error|Exception)\(\s*"((?:[^"\\]|\\.)*)")re");
    const std::string root = RepositoryPath("src");
    int messages = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".h" && entry.path().extension() != ".cpp")
            continue;
        std::ostringstream read;
        read << std::ifstream(entry.path()).rdbuf();
        const std::string text = read.str();
        for (std::sregex_iterator found(text.begin(), text.end(), RAISED), end; found != end; ++found, ++messages) {
            const auto number = std::count(text.begin(), text.begin() + found->position(1), '\n') + 1;
            EXPECT_TRUE(SpeaksInTheRegister((*found)[1]))
                << entry.path().lexically_relative(root).string() << ":" << number << ": \"" << (*found)[1]
                << "\" reads as a fixed text: reword it as ours do, or make it a FixedText";
        }
    }
    EXPECT_GT(messages, 100);
}

} // namespace
} // namespace qx::test
