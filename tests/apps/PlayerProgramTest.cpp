/*
 * Starts the real qx-player on packed content and checks it from outside, by exit status, printed
 * text and the files it leaves. Most tests write a main script, pack it and run it, in one go
 * through Play or step by step with Source, Pack and Launch when something has to be damaged in
 * between. Later tests send signals, or let strace kill or fail the player's renames, to see that
 * preferences and saved files stay whole. Content, data and device folders live in one temporary
 * folder, so a test that runs several cases clears what the case before left there.
 */
#include "support/PlayerTest.h"

#include <fmt/core.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qx::test {

using testing::ContainsRegex;
using PlayerProgramTest = PlayerTest;

TEST_F(PlayerProgramTest, StartsForwardsEventsAndShutsDownInOrder) {
    Device(
        R"({"events": [{"frame": 2, "pause": true}, {"frame": 3, "pause": false, "focus": false, "press": "Escape"}]})");
    // The handlers print how many arguments they got, because select("#") counts a nil that a
    // plain print of the values might hide. The managers' hooks write their names on one line,
    // which shows the order of the shutdown.
    const auto [status, output] = Play(R"(
        print(1, nil, true, "a", {})
        for _, name in ipairs {"Pause", "Focus", "KeyDown_Escape", "Quit"} do
            _G["OnApplication" .. name] = function(...) print(name, select("#", ...), ...) end
        end
        for _, name in ipairs {"Res", "Prefs", "Network", "Sound", "Download", "Http", "Pool"} do
            HotFix.Set("qx." .. name .. "Manager", "Shutdown", 2, function() io.write(name, " "); io.flush() end)
        end)");
    EXPECT_EQ(status, 0);
    // A part joined to the next by [^\n]* has to be followed by it on the very next line, while .*
    // leaves room for other output. The number after the clock time is the frame: the key arrives
    // in frame 3, as the event asks, and the quit comes in frame 10. The managers end in the
    // reverse of the script's list.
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
    // An error after Engine.Quit must not replace the status that the script asked for.
    EXPECT_EQ(Play("UpdateBeat:Add(function() Engine.Quit(7) error('ignored') end)").status, 7);
    EXPECT_THAT(Play("UpdateBeat:Add(function() Engine.Quit() error({}) end)").output, HasSubstr("Main.lua:1:"));
    const auto help = Process::Run({ProgramPath("qx-player"), "--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, HasSubstr("Exit status: the code given to Engine.Quit; otherwise 0, or 1 when"));
    // An exit status is one byte, so 256 and -1 are errors of the script and end the run with 1,
    // instead of wrapping round to 0 and 255. 0/0 gives nan, a number that no wait can use.
    for (const auto& [script, said] : {
             std::pair{"Engine.Quit(256)", "Main.lua:1: Engine.Quit: an exit status lies between 0 and 255, not 256"},
             {"Engine.Quit(-1)", "Main.lua:1: Engine.Quit: an exit status lies between 0 and 255, not -1"},
             {"Routine.Start(function() Routine.WaitSeconds(0/0) end)",
              "Main.lua:1: Routine.WaitSeconds: expected number, got nan"},
         }) {
        const auto [status, output] = Play(script);
        EXPECT_EQ(status, 1) << script;
        EXPECT_THAT(output, HasSubstr(said));
    }
    // A negative rate is not taken over: it reads back as 30. 255 is the highest status that
    // Engine.Quit accepts.
    EXPECT_THAT(Play("Engine.Time.frameRate = -5 print('rate', Engine.Time.frameRate) Engine.Quit(255)").output,
                HasSubstr("rate    30\n"));
    // Bad options end with 2, which sets them apart from a game that failed with 1. The content
    // packed by the calls above is sound, so the option is the one thing wrong.
    for (const auto& [options, said] : {std::pair<std::vector<std::string>, std::string>{{"--size", "big"}, "--size"},
                                        {{"--content", "/nowhere"}, "--content"},
                                        {{"--data", ""}, "--data: an empty path names nothing"},
                                        {{"--screenshot", ""}, "--screenshot: an empty path names nothing"}}) {
        const auto [status, output] = Launch(options)->Wait();
        EXPECT_EQ(status, 2) << said;
        EXPECT_THAT(output, HasSubstr(said));
    }

    Device(R"({"events": [{"frame": 2, "pause": true}]})");
    const auto [status, output] = Play("function OnApplicationPause() print('forwarded') end\nerror('broken')");
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, testing::AllOf(HasSubstr("Main.lua:2: broken\nstack traceback:"), Not(HasSubstr("forwarded"))));
    EXPECT_THAT(output, HasSubstr("[Warning] Main.lua stopped at that error. The game runs on without the rest of it"));

    // A screenshot that cannot be saved fails the run, even one that quit with 0.
    Play("Engine.Quit(0)");
    // An existing folder can be seen to be no picture file from the start, so it counts as a bad
    // option. The path after it leads through a file, which shows only when the picture is saved,
    // and then gives 1.
    EXPECT_EQ(Launch({"--screenshot", folder.Path("data")})->Wait().status, 2);
    const auto unsaved = Launch({"--screenshot", folder.Path("content/qx_settings.json/shot.png")})->Wait();
    EXPECT_EQ(unsaved.status, 1);
    EXPECT_THAT(unsaved.output, HasSubstr("qx_settings.json': Not a directory"));
}

TEST_F(PlayerProgramTest, AStartThatCannotReachTheMainScriptEndsWithOneError) {
    Source("lua/Main.lua", "print('main ran') Engine.Quit()");
    // The pack writes a chunk for each pointer size, and the player loads the one that fits its
    // own. Damage to the other would go unnoticed.
    const std::string chunks = sizeof(void*) == 8 ? "64.lua" : ".lua";
    struct Case {
        std::string path, content;
        std::string said;
    };
    // The second case is a chunk of 9 bytes, whose length is given because it contains zeros: two
    // little-endian numbers, 1 and 255, then a single byte where 255 should follow. In the third,
    // a plain script in the patch folder is reached although the packed content is sound, so a
    // patch goes before the content.
    for (const auto& [path, content, said] : std::vector<Case>{
             {"content/qx_bundles/android_ext.asb", "damaged", "android_ext.asb': Not a zip archive"},
             {"content/qx_bundles/lua/Main" + chunks, std::string("\1\0\0\0\xFF\0\0\0x", 9),
              "qx_bundles/lua/Main" + chunks +
                  ": inputBuffer size is invalid or has been corrupted: the header gives 1 "
                  "bytes, stored in 255, and 1 follow it"},
             {"data/qx_patch_android/qx_bundles/lua/Runtime/HotFix" + chunks, "print('plain text')",
              "data/qx_patch_android/qx_bundles/lua/Runtime/HotFix" + chunks + ": inputBuffer size is invalid"},
             {"content/qx_settings.json", R"({"useObb": "yes"})",
              R"(qx_settings.json: the setting "useObb" is a text, where true or false belongs)"},
             {"content/qx_settings.json", R"({"useObb": true, "obbSha256": "00"})",
              R"(the setting "cdnUrl" is missing)"},
         }) {
        // Takes away the patch that an earlier case wrote. Packing again then mends the content,
        // and the damage has to come after that or the pack would overwrite it.
        folder.Remove("data");
        Pack();
        folder.Write(path, content);
        const auto [status, output] = Launch({})->Wait();
        EXPECT_EQ(status, 1) << path;
        const auto at = output.find(said);
        EXPECT_NE(at, std::string::npos) << output;
        // The message must appear once. If it was not found at all, `at` + 1 wraps round to 0 and
        // this search just covers the whole output again.
        EXPECT_EQ(output.find(said, at + 1), std::string::npos) << output;
        EXPECT_THAT(output, Not(HasSubstr("main ran"))) << path;
    }

    // An empty text stands for a folder without a settings file. Both cases end with 2, like any
    // option that names the wrong thing, whereas damaged content above ends with 1.
    for (const char* settings : {R"({"cdnUrl": "u"})", ""}) {
        if (*settings)
            folder.Write("content/qx_settings.json", settings);
        else
            folder.Remove("content/qx_settings.json");
        const auto [status, output] = Launch({})->Wait();
        EXPECT_EQ(status, 2);
        EXPECT_THAT(output,
                    HasSubstr(*settings ? R"(is not content that qx-pack wrote: its qx_settings.json has no "useObb")"
                                        : "is not content that qx-pack wrote: it has no qx_settings.json"));
    }
}

TEST_F(PlayerProgramTest, BadInputIsNamedWithWhatWouldBeRight) {
    struct Case {
        std::string file, content;
        std::vector<std::string> options;
        int status;
        std::string said;
    };
    // File, its content, options, expected status and message. Events are counted from 1, so the
    // bad one is event 2. A configuration that is no JSON is only warned about and the game still
    // ends with 0, while a wrong value in a readable one is an error.
    for (const auto& [file, content, options, status, said] : std::vector<Case>{
             {"device/device.json",
              R"({"versionCode": "x"})",
              {},
              1,
              R"(device.json: "versionCode" is "x", where a whole number such as 1 belongs)"},
             {"device/device.json",
              R"({"events": [{"frame": 2}, {"frame": -5}]})",
              {},
              1,
              R"(device.json: event 2 has the "frame" -5, where the number of a frame from 1 on belongs)"},
             {"", "", {"--frames", "-1"}, 2, "--frames: Value -1 not in range 0 to 2147483647"},
             {"content/qx_config.json", "{garbage", {}, 0, "qx_config.json holds no valid JSON, so it is read as nil"},
             {"content/qx_config.json",
              R"({"channelId": "Shop"})",
              {},
              1,
              "qx_config.json: \"channelId\": qx.ChannelType has no value 'Shop': it has Invalid, Editor, "},
         }) {
        // Without this, the bad device.json of one case would still be there when the next one
        // packs and plays.
        folder.Remove("device");
        Play("Engine.Quit()");
        if (!file.empty())
            folder.Write(file, content);
        // A limit on the frames ends the run even if the damage keeps the main script from
        // reaching its Engine.Quit.
        std::vector<std::string> all{"--frames", "5"};
        all.insert(all.end(), options.begin(), options.end());
        const auto [exitStatus, output] = Launch(all)->Wait();
        EXPECT_EQ(exitStatus, status) << said;
        EXPECT_THAT(output, HasSubstr(said));
    }
}

TEST_F(PlayerProgramTest, AnErrorThatIsNoTextOrAWrongCallSaysWhatItIs) {
    // Lua lets a script raise any value. A table without a __tostring is named by its type, and
    // one that has it speaks for itself; both still carry the line that raised them. In the
    // messages about arguments, square brackets mark one that may be left out.
    for (const auto& [script, said] : {
             std::pair{"UpdateBeat:Add(function() Engine.Quit() error({}) end)",
                       "[Error] (error object is a table value)\nstack traceback:\n\t[C]: in function 'error'\n"
                       "\tMain.lua:1:"},
             {"Routine.Start(function() error(setmetatable({}, {__tostring = function() return 'mine' end})) end)",
              "[Error] mine\nstack traceback:\n\t[C]: in function 'error'\n\tMain.lua:1:"},
             {"error(true)", "[Error] (error object is a boolean value)\nstack traceback:"},
             {"qx.FileUtils.WriteAllText('a')",
              "Main.lua:1: qx.FileUtils.WriteAllText: expected 2 arguments (string, string) (a method counts its "
              "object), got 1"},
             {"Engine.Quit(1, 2)",
              "Engine.Quit: expected 0 to 1 argument ([number]) (a method counts its object), got 2"},
         }) {
        EXPECT_THAT(Play(script).output, HasSubstr(said)) << script;
    }
}

TEST_F(PlayerProgramTest, AFailedLoadNamesTheLineOfTheScriptThatAskedForIt) {
    // Both assets are sound when packed, because qx-pack refuses a tree with broken references.
    // The damage is done to the packed files afterwards.
    Source("assets/t/a.template", "{}");
    Source("assets/gone/b.txt", "");
    Source("lua/Main.lua", R"(local resources = ManagerFacade.ResManager
resources:LoadAsset("t/none.txt")
Routine.Start(function()
    Routine.WaitFrames(1)
    resources:LoadAssetAsync("gone/b.txt", function() Engine.Quit() end)
    resources:LoadAsset("t/a.template")
end))");
    Pack();
    Damage("t/a.template", R"({"components": [{"class": "Engine.SpriteRenderer", "sprite": {"$asset": "t/no.png"}}]})");
    folder.Remove("content/qx_bundles/gone.asb");
    const std::string output = Launch()->Wait().output;
    // The asynchronous load is reported with the line that asked for it, although its result comes
    // later. The template loads all the same, with its one bad reference left empty.
    EXPECT_THAT(output, testing::AllOf(HasSubstr("[Warning] Main.lua:2: LoadAsset(\"t/none.txt\") gives nil.\n"),
                                       HasSubstr("[Warning] Main.lua:5: LoadAssetAsync(\"gone/b.txt\") gives nil.\n"),
                                       HasSubstr("The reference to 't/no.png' in 't/a.template' stays empty")));
}

TEST_F(PlayerProgramTest, ContentForAnotherPlatformSaysSo) {
    // The pack takes its platform from the device's file. Removing the file afterwards leaves the
    // default device, android, facing content for windows.
    Device(R"({"platform": "windows"})");
    Pack();
    folder.Remove("device");
    const auto [status, output] = Launch({"--frames", "5"})->Wait();
    EXPECT_EQ(status, 1);
    const std::string said = "The content is for windows, and the device is android: pack it with --platform android, "
                             "or give the device \"platform\": \"windows\" in its device.json.";
    EXPECT_THAT(output, HasSubstr(said));
    // The first and the last place where the text occurs are the same, so it was said once.
    EXPECT_EQ(output.find(said), output.rfind(said)) << output;
}

TEST_F(PlayerProgramTest, AWindowedRunWithoutADisplaySaysSoOnceAndHowToRunHeadless) {
    // A camera makes the game draw, and so look for a display.
    Source("lua/Main.lua", "Engine.SceneObject.New():Attach(Engine.Camera)");
    Pack();
    // The command is written out because it must run without --headless. The three variables are
    // emptied so that no window system of the machine running the test can be found.
    const auto [status, output] = Process({ProgramPath("qx-player"), "--content", folder.Path("content"), "--data",
                                           folder.Path("data"), "--frames", "2"},
                                          {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_RUNTIME_DIR="})
                                      .Wait();
    EXPECT_EQ(status, 0) << output;
    const std::string said = "[Warning] There is no display, so the game draws off screen: --headless runs it without "
                             "a window or sound, and --screenshot saves its last frame.\n";
    EXPECT_THAT(output, HasSubstr(said));
    EXPECT_EQ(output.find(said), output.rfind(said));
    // An empty XDG_RUNTIME_DIR makes some libraries print a complaint of their own, which the
    // player has to keep from the user.
    EXPECT_THAT(output, Not(HasSubstr("XDG_RUNTIME_DIR"))) << "a library of the system spoke";
}

TEST_F(PlayerProgramTest, LoadsTheLibrariesOfDrawingSoundAndHttpOnFirstUse) {
    // With LD_DEBUG=libs the dynamic loader names each library that it looks for.
    const auto libraries = [&](std::string_view mainScript) {
        Source("lua/Main.lua", mainScript);
        Pack();
        return Launch({"--fixed-step", "--frames", "3"}, {"LD_DEBUG=libs"})->Wait().output;
    };
    // The two runs write the same main script, so their order counts: the declarations are
    // evaluated from left to right, each after the one before has finished.
    const std::string idle = libraries(""), drawing = libraries("Engine.SceneObject.New():Attach(Engine.Camera)");
    // A script that does nothing must not even make the loader search for these, so they cannot be
    // linked to the program in the usual way.
    for (const char* library : {"libSDL2", "libGLESv2", "libcurl", "libasound"})
        EXPECT_THAT(idle, Not(HasSubstr(library)));
    EXPECT_THAT(drawing, testing::AllOf(HasSubstr("libSDL2-2.0"), HasSubstr("libGLESv2")));
}

TEST_F(PlayerProgramTest, BeatsAndRoutinesFollowTheFixedClock) {
    // With --fixed-step a frame lasts 1/30 s, whatever the real time. The first listener removes
    // itself and then fails, to show that the other listeners still run in that frame and the
    // later ones.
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
    // The error alone makes the status 1. The routine starts in frame 1 and waits 2 frames, so it
    // prints in frame 3. Another 0.9 s is 27 frames, which leads to frame 30, and 50 fixed steps
    // in those 30 frames, or 1 s, make a step 0.02 s long.
    EXPECT_EQ(status, 1);
    EXPECT_THAT(output, ContainsRegex("one listener.*-3: frames    3\n.*-30: steps    50    "));
    // "steps", four spaces, "50" and four more spaces take 5 + 4 + 2 + 4 = 15 characters, so 21
    // reach 6 characters into the random number, enough to tell two seeds apart.
    const std::string drawn = output.substr(output.find("steps    50"), 21);
    EXPECT_THAT(Launch({"--fixed-step", "--frames", "40", "--seed", "5"})->Wait().output, HasSubstr(drawn));
    EXPECT_THAT(Launch({"--fixed-step", "--frames", "40", "--seed", "6"})->Wait().output, Not(HasSubstr(drawn)));
}

TEST_F(PlayerProgramTest, PreferencesOutlastSignalsFailuresAndDamage) {
    // The byte 255 is never part of UTF-8 text, so it shows that raw bytes survive the file. The
    // hook makes the pool manager's shutdown fail; that comes before the preferences' own, which
    // must still save.
    Source("lua/Main.lua", R"(
        local prefs = ManagerFacade.PrefsManager
        print("found " .. prefs:GetInt("runs") .. tostring(prefs:GetBytes("raw", "none")):gsub("\255", "<FF>"))
        prefs:SetInt("runs", prefs:GetInt("runs") + 1)
        prefs:SetBytes("raw", "\255")
        HotFix.Set("qx.PoolManager", "Shutdown", 4, error)
        print("ready"))");
    Pack();
    // "ready" is printed after both values are set, so a signal sent then finds something to save.
    // What comes back is what the run read at its start, and so what the run before it had stored.
    const auto found = [this](int signal) {
        const auto player = Launch({});
        const std::string text = player->WaitForLine("found ");
        player->WaitForLine("ready");
        player->Stop(signal);
        return text;
    };
    // Each run reads what its forerunner saved: 0 at first, 1 after SIGTERM, 2 after SIGINT.
    // SIGKILL leaves no chance to save, and is followed by a damaged file.
    EXPECT_EQ(found(SIGTERM), "0none");
    EXPECT_EQ(found(SIGINT), "1<FF>");
    EXPECT_EQ(found(SIGKILL), "2<FF>");
    folder.Write("data/preferences.json", "[{");
    // Unreadable preferences do not stop the game. It begins again from nothing, and the damaged
    // text is kept under another name.
    EXPECT_EQ(found(SIGTERM), "0none");
    EXPECT_EQ(folder.Read("data/preferences.json.damaged"), "[{");
}

TEST_F(PlayerProgramTest, ASignalEndsEvenAScriptThatDoesNotComeBack) {
    struct Case {
        const char* script;
        int status;
        const char* said;
        bool quitsInOrder, forwardsTheQuit; // A main script that failed hears nothing more.
    };
    // The interpreter sees the interruption; compiled loops do not, and the process ends without them.
    const std::string interrupted = "the script did not come back within a second of SIGTERM, and was interrupted here";
    const std::string ended =
        "the script did not come back within 3 seconds of SIGTERM: the player ends without saving";
    // The table keeps bare pointers into the two strings above, which must therefore outlive it.
    // In the second case the main script itself is cut off, so it is not told of the quit, yet its
    // preferences are saved. In the third only a listener is cut off, and the quit is forwarded.
    for (const auto& [script, status, said, quitsInOrder, forwardsTheQuit] : std::vector<Case>{
             {"print('going')", 0, "quit in order", true, true},
             {"print('going') jit.off() while true do end", 128 + SIGTERM, interrupted.c_str(), true, false},
             {"UpdateBeat:Add(function() print('going') jit.off() while true do end end)", 128 + SIGTERM,
              interrupted.c_str(), true, true},
             {"print('going') while true do end", 128 + SIGTERM, ended.c_str(), false, false},
             {"Routine.Start(function() Routine.WaitFrames(2) print('going') while true do end end)", 128 + SIGTERM,
              ended.c_str(), false, false}}) {
        // The handler and a changed preference come before the case's script, since nothing after
        // an endless loop would run. The file of preferences then tells whether the player got as
        // far as saving.
        Source("lua/Main.lua", std::string("function OnApplicationQuit() print('quit in order') end "
                                           "ManagerFacade.PrefsManager:SetInt('saved', 1) ") +
                                   script);
        Pack();
        // A file saved by the case before would pass for this one's.
        folder.Remove("data");
        const auto player = Launch({});
        player->WaitForLine("going");
        const auto [exitStatus, output] = player->Stop(SIGTERM);
        EXPECT_EQ(exitStatus, status) << script;
        EXPECT_THAT(output, HasSubstr(said)) << script;
        if (quitsInOrder) {
            EXPECT_TRUE(folder.Exists("data/preferences.json")) << script;
        }
        EXPECT_EQ(output.find("quit in order") != std::string::npos, forwardsTheQuit) << script;
    }

    // Here the quit handler itself never returns. The first signal gets the player into it, and a
    // second one must end the process without waiting for it.
    Source("lua/Main.lua", "function OnApplicationQuit() print('quitting') while true do end end print('going')");
    Pack();
    const auto player = Launch({});
    player->WaitForLine("going");
    // Stop gives the result of a finished process, and this one is to stay alive until its handler
    // has begun, so the first signal is sent directly.
    kill(player->Id(), SIGTERM);
    player->WaitForLine("quitting");
    const auto [status, output] = player->Stop(SIGINT);
    // The status names the second signal, 128 + 2 = 130, and not the SIGTERM that began the quit.
    EXPECT_EQ(status, 128 + SIGINT);
    EXPECT_THAT(output, HasSubstr("qx-player: SIGINT again: the player ends at once"));
}

TEST_F(PlayerProgramTest, AQuitHandlerRunsWholeAfterTheSignal) {
    // Longer than both the interruption and the end that guard a frame, in the interpreter, where the first strikes.
    Source("lua/Main.lua", R"(
        function OnApplicationQuit()
            print("quitting")
            jit.off()
            local start = os.clock()
            while os.clock() - start < 3.2 do end
            ManagerFacade.PrefsManager:SetInt("saved", 1)
            print("quit done")
        end
        print("going"))");
    Pack();
    const auto player = Launch({});
    player->WaitForLine("going");
    const auto [status, output] = player->Stop(SIGTERM);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("quit done"));
    EXPECT_THAT(folder.Read("data/preferences.json"), HasSubstr("saved"));
}

TEST_F(PlayerProgramTest, AKilledSaveLeavesAllOldOrAllNew) {
    // The script sets both numbers before each save, so a file with unequal ones would be a mix of
    // two saves. The long text makes each save take longer, which gives a kill more room to fall
    // inside one. After the first start the keys must exist as well, or a lost file, with 0 equal
    // to 0, would pass as sound.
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
        // The loop in the script never ends, so the player is still saving when the round drops
        // it. Each round waits for one save more than the last, to meet it at another point, and
        // the next start judges what is left.
        const auto player = Launch({}, {round == 0 ? "FIRST=1" : "LATER=1"});
        EXPECT_EQ(player->WaitForLine("agree "), "true");
        for (int save = 0; save <= round; ++save)
            player->WaitForLine("saved");
    }
}

namespace {

const std::string KILLED_AT_FIRST_RENAME = "signal=KILL:when=1";

/// Runs the player; with a fault, strace injects it into its renames.
Process::Result RunPlayer(const TempFolder& folder, const std::string& fault = {}) {
    std::vector<std::string> command{
        ProgramPath("qx-player"), "--headless", "--content",          folder.Path("content"), "--data",
        folder.Path("data"),      "--device",   folder.Path("device")};
    // strace and its options go in front of the player's command. The pattern covers the whole
    // family of rename calls, whichever one the library uses.
    if (!fault.empty())
        command.insert(command.begin(), {"strace", "-f", "-e", "trace=/^rename", "--inject=/^rename:" + fault});
    return Process(command, {"ASAN_OPTIONS=detect_leaks=0"}).Wait(); // The leak check cannot run under a tracer.
}

std::string Listing(const TempFolder& folder, const char* where) {
    // -A lists names that begin with a dot, as those of unfinished copies do.
    return Process::Run({"ls", "-A", folder.Path(where)}).output;
}

} // namespace

TEST_F(PlayerProgramTest, AStartRemovesWhatKilledWritesLeft) {
    Source("lua/Main.lua", R"(
        ManagerFacade.PrefsManager:SetString("m", ("x"):rep(100000))
        ManagerFacade.PrefsManager:Save()
        Engine.Quit(0))");
    Pack();
    // A save writes a copy and then renames it over the file. Killing the player as it enters the
    // rename leaves the finished copy under its temporary name.
    const auto killed = RunPlayer(folder, KILLED_AT_FIRST_RENAME);
    ASSERT_EQ(killed.status, 128 + SIGKILL) << killed.output;
    const std::string leftover = Listing(folder, "data");
    // The pattern has to match the whole listing, so there is one leftover and no preferences.json
    // yet.
    ASSERT_THAT(leftover, testing::MatchesRegex("\\.writing-[0-9]+-1\n")); // A whole copy of the preferences.

    // The ledger's folder too. A writer is alive while it holds its file, whatever its number: one that no process
    // holds goes though its number is now another's, and one that another PID namespace holds stays.
    const std::string reused = fmt::format(".writing-{}-1", getpid()), held = ".writing-999999999-1";
    // The listing ends in a line break, which is no part of the name.
    folder.Write("device/" + leftover.substr(0, leftover.size() - 1), "");
    // .writing-notes begins like a leftover but has no numbers, so it belongs to someone else and
    // must stay.
    for (const std::string& made : {"data/" + reused, "data/" + held, std::string("data/.writing-notes")})
        folder.Write(made, "");
    const int holder = open(folder.Path("data/" + held).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    ASSERT_EQ(Launch({})->Wait().status, 0);
    close(holder);
    // The killed copy and the one under the reused number are gone. What stays is the locked file,
    // the one with the foreign name and the preferences that this start saved.
    EXPECT_EQ(Listing(folder, "data"), held + "\n.writing-notes\npreferences.json\n");
    EXPECT_EQ(Listing(folder, "device"), "calls.log\n");
}

TEST_F(PlayerProgramTest, AScriptsSaveLeavesNoCopyWhenKilledAndNamesAFullDisk) {
    // The script counts the files before it writes, so "listed" tells what the earlier runs left
    // in view. The braces are filled in by fmt with the folder's path.
    Source("lua/Main.lua", fmt::format(R"(
        print("listed " .. #qx.FileUtils.GetFiles("{0}"))
        qx.FileUtils.WriteAllText("{0}/slot1", ("x"):rep(100000))
        Engine.Quit(0))",
                                       folder.Path("data/saves")));
    Pack();
    // The first run finds an empty place, the second one the copy that the first left. Both must
    // list 0.
    for (int run = 0; run < 2; ++run) {
        const auto [status, output] = RunPlayer(folder, KILLED_AT_FIRST_RENAME);
        ASSERT_EQ(status, 128 + SIGKILL) << output;
        // The script never sees the copy that the run before it left, and each write removes it.
        EXPECT_THAT(output, HasSubstr("listed 0"));
    }
    // Without a fault the write goes through, and the copy from the second killed run is gone from
    // the folder too.
    const auto [status, output] = RunPlayer(folder);
    EXPECT_EQ(status, 0) << output;
    EXPECT_THAT(output, HasSubstr("listed 0"));
    EXPECT_EQ(Listing(folder, "data/saves"), "slot1\n");

    // A full disk is told as such, and leaves no copy either.
    const auto full = RunPlayer(folder, "error=ENOSPC");
    // The failed write does not end the script, which goes on to its Engine.Quit(0). It lists 1,
    // the slot1 of the run before, and that file is still there afterwards.
    EXPECT_EQ(full.status, 0) << full.output;
    EXPECT_THAT(full.output, HasSubstr("listed 1"));
    EXPECT_THAT(full.output, HasSubstr(fmt::format("qx.DiskFullError: cannot write '{0}': cannot replace '{0}': the "
                                                   "disk is full (No space left on device)",
                                                   folder.Path("data/saves/slot1"))));
    EXPECT_EQ(Listing(folder, "data/saves"), "slot1\n");
}

TEST_F(PlayerProgramTest, EveryPlatformBoots) {
    // Each platform has a patch folder named after it. The editor uses another class for its
    // resources, and its folder name ends without a platform.
    for (const auto& [platform, expected] : {std::pair{"ios", "qx.ResManager    qx_patch_ios/"},
                                             {"windows", "qx.ResManager    qx_patch_windows/"},
                                             {"osx", "qx.ResManager    qx_patch_osx/"},
                                             {"editor", "qx.ResManagerEditor    qx_patch_/"}}) {
        // Doubled braces come out of fmt as single ones, so the result is {"platform": "ios"} and
        // so on.
        Device(fmt::format(R"({{"platform": "{}"}})", platform));
        const auto [status, output] =
            Play(R"(print(tostring(ManagerFacade.ResManager), qx.ResUtility.PersistentDataPath:match("qx_patch.*")))");
        EXPECT_EQ(status, 0) << output;
        EXPECT_THAT(output, HasSubstr(expected));
    }
}

} // namespace qx::test
