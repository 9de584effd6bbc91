#pragma once

#include "engine/core/Value.h"

#include <cstdint>
#include <optional>
#include <string>

namespace qx {

enum class RuntimePlatform { Editor = 0, OSXPlayer = 1, WindowsPlayer = 2, IPhonePlayer = 8, Android = 11 };

/// What the player's command line says.
struct LaunchOptions {
    std::string contentFolder;
    std::string dataFolder;
    std::string deviceFolder;
    bool headless = false;
    bool fixedStep = false;
    std::optional<int> frames;
    int width = 540;
    int height = 960;
    std::optional<std::uint32_t> seed;
    std::string screenshot;
};

/// The facts of this run. They are set before the first scene loads and stay, so any thread may read them.
class Application {
public:
    /// Makes the folders absolute, creates the data folder and reads the build's settings.
    static void Configure(LaunchOptions options);

    static const LaunchOptions& Options();
    static const std::string& DataFolder() { return Options().dataFolder; }

    /// The build's settings file, qx_settings.json in the content folder.
    static std::string SettingsPath() { return Options().contentFolder + "/qx_settings.json"; }

    /// A member of qx_settings.json; null when it is not set.
    static const Value& Setting(std::string_view name);

    /// The same as text; empty when it is not set.
    static std::string SettingText(std::string_view name) { return Setting(name).ToText(); }

    static std::string Identifier();  ///< The package name: the setting "appId".
    static std::string ProductName(); ///< The setting "productName".

    static RuntimePlatform Platform() { return s_Platform; }
    static void SetPlatform(RuntimePlatform platform) { s_Platform = platform; }
    static bool IsEditor() { return s_Platform == RuntimePlatform::Editor; }

    /// Ends the run in good order after this frame. Safe in a signal handler.
    static void Quit();
    static void Quit(int exitStatus);
    static bool IsQuitting();

    /// Runs a step that the run cannot go on without. When it throws, the run ends after this frame with status 1; the
    /// error goes on to the caller, who reports it.
    template <class Step>
    static decltype(auto) Essential(Step&& step) {
        try {
            return step();
        } catch (...) {
            Quit(1);
            throw;
        }
    }

    /// The status given to Quit; otherwise 1 when an error escaped to the engine, else 0.
    static int ExitStatus();

    // Wishes that a phone's system would honour. Main thread only.
    static inline bool s_NeverSleep = false;
    static inline bool s_RunInBackground = false;

private:
    static inline RuntimePlatform s_Platform = RuntimePlatform::Android;
};

} // namespace qx
