/*
 * Holds the launch options, the build's settings and the state of quitting in statics behind
 * Application. Configure has to run first, since the settings path, the identifier and the product
 * name come from what it stores. Quit only raises a flag, which IsQuitting reports.
 */
#include "engine/core/Application.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Mapper.h"
#include "engine/core/Random.h"

#include <atomic>
#include <filesystem>
#include <random>

namespace qx {
namespace {

Immortal<LaunchOptions> s_Options;
Immortal<Value> s_Settings;
std::atomic<bool> s_Quitting;
std::optional<int> s_ExitStatus;

std::string Absolute(const std::string& folder) {
    // The added empty part ends the path in a slash, which parent_path then cuts instead of the
    // last folder: /a/b/../c becomes /a/b/../c/, then /a/c/ and at last /a/c.
    return (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

} // namespace

void Application::Configure(LaunchOptions options) {
    options.contentFolder = Absolute(options.contentFolder);
    options.dataFolder = Absolute(options.dataFolder);
    options.deviceFolder =
        Absolute(options.deviceFolder.empty() ? options.dataFolder + "/device" : options.deviceFolder);
    // With the slash, the parent of this path is the data folder itself.
    Files::CreateParentFolder(options.dataFolder + "/");
    Random::Seed(options.seed ? *options.seed : std::random_device()());
    *s_Options = std::move(options);
    // SettingsPath reads the stored options, so this comes after the move.
    const std::string settings = SettingsPath();
    *s_Settings = Json::ReadOptionalFile(settings);
    // The one setting that is no text; the start could not decide whether to wait for an expansion file.
    if (const Value& useObb = Setting("useObb"); !useObb.IsNull() && !useObb.IsBool())
        throw SettingError("{}: the setting \"useObb\" is {}, where true or false belongs", settings,
                           useObb.KindName());
}

const LaunchOptions& Application::Options() {
    return *s_Options;
}

const Value& Application::Setting(std::string_view name) {
    return (*s_Settings)[name];
}

std::string Application::Identifier() {
    return Mapper::ReadOr<std::string>(Setting("appId"), "com.vemo.qx");
}

std::string Application::ProductName() {
    return Mapper::ReadOr<std::string>(Setting("productName"), "qx");
}

void Application::Quit() {
    s_Quitting = true;
}

void Application::Quit(int exitStatus) {
    constexpr int LARGEST_STATUS = 255; // A process's status is one byte.
    if (exitStatus < 0 || exitStatus > LARGEST_STATUS)
        throw ArgumentError("an exit status lies between 0 and {}, not {}", LARGEST_STATUS, exitStatus);
    // Set before the flag, so that whoever sees the flag finds the status.
    s_ExitStatus = exitStatus;
    Quit();
}

bool Application::IsQuitting() {
    return s_Quitting;
}

int Application::ExitStatus() {
    // A status given to Quit wins, even a 0 after errors have escaped.
    return s_ExitStatus.value_or(Console::EscapedCount() > 0 ? 1 : 0);
}

} // namespace qx
