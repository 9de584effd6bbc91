#include "support/PlayerTest.h"

#include "apps/pack/Packer.h"
#include "engine/core/Json.h"

namespace qx::test {

void PlayerTest::Pack() {
    if (!folder.Exists("src/lua/Main.lua"))
        Source("lua/Main.lua", "");
    PackOptions options{folder.Path("src"), folder.Path("content")};
    options.checksAssets = checksAssets;
    if (const std::string platform = Json::ReadOptionalFile(folder.Path("device/device.json"))["platform"].ToText();
        !platform.empty() && platform != "editor")
        options.platform = platform;
    qx::Pack(options);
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
