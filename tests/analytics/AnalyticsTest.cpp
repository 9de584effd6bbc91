/*
 * Drives the analytics front end from Lua and checks which calls reach each SDK, in what order and
 * with what arguments. A test describes channel, settings and device first, then runs the game and
 * takes the recorded calls out of one shared recorder. Each expectation depends on what the Take
 * before it removed, so moving a Take, Step or Lua changes what the lists must hold. Some services
 * answer a frame or more after the start, so several tests look before and after a Step.
 */
#include "engine/scene/FrameLoop.h"
#include "support/DeviceCalls.h"
#include "support/GameTest.h"

namespace qx::test {

using testing::IsEmpty;
using testing::StartsWith;

class AnalyticsTest : public GameTest {
protected:
    AnalyticsTest() {
        Source("qx_settings.json", R"({"productName": "Castle", "buglyAppId": "b1", "appsFlyerDevKey": "k1",
            "appMetricaApiKey": "m1", "aiHelpAppKey": "h1", "aiHelpDomain": "d1", "aiHelpAppId": "a1", "aiHelpAppIdIos": "a2"})");
        Device(R"({"macAddress": "id1"})");
    }

    // The name goes into the JSON unescaped, so it must hold no quote and no backslash.
    void Channel(const std::string& name) { Source("qx_config.json", R"({"channelId": ")" + name + "\"}"); }

    /// Starts the game and waits for every service's answer.
    void Settle() {
        // Firebase takes plain events once its dependency check is answered, so its first Event
        // call shows that the waiting ones are being replayed.
        StepUntil([&] { return calls.Mentions(R"("firebase","call":"Event")"); }, "the replay of the first event");
        Step();
    }

    /// The calls into the SDKs that this script makes.
    DeviceCalls::Lines CallsOf(std::string_view script, std::source_location where = std::source_location::current()) {
        // Starting before the first Take throws the start's own calls away, so the result holds
        // what the script caused. Tests call this repeatedly, so Start must accept a running game.
        // Calls made in later frames need a Step and a Take of their own.
        Start();
        calls.Take({});
        Lua(script, where);
        return calls.Take(SDKS);
    }

    const DeviceCalls::Lines SDKS{"bugly", "appmetrica", "firebase", "appsflyer", "facebook", "aihelp", "location"};
    DeviceCalls calls{folder};
};

using AnalyticsThreadedTest = AnalyticsTest;

TEST_F(AnalyticsTest, TheStartStagesRunInOrder) {
    Channel("CafeBazaar");
    // While this answer is pending, Firebase replays nothing that could slip into the lists below.
    Device(R"({"macAddress": "id1", "answers": {"firebase.CheckAndFixDependenciesAsync": {"pending": true}}})");
    Start();
    EXPECT_THAT(
        calls.Take(SDKS),
        ElementsAre(R"(bugly.InitWithAppId["b1"])", "bugly.EnableExceptionHandler[]", "location.Start[]",
                    R"(appmetrica.ActivateWithConfiguration[{"ApiKey":"m1","SessionTimeout":10,"Logs":true,)"
                    R"("HandleFirstActivationAsUpdate":false,"StatisticsSending":true,"LocationTracking":true}])",
                    "appmetrica.ResumeSession[]", "firebase.CheckAndFixDependenciesAsync[]",
                    R"(aihelp.RegisterInitializationReceiver["StartUp"])", R"(aihelp.Init["h1","d1","a1"])",
                    R"(appmetrica.ReportEvent["client_flow_001"])", "facebook.Init[]"));
    Step();
    EXPECT_THAT(calls.Take(SDKS), ElementsAre(R"(aihelp.SetGameName["Castle"])", R"(facebook.Event["client_flow_001"])",
                                              R"(appsflyer.setCustomerUserID["id1"])",
                                              R"(appsflyer.setAppsFlyerKey["k1"])", "appsflyer.setIsDebug[false]",
                                              R"(appsflyer.setAppID["com.vemo.zizurorir.googleplay.alpha"])",
                                              R"(appsflyer.init["k1","AppsFlyerTrackerCallbacks"])"));
    EXPECT_THAT(Log(), HasSubstr("\ndeviceId: id1\n"));
    EXPECT_THAT(CallsOf(R"(qx.Appsflyer.instance:SetDeviceId("id2"))"),
                ElementsAre(R"(appsflyer.setCustomerUserID["id2"])"));
}

TEST_F(AnalyticsTest, HuaweiHasNoPushService) {
    Channel("HuaweiPlay");
    Step(3);
    // After three frames an empty list means that this channel leaves both services out. The first
    // event must still reach another service, which proves that the start went through.
    EXPECT_THAT(calls.Take({"firebase", "appmetrica"}), IsEmpty());
    EXPECT_TRUE(calls.Mentions("client_flow_001"));
}

TEST_F(AnalyticsTest, IosHasItsOwnSupportAppIdAndAnInertAppMetrica) {
    Channel("CafeBazaar");
    Device(R"({"platform": "ios"})");
    Start();
    // The settings hold an AppMetrica key, and the first test activates it on this same channel,
    // so it is the platform that silences it. Support gets a2 in place of a1.
    EXPECT_THAT(calls.Take({"appmetrica"}), IsEmpty());
    EXPECT_TRUE(calls.Mentions(R"(["h1","d1","a2"])"));
}

TEST_F(AnalyticsThreadedTest, EachBackEndTurnsTheCallsIntoItsOwn) {
    Channel("CafeBazaar");
    // The decimal comma shows where numbers become text: AppsFlyer gets 4.5 as "4,5" and 0.1 + 0.2
    // as "0,3", while Firebase's 4.5 stays a number.
    Device(R"({"decimalSeparator": ","})");
    Settle();
    EXPECT_THAT(CallsOf(R"(qx.Analytics.SetUserId("u") qx.Analytics.SetUserName("n") qx.Analytics.SetServerId(3))"),
                ElementsAre(R"(bugly.SetUserId["u"])", R"(firebase.SetUserId["u"])", R"(aihelp.SetUserId["u"])",
                            R"(aihelp.SetUserName["n"])", R"(aihelp.SetServerId["3"])"));
    // AppsFlyer is missing because IgnoreAppsflyerEvent is not yet false. The level becomes part
    // of AppMetrica's event name but a parameter for Firebase, and the caller's a = 1 reaches
    // neither.
    EXPECT_THAT(CallsOf(R"(qx.Analytics.Event("e", nil) qx.Analytics.EventLevel(7, {a = 1}))"),
                ElementsAre(R"(appmetrica.ReportEvent["e",null])", R"(firebase.Event["e",null])",
                            R"(facebook.Event["e",null])", R"(appmetrica.ReportEvent["player_level_7"])",
                            R"(firebase.LogEvent["level_up",{"level":7}])"));
    // A nil service is skipped without an error. Keys become text, so the unkeyed "first" is sent
    // under "1". The keys 1 and "1" therefore collide; both carry the same value, so the result
    // does not hang on the order in which Lua walks the table.
    EXPECT_THAT(CallsOf(R"(
                    qx.Analytics.EventOnce(nil, "nobody")
                    qx.Analytics.EventOnce(qx.Appsflyer.instance, "once", {n = 5, f = 0.1 + 0.2, yes = true, "first"})
                    qx.Analytics.EventOnce(qx.Facebook.instance, "once", {[1] = "same", ["1"] = "same"}))"),
                ElementsAre(R"(appsflyer.trackRichEvent["once",{"1":"first","f":"0,3","n":"5","yes":"True"}])",
                            R"(facebook.Event["once",{"1":"same"}])"));

    Lua("qx.Analytics.IgnoreAppsflyerEvent = false");
    EXPECT_THAT(CallsOf(R"(qx.Analytics.Event("e", {}))"),
                ElementsAre(R"(appmetrica.ReportEvent["e",{}])", R"(firebase.Event["e",{}])",
                            R"(appsflyer.trackRichEvent["e",{}])", R"(facebook.Event["e",{}])"));
    EXPECT_THAT(CallsOf("qx.Analytics.EventLevel(8, {a = 1})"),
                ElementsAre(StartsWith("appmetrica"), StartsWith("firebase"),
                            R"(appsflyer.trackRichEvent["af_level_achieved",{"a":"1","af_level":"8"}])",
                            R"(facebook.LogAppEvent["fb_mobile_level_achieved",null,{"fb_level":"8"}])"));
    EXPECT_THAT(
        CallsOf(R"(qx.Analytics.EventPurchase(4.5, "EUR", {af_quantity = 3}))"),
        ElementsAre(
            R"(appmetrica.ReportRevenue[4.5,"EUR"])",
            R"(firebase.LogEvent["ecommerce_purchase",{"currency":"EUR","value":4.5}])",
            R"(appsflyer.trackRichEvent["af_purchase",{"af_currency":"EUR","af_quantity":"3","af_revenue":"4,5"}])",
            R"(facebook.LogPurchase[4.5,"EUR",{"af_quantity":3}])"));
    EXPECT_THAT(Log(), HasSubstr("[Channel] EventPurchase : 4.5 EUR\n"));

    // The frame loop and the direct call both announce a pause, yet a single PauseSession is
    // expected before the ResumeSession.
    FrameLoop::SetPaused(true);
    Lua("qx.Analytics.OnPause(true)");
    FrameLoop::SetPaused(false);
    EXPECT_THAT(calls.Take(SDKS), ElementsAre("appmetrica.PauseSession[]", "appmetrica.ResumeSession[]"));
}

TEST_F(AnalyticsThreadedTest, EventsWaitForTheirServiceButLevelsDoNot) {
    Device(R"({"answers": {"firebase.CheckAndFixDependenciesAsync": [{"pending": true}, {}]}})");
    // Level events reach both services before either is ready, while plain events wait. Their
    // parameters are copied at the call: data.n becomes 2 afterwards, but the replay has 1. The
    // user id is not kept for Firebase, as the last list shows.
    EXPECT_THAT(CallsOf(R"(
                    local data = {n = 1}
                    qx.Analytics.Event("with", data)
                    data.n = 2
                    qx.Analytics.Event("plain")
                    qx.Analytics.EventLevel(9, nil)
                    qx.Firebase.instance:SetUserId("dropped"))"),
                ElementsAre(StartsWith("firebase.LogEvent"), StartsWith("facebook.LogAppEvent")));
    Step();
    // Events without parameters are replayed first: "plain" precedes "with" although the script
    // called them the other way round.
    EXPECT_THAT(calls.Take({"facebook", "firebase"}),
                ElementsAre(R"(facebook.Event["client_flow_001"])", R"(facebook.Event["plain"])",
                            R"(facebook.Event["with",{"n":1}])"));
    // CallsOf also takes Init's own calls out of the recorder, so the list below holds the
    // replayed events alone.
    CallsOf("qx.Firebase.instance:Init()");
    Settle();
    EXPECT_THAT(calls.Take({"firebase"}),
                ElementsAre(R"(firebase.Event["client_flow_001"])", R"(firebase.Event["plain"])",
                            R"(firebase.Event["with",{"n":1}])"));
}

TEST_F(AnalyticsThreadedTest, MissingDependenciesKeepFirebaseSilent) {
    Device(R"({"answers": {"firebase.CheckAndFixDependenciesAsync": {"status": "UnavailableMissing"}}})");
    StepUntilLogged("[Error] Could not resolve all Firebase dependencies: UnavailableMissing\n");
    EXPECT_THAT(CallsOf(R"(qx.Analytics.EventOnce(qx.Firebase.instance, "e"))"), IsEmpty());
}

TEST_F(AnalyticsTest, AFailingBackEndEndsItsRoundButNotTheStart) {
    Device(R"({"answers": {"firebase.CheckAndFixDependenciesAsync": {"message": "no services"},
                           "bugly.SetUserId": {"message": "no user"}}})");
    Step(2);
    EXPECT_THAT(Log(), HasSubstr("[Error] [analytics] Init error. no services\n"));
    // AIHelp comes after Firebase in its start stage, so Firebase's error costs it its turn, yet
    // the following stage still starts Facebook.
    EXPECT_THAT(calls.Take({"aihelp", "facebook"}),
                ElementsAre("facebook.Init[]", R"(facebook.Event["client_flow_001"])"));
    // Outside the start the error reaches the caller. Bugly is first in the round, so the others
    // are not asked.
    EXPECT_THAT(CallsOf(R"(fails("no user", qx.Analytics.SetUserId, "u"))"), ElementsAre(R"(bugly.SetUserId["u"])"));

    ClearLog();
    Lua(R"(
        HotFix.Set("qx.Facebook", "InitLate", 4, function() error("late", 0) end)
        qx.Analytics.InitLate()
    )");
    EXPECT_THAT(Log(), StartsWith("[Error] [analytics] InitLate error. late"));
    // A late stage that runs through logs the device id, so its absence shows that the round broke
    // off at Facebook.
    EXPECT_THAT(Log(), Not(HasSubstr("deviceId")));
}

TEST_F(AnalyticsTest, OddArguments) {
    Step(2);
    // A table that holds itself is refused, since writing it out would not end. Invalid UTF-8,
    // functions, objects, NaN and table keys must pass without an error. JsonToDict gives a table
    // for a JSON object and nil for the other texts.
    Lua(R"(
        local A = qx.Analytics
        fails("CrashTest", A.CrashTest)
        fails("'eventName' must not be null", A.Event, nil)
        local loop = {}
        loop.self = loop
        fails("holds itself", A.Event, "e", loop)
        A.Event("\255", {print, Engine.SceneObject.New("o"), A, qx.Bugly.instance, 0 / 0, [true] = "\255", [{}] = {{}}})
        equal(A.JsonToDict('{"a":[1]}'), {a = {1}})
        for _, text in ipairs {"", "[1]", "5", "{"} do equal(A.JsonToDict(text), nil) end
    )");
}

TEST_F(AnalyticsTest, PushMessagesAndTokensReachTheLatestListener) {
    Device(R"({"answers": {"firebase.SubscribeToTokens": {"token": "t1"},
        "firebase.SubscribeToMessages": {"messages": [{"Title": "Raid", "Data": {"x": "4"}}, {"Title": "unheard"}]}}})");
    // Replacing a listener does not subscribe again: four assignments make two SDK calls. The
    // message listener removes itself, so the second message finds none and "Raid" is kept.
    EXPECT_THAT(CallsOf(R"(
                    qx.Firebase.messageListener, qx.Firebase.tokenListener = error, error
                    qx.Firebase.messageListener = function(m) message, qx.Firebase.messageListener = m, nil end
                    qx.Firebase.tokenListener = function(t) token = t end)"),
                testing::SizeIs(2));
    Step();
    Lua(R"(equal({message.Title, message.Data, token}, {"Raid", {x = "4"}, "t1"}))");
    EXPECT_TRUE(calls.Mentions(R"("updateServerUninstallToken","args":["t1"])"));
}

TEST_F(AnalyticsTest, AFailingTokenListenerIsOnlyLogged) {
    Lua(R"(qx.Firebase.tokenListener = function() error("no use for it") end)");
    Step();
    EXPECT_THAT(Log(), HasSubstr("no use for it"));
}

TEST_F(AnalyticsTest, SupportWaitsForItsSdk) {
    // Ids set too early are kept and sent later, the user id first whatever the order of the
    // calls. The empty name is not sent, and the early request for the FAQs is dropped, not
    // delayed.
    EXPECT_THAT(CallsOf(R"(
                    support = qx.AIHelpTools.instance
                    support:SetServerId("s") support:SetUserName("") support:SetUserId("u")
                    support:ShowFAQs("")
                    support:SetSDKLanguage("de"))"),
                ElementsAre(R"(aihelp.SetSDKLanguage["de"])"));
    Step();
    EXPECT_THAT(calls.Take({"aihelp"}), ElementsAre(R"(aihelp.SetUserId["u"])", R"(aihelp.SetServerId["s"])",
                                                    R"(aihelp.SetGameName["Castle"])"));
    // Text that is no JSON object, such as "", "junk" or "[1]", is left out of the call, and for
    // ShowElvaOP the 2 after it goes too. "{}" counts as an object.
    EXPECT_THAT(CallsOf(R"(
                    support:OnInitialization("again")
                    support:ShowElva("n", "u", "s", "1", '{"a":1}')
                    support:ShowElvaOP("n", "u", "s", "0", '{"a":1}', 2)
                    support:ShowElvaOP("n", "u", "s", "0", "", 2)
                    support:ShowConversation("u", "s", "junk")
                    support:ShowFAQs("[1]")
                    support:ShowSingleFAQ("7", "{}")
                    support:ShowFAQSection("8", nil))"),
                ElementsAre(R"(aihelp.ShowElva["n","u","s","1",{"a":1}])",
                            R"(aihelp.ShowElvaOP["n","u","s","0",{"a":1},2])", R"(aihelp.ShowElvaOP["n","u","s","0"])",
                            R"(aihelp.ShowConversation["u","s"])", "aihelp.ShowFAQs[]",
                            R"(aihelp.ShowSingleFAQ["7",{}])", R"(aihelp.ShowFAQSection["8"])"));
    EXPECT_THAT(Log(), HasSubstr("[AIHelp] OnInitialization: ready\n"));
    EXPECT_THAT(Log(), Not(HasSubstr("again")));
}

} // namespace qx::test
