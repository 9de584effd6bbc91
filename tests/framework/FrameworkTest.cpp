/*
 * Tests the framework from its manager registry to logging, configuration, text formatting and
 * preferences. The managers, singleton and record defined at the top are registered with
 * `QX_CLASS`, so the factory can find them by name and scripts can reach the record. Most tests
 * observe behaviour through the game's log, which is why they clear it just before the step that
 * matters. Frames and shutdown are driven by hand with `Step` and `Quit`, so the order of those
 * calls is part of what is tested.
 */
#include "engine/core/Console.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkFactory.h"
#include "framework/IPrefsManager.h"
#include "framework/Log.h"
#include "framework/Singleton.h"
#include "framework/SingletonSceneComponent.h"
#include "startup/App.h"
#include "startup/StartUp.h"
#include "support/GameTest.h"
#include "support/Throws.h"

#include <thread>

namespace qx {

struct IUrgent {
    virtual ~IUrgent() = default;
};
struct IForeign {};

// Its priority puts its update ahead of the resource manager's, which the log makes visible.
struct Urgent final : FrameworkManager, IUrgent {
    int Priority() const override { return 5; }
    void OnUpdate(float, float) override { Console::Info("urgent"); }
    void Shutdown() override {}
};

/// Asks for a new manager while the registry shuts down.
struct ILate {
    virtual ~ILate() = default;
};
struct Late final : FrameworkManager, ILate {
    void OnUpdate(float, float) override {}
    void Shutdown() override { Console::Info("late down"); }
};
struct ICaller {
    virtual ~ICaller() = default;
};
// Asking for `ILate` here creates a manager while the factory is in the middle of its shutdown,
// the case in which a plain walk over the managers could miss it.
struct Caller final : FrameworkManager, ICaller {
    void OnUpdate(float, float) override {}
    void Shutdown() override { FrameworkFactory::GetManager<ILate>(false); }
};

struct Lonely final : SingletonGlobalComponent<Lonely> {};

struct Score final : Object {
    int points = 0;
    std::vector<std::string> names;
};

// The factory finds the class by the interface's registered name: `qx.IUrgent` leads to
// `qx.Urgent`, or to `qx.UrgentEditor` when the editor's variant is asked for. Renaming one of the
// pair breaks the lookup.
QX_CLASS(IUrgent, "qx.IUrgent") {
    c.Interface();
}
QX_CLASS(IForeign, "tests.IForeign") {
    c.Interface();
}
QX_CLASS(Urgent, "qx.Urgent", FrameworkManager) {}
QX_CLASS(ILate, "qx.ILate") {
    c.Interface();
}
QX_CLASS(Late, "qx.Late", FrameworkManager) {}
QX_CLASS(ICaller, "qx.ICaller") {
    c.Interface();
}
QX_CLASS(Caller, "qx.Caller", FrameworkManager) {}
QX_CLASS(Lonely, "tests.Lonely", Component) {}
// The registered fields are what the JSON of the preferences test contains, in this order.
QX_CLASS(Score, "tests.Score") {
    c.New<>();
    c.StoredField<&Score::points>("points");
    c.StoredField<&Score::names>("names");
}

namespace test {

using FrameworkTest = GameTest;

TEST_F(FrameworkTest, ManagersAreFoundByInterfaceAndUpdatedByPriority) {
    Step(); // The device's first answers are logged in this frame.
    // The patch makes the resource manager's update print, so that its place after `Urgent` can be
    // read from the log.
    Lua(R"(HotFix.Set("qx.ResManager", "OnUpdate", 2, function() print("resources") end))");
    EXPECT_EQ(FrameworkFactory::GetManager<IUrgent>(false), FrameworkFactory::GetManager<IUrgent>(false));
    ClearLog();
    Step();
    EXPECT_THAT(Log(), testing::MatchesRegex("urgent\n[^\n]*resources\n"));
    EXPECT_FAILS(FrameworkFactory::GetManager<Urgent>(false),
                 "You must get manager by interface, but 'qx.Urgent' is not.");
    EXPECT_FAILS(FrameworkFactory::GetManager<IForeign>(false),
                 "You must get a framework manager, but 'tests.IForeign' is not.");
    EXPECT_FAILS(FrameworkFactory::GetManager<IUrgent>(true), "Can not find framework manager type 'qx.UrgentEditor'.");
}

TEST_F(FrameworkTest, AManagerMadeDuringTheShutdownIsShutDownToo) {
    FrameworkFactory::GetManager<ICaller>(false);
    FrameworkFactory::Shutdown();
    EXPECT_THAT(Log(), HasSubstr("late down"));
    // The shutdown leaves the factory usable: the next request starts a registry that holds only
    // `Late`, hence the exact log below.
    EXPECT_NE(FrameworkFactory::GetManager<ILate>(false), nullptr); // A new registry.
    ClearLog();
    FrameworkFactory::Shutdown();
    EXPECT_EQ(Log(), "late down\n");
}

TEST_F(FrameworkTest, SingletonsAreResolvedAtFirstUseAndAgainOnceDestroyed) {
    Start();
    EXPECT_EQ(FrameworkEntry::Instance().Name(), "FrameworkEntry");
    // An inactive holder of the component is set up first. The instance must nevertheless bear the
    // class's name and outlive scene loads.
    auto& sleeping = Make<SceneObject>();
    sleeping.Attach<Lonely>();
    sleeping.SetActive(false);
    const Handle<Lonely> first = Lonely::Instance();
    EXPECT_EQ(first->Name(), "tests.Lonely");
    EXPECT_TRUE(first->GetSceneObject().SurvivesSceneLoads());
    // The stored instance is now dead, and the next access has to notice this and give a living
    // one.
    first->GetSceneObject().DestroyNow();
    EXPECT_TRUE(Lonely::Instance().IsAlive());

    // `New` is the singleton's own set-up step. The flag shows that it ran again for the instance
    // made after `Destory`.
    struct Counted : Singleton<Counted> {
        void New() override { isNew = true; }
        bool isNew = false;
    };
    const auto counted = Counted::Instance();
    Counted::Destory();
    EXPECT_TRUE(Counted::Instance() != counted && Counted::Instance()->isNew);
}

TEST_F(FrameworkTest, AFrameRateBelowOneIsThePlatformsDefaultAndTheStartGoesOn) {
    Source("assets/f/entry.template",
           R"({"name": "entry", "components": [{"class": "qx.FrameworkEntry", "m_FrameRate": -1, "m_GameSpeed": 2}]})");
    Start();
    // Cleared so that the check below shows the entry's start setting it, even though the frame
    // rate it was given is below one.
    Application::s_NeverSleep = false;
    ClearLog();
    // The rate is set to 60 first, because otherwise 30 might just be the value that was there
    // before.
    Lua(R"(Engine.Time.frameRate = 60
           ManagerFacade.ResManager:LoadAsset("f/entry.template"):Instantiate()
           equal({Engine.Time.frameRate, Engine.Time.timeScale}, {30, 2}))");
    EXPECT_TRUE(Application::s_NeverSleep);
    EXPECT_THAT(Log(), testing::ContainsRegex("Framework Version: .*\n.*Asset Mode: .*\n.*PlatformType: "));

    auto& entry = *SceneObject::Find("entry")->GetComponent<FrameworkEntry>();
    EXPECT_EQ(entry.FrameRate(), -1);
    Time::SetFrameRate(60);
    // The entry remembers the 0 it was given, while the engine's clock gets the default of 30.
    entry.SetFrameRate(0);
    EXPECT_EQ(entry.FrameRate(), 0);
    EXPECT_EQ(Time::FrameRate(), 30);
}

TEST_F(FrameworkTest, TheMainThreadQueueKeepsOrderAcrossAFailureThreaded) {
    Start();
    std::string trace;
    // The thread is joined before the frame runs, so the whole queue is in place and the captured
    // `trace` is never touched by two threads at once.
    std::thread([&] {
        StartUp::ExecuteInMainThread([&] { trace += "a", StartUp::ExecuteInMainThread([&] { trace += "c"; }); });
        StartUp::ExecuteInMainThread(nullptr);
        StartUp::ExecuteInMainThread([] { throw Error("fails"); });
        StartUp::ExecuteInMainThread([&] { trace += "b"; });
    }).join();
    // The first frame runs "a", which queues "c" at the end, and passes over the null entry. The
    // failure then ends that frame's work, so "b" and "c" wait for the next one.
    Step();
    EXPECT_EQ(trace, "a");
    Step();
    std::thread([&] {
        StartUp::onApplicationQuit.Connect([] { throw Error("fails at quit"); });
        const auto gone = StartUp::onApplicationQuit.Connect([&] { trace += "?"; });
        StartUp::onApplicationQuit.Connect([&] { trace += "!"; });
        StartUp::onApplicationQuit.Disconnect(gone);
    }).join();
    Quit();
    // A failing quit handler does not keep the later ones from running, and the disconnected one
    // adds no "?". The two escaped errors are the one from the queue and the one at quit.
    EXPECT_EQ(trace, "abc!");
    ExpectEscaped(2);
}

TEST(SynchronizedQueueTest, KeepsOrderAndRefusesWhatCannotBe) {
    SynchronizedQueue<int> queue(std::vector{1, 2});
    std::vector<int> room(3);
    // Two items from index 1 just fill the three places. From index 2 they would need a fourth, so
    // the copy is refused.
    queue.CopyTo(room, 1);
    EXPECT_THAT(room, ElementsAre(0, 1, 2));
    EXPECT_THROW(queue.CopyTo(room, 2), ArgumentError);
    EXPECT_EQ(queue.Dequeue(), 1);
    EXPECT_TRUE(queue.Contains(queue.Peek()));
    queue.Clear();
    EXPECT_FAILS(queue.Dequeue(), "empty");
}

TEST_F(FrameworkTest, TheLogMaskSilencesLevels) {
    qx::Log::Enable(LogStatus::Error, false);
    // The format asks for an argument that is not there. It raises nothing because a silenced
    // level is left before the text is formatted.
    qx::Log::ErrorFormat("{9}", {});
    qx::Log::Info(true);
    qx::Log::WarningFormat("{0}!", {2});
    EXPECT_EQ(Log(), "True\n[Warning] 2!\n");
    // A combined mask counts as enabled only if none of its levels is off.
    EXPECT_FALSE(qx::Log::IsEnable(LogStatus::Error | LogStatus::Info));
}

TEST_F(FrameworkTest, VersionsAreConvertedAndThePatchWins) {
    // The values come in loose types: 2.5 is cut to 2, "12" becomes a number and "TRUE" a flag.
    // The patch's resource version 12 takes precedence over the 1 beside it.
    Source("qx_config.json", R"({"appVersion": 2.5, "isDebug": "TRUE"})");
    Source("res_config.json", R"({"resVersion": 1})");
    folder.Write("data/qx_patch_android/qx_bundles/res_config.json", R"({"resVersion": "12"})");
    Start();
    EXPECT_EQ(std::tuple(App::resVersion(), App::appVersion(), App::isDebug()), std::tuple(12, 2, true));
}

TEST_F(FrameworkTest, TextIsFormattedAndCutBetweenCharacters) {
    // A nil argument prints as nothing but keeps its place, so `{4}` still finds true. The limit
    // counts width, not characters: wide ones take 2, so 6 holds three of them. In the case with
    // the emoji, 1 + 2 = 3 fits into 4, but another 2 would not, and the text is cut there instead
    // of inside a character.
    Lua(R"(
        local Text = qx.Utility.Text
        equal({Text.Format("{0}/{1}", "a", nil), Text.Format("{0:x2}", 255), Text.Format("{3}", {1, 2, 3, 4.5})}, {"a/", "ff", "4.5"})
        equal({Text.Format("{{}}"), Text.Format("{4}{0}{3}", 1, 2, 3, nil, true)}, {"{}", "True1"})
        fails("Format is invalid.", Text.Format, nil, 1)
        fails("has no argument", Text.Format, "{1}", 1)
        for _, case in ipairs {{"abcdefghij", 4, "abcd…"}, {"abc", 10, "abc"}, {"一二三四五", 6, "一二三…"}, {"一二", 4, "一二"},
                               {"a😀😀😀", 4, "a😀…"}, {"abc", 0, "…"}, {"", 0, ""}} do
            equal(Text.ShowTextInLimitLength(case[1], case[2], "…"), case[3])
        end
    )");
}

TEST_F(FrameworkTest, PreferencesByKind) {
    // A value read as a kind it does not fit gives the default, though a nonzero integer reads as
    // true. Empty bytes count as absent. Invalid JSON raises instead of falling back to the
    // default. `DeleteAll` is called on the game's manager and still empties `prefs`, so both work
    // on the same store. An empty or nil key raises on writing but gives the default on reading.
    Lua(R"(
        local prefs = qx.PrefsManager.New()
        prefs:SetInt("n", 5); prefs:SetBytes("empty", ""); prefs:SetFloat("f", 0.5)
        equal({prefs:GetBool("n"), prefs:GetBool("none", true), prefs:GetString("n"), prefs:GetFloat("f"), prefs:GetInt("f", 3)}, {true, true, "", 0.5, 3})
        equal({tostring(prefs:GetBytes("empty", "default")), prefs:GetBytes("empty")}, {"default"})

        local score = tests.Score.New()
        score.points, score.names = 3, {"a"}
        prefs:SetJsonObject("score", score)
        equal(prefs:GetString("score"), '{"points":3,"names":["a"]}')
        equal({prefs:GetJsonObject(tests.Score, "score").names, prefs:GetJsonObject(tests.Score, "none", score)}, {{"a"}, score})
        prefs:SetString("score", "{")
        fails("not valid JSON", prefs.GetJsonObject, prefs, tests.Score, "score")
        ManagerFacade.PrefsManager:DeleteAll()
        equal(prefs:HasKey("n"), false)
        for set, value in pairs {SetBool = true, SetInt = 1, SetFloat = 1, SetString = "1", SetBytes = "1", SetJsonObject = score} do
            fails("qx.PrefsManager:" .. set .. ": the key must not be nil or empty", prefs[set], prefs, nil, value)
        end
        equal({prefs:HasKey(""), prefs:GetInt(nil, 7)}, {false, 7})
    )");
}

} // namespace test
} // namespace qx
