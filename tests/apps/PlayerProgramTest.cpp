#include "support/PlayerTest.h"

#include <fmt/core.h>

namespace qx::test {

using testing::ContainsRegex;
using PlayerProgramTest = PlayerTest;

TEST_F(PlayerProgramTest, StartsForwardsEventsAndShutsDownInOrder) {
    Device(
        R"({"events": [{"frame": 2, "pause": true}, {"frame": 3, "pause": false, "focus": false, "press": "Escape"}]})");
    const auto [status, output] = Play(R"(
        print(1, nil, true, "a", {})
        for _, name in ipairs {"Pause", "Focus", "KeyDown_Escape", "Quit"} do
            _G["OnApplication" .. name] = function(...) print(name, select("#", ...), ...) end
        end
        for _, name in ipairs {"Res", "Prefs", "Network", "Sound", "Download", "Http", "Pool"} do
            HotFix.Set("qx." .. name .. "Manager", "Shutdown", 2, function() io.write(name, " "); io.flush() end)
        end)");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output,
                ContainsRegex("Framework Version: 1.0.1</color>\n[^\n]*Asset Mode: AssetBundleMode</color>\n"
                              "[^\n]*PlatformType: Android, ChannelType: Invalid</color>\n.*"
                              "\\[overflow\\] LuaManager Start\n.*"
                              "[0-9:.]+-1: 1    nil    true    a    table:0x[0-9A-F]+\n.*"
                              "pause = True, _androidWaitResume = False\n.*Pause    1    true\n.*"
                              "Pause    1    false\n[^\n]*Focus    1    false\n[^\n]*-3: KeyDown_Escape    1    nil\n"
                              "[^\n]*-10: Quit    1    nil\n.*Pool Http Download Sound Network Prefs Res "));
}

TEST_F(PlayerProgramTest, ExitStatus) {
    EXPECT_EQ(Play("UpdateBeat:Add(function() Engine.Quit(7) error('ignored') end)").status, 7);
    EXPECT_THAT(Play("UpdateBeat:Add(function() Engine.Quit() error({}) end)").output, HasSubstr("Main.lua:1:"));
    EXPECT_EQ(Process::Run({ProgramPath("qx-player"), "--help"}).status, 0);
    EXPECT_EQ(Launch({"--size", "big"})->Wait().status, 2);
    EXPECT_EQ(Launch({"--content", "/nowhere"})->Wait().status, 2);

    Device(R"({"events": [{"frame": 2, "pause": true}]})");
    const auto [status, output] = Play("function OnApplicationPause() print('forwarded') end\nerror('broken')");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("Main.lua:2: broken\nstack traceback:"), Not(HasSubstr("forwarded"))));

    folder.Write("content/qx_bundles/android_ext.asb", "damaged");
    const auto damaged = Launch({"--frames", "1"})->Wait();
    EXPECT_EQ(damaged.status, 1);
    EXPECT_THAT(damaged.output, ContainsRegex("android_ext.asb.*Load res manifest bundle failure."));
}

TEST_F(PlayerProgramTest, LoadsTheLibrariesOfDrawingSoundAndHttpOnFirstUse) {
    // With LD_DEBUG=libs the dynamic loader names each library that it looks for.
    const auto libraries = [&](std::string_view mainScript) {
        Source("lua/Main.lua", mainScript);
        Pack();
        return Launch({"--fixed-step", "--frames", "3"}, {"LD_DEBUG=libs"})->Wait().output;
    };
    const std::string idle = libraries(""), drawing = libraries("Engine.SceneObject.New():Attach(Engine.Camera)");
    for (const char* library : {"libSDL2", "libGLESv2", "libcurl", "libasound"})
        EXPECT_THAT(idle, Not(HasSubstr(library)));
    EXPECT_THAT(drawing, testing::AllOf(HasSubstr("libSDL2-2.0"), HasSubstr("libGLESv2")));
}

TEST_F(PlayerProgramTest, BeatsAndRoutinesFollowTheFixedClock) {
    const auto [status, output] = Play(R"(
        local steps, frames = 0, 0
        local function failing() UpdateBeat:Remove(failing); error("one listener") end
        UpdateBeat:Add(failing)
        UpdateBeat:Add(function(scaled, unscaled) frames = frames + 1; assert(math.abs(scaled * 30 - 1) < 1e-6 and unscaled == scaled) end)
        FixedUpdateBeat:Add(function() steps = steps + 1 end)
        Routine.Start(function()
            Routine.WaitFrames(2)
            print("frames", frames)
            Routine.WaitSeconds(0.9)
            print("steps", steps, math.random(1000000))
        end))",
                                       {"--fixed-step", "--frames", "40", "--seed", "5"});
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, ContainsRegex("one listener.*-3: frames    3\n.*-30: steps    50    "));
    const std::string drawn = output.substr(output.find("steps    50"), 21);
    EXPECT_THAT(Launch({"--fixed-step", "--frames", "40", "--seed", "5"})->Wait().output, HasSubstr(drawn));
    EXPECT_THAT(Launch({"--fixed-step", "--frames", "40", "--seed", "6"})->Wait().output, Not(HasSubstr(drawn)));
}

TEST_F(PlayerProgramTest, PreferencesOutlastSignalsFailuresAndDamage) {
    Source("lua/Main.lua", R"(
        local prefs = ManagerFacade.PrefsManager
        print("found " .. prefs:GetInt("runs") .. tostring(prefs:GetBytes("raw", "none")):gsub("\255", "<FF>"))
        prefs:SetInt("runs", prefs:GetInt("runs") + 1)
        prefs:SetBytes("raw", "\255")
        HotFix.Set("qx.PoolManager", "Shutdown", 4, error)
        print("ready"))");
    Pack();
    const auto found = [this](int signal) {
        const auto player = Launch({});
        const std::string text = player->WaitForLine("found ");
        player->WaitForLine("ready");
        player->Stop(signal);
        return text;
    };
    EXPECT_EQ(found(SIGTERM), "0none");
    EXPECT_EQ(found(SIGINT), "1<FF>");
    EXPECT_EQ(found(SIGKILL), "2<FF>");
    folder.Write("data/preferences.json", "[{");
    EXPECT_EQ(found(SIGTERM), "0none");
    EXPECT_EQ(folder.Read("data/preferences.json.damaged"), "[{");
}

TEST_F(PlayerProgramTest, AKilledSaveLeavesAllOldOrAllNew) {
    Source("lua/Main.lua", R"(
        local prefs = ManagerFacade.PrefsManager
        print("agree " .. tostring(prefs:GetInt("a") == prefs:GetInt("z") and (prefs:HasKey("a") or os.getenv("FIRST") ~= nil)))
        prefs:SetString("m", ("x"):rep(200000))
        for i = 1, math.huge do
            prefs:SetInt("a", i); prefs:SetInt("z", i); prefs:Save()
            print("saved")
        end)");
    Pack();
    for (int round = 0; round < 6; ++round) {
        const auto player = Launch({}, {round == 0 ? "FIRST=1" : "LATER=1"});
        EXPECT_EQ(player->WaitForLine("agree "), "true");
        for (int save = 0; save <= round; ++save)
            player->WaitForLine("saved");
    }
}

TEST_F(PlayerProgramTest, EveryPlatformBoots) {
    for (const auto& [platform, expected] : {std::pair{"ios", "qx.ResManager    qx_patch_ios/"},
                                             {"windows", "qx.ResManager    qx_patch_windows/"},
                                             {"osx", "qx.ResManager    qx_patch_osx/"},
                                             {"editor", "qx.ResManagerEditor    qx_patch_/"}}) {
        Device(fmt::format(R"({{"platform": "{}"}})", platform));
        const auto [status, output] =
            Play(R"(print(tostring(ManagerFacade.ResManager), qx.ResUtility.PersistentDataPath:match("qx_patch.*")))");
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, HasSubstr(expected));
    }
}

} // namespace qx::test
