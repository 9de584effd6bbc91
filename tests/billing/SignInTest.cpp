#include "support/BillingTest.h"

namespace qx::test {

struct LoginCase {
    const char* name;
    const char* channel;
    const char* device;
    std::string answer; ///< The JSON object, or else the error.
    int type = 3;
};

void PrintTo(const LoginCase& row, std::ostream* out) {
    *out << row.name;
}

constexpr const char* EDITOR_PLAYER = R"({"id":"editor-player","alias":"tester","displayName":"Tester"})";

const LoginCase LOGINS[] = {
    {"Google", "GooglePlay", R"("answers": {"account.makePlayServicesAvailable": {"code": 1}})",
     R"({"id":"player-1","alias":"sam","displayName":"Sam Player","idToken":"simulated-id-token"})"},
    {"GoogleWithoutToken", "SamsungPlay",
     R"("playServicesCode": 2, "answers": {"account.login": {"reply": {"player": {"id": "p"}}}})",
     R"({"id":"p","alias":"","displayName":"","idToken":null})"},
    {"NoPlayServices", "CafeBazaar",
     R"("playServicesCode": 2, "answers": {"account.makePlayServicesAvailable": {"code": 1}})", "no gooleplay"},
    {"GoogleRefuses", "GooglePlay", R"("answers": {"account.login": {"code": 7, "message": "bad"}})", "7::bad"},
    {"GoogleWithoutPlayer", "GooglePlay", R"("answers": {"account.login": {"reply": {}}})", "player is null"},
    {"HuaweiUnionId", "HuaweiPlay", R"("player": {"m_PlayerId": "", "m_Title": {"displayName": 1.5, "unionId": 42}})",
     R"({"displayName":"Sam Player","unionId":42,"id":"42","alias":"{\"displayName\":1.5,\"unionId\":42}"})"},
    {"HuaweiWithoutId", "HuaweiPlay", R"("player": {"m_PlayerId": "", "m_Title": {}})", "player has no id"},
    {"EmptyTitle", "HuaweiPlay", R"("player": {"m_Title": ""})", "callback parameter is null or empty"},
    {"TitleIsNoObject", "Vivo", R"("player": {"m_Title": "[1]"})", "player data is not a JSON object"},
    {"NoRecord", "Vivo", R"("answers": {"account.getCurrentPlayer": {"reply": {}}})", "no signin"},
    {"BrokenRecord", "Vivo", R"("answers": {"account.getCurrentPlayer": {"reply": {"m_ObjectJSON": "{"}}})",
     "-1::the player record is not JSON"},
    {"VivoRefuses", "Vivo", R"("answers": {"account.login": {"code": 7, "message": "7 bad"}})", "7 bad"},
    {"VivoOwnId", "Vivo", R"("player": {"m_PlayerId": "", "m_Title": {"id": 3}})",
     R"({"id":3,"alias":"{\"id\":3}","displayName":"Sam Player"})"},
    {"VivoWithoutName", "Vivo", R"("player": {"m_DisplayName": "", "m_Title": {}})",
     R"({"id":"player-1","alias":"{}","displayName":"player-1"})"},
    {"GameCenter", "AppStore", "",
     R"({"id":"player-1","alias":"sam","displayName":"Sam Player","publicKeyUrl":"https://127.0.0.1/key.cer",)"
     R"("timestamp":"1700000000000","saltBase64":"c2FsdA==","signatureBase64":"c2lnbmF0dXJl","bundleId":"app"})"},
    {"NoLocalPlayer", "AppStore", R"("gameCenterPlayer": false)", "not game center player."},
    {"NoSignature", "AppStore", R"("answers": {"account.identitySignature": {"code": 4}})", "4::"},
    {"Apple", "AppStore",
     R"("answers": {"account.appleId": {"reply": {"credential": {"user": "u", "givenName": "A", "familyName": "B", "identityToken": "AP8="}}}})",
     R"({"id":"u","alias":"AB","displayName":"AB","bundleId":"app","email":"","state":"","authorizationCode":null,"identityToken":[0,255]})",
     10},
    {"AppleRefuses", "AppStore", R"("answers": {"account.appleId": {"code": 1001, "message": "cancelled"}})",
     "1001::cancelled", 10},
    {"UnknownType", "AppStore", "", "unknown login type Facebook", 1},
    {"Catappult", "Catappult", "", EDITOR_PLAYER},
    {"Windows", "WindowStore", "", EDITOR_PLAYER},
};

class LoginThreadedTest : public BillingTest, public testing::WithParamInterface<LoginCase> {};

INSTANTIATE_TEST_SUITE_P(, LoginThreadedTest, testing::ValuesIn(LOGINS));

TEST_P(LoginThreadedTest, AnswersWithThePlayerOrAnError) {
    Source("qx_settings.json", R"({"appId": "app"})");
    StartOn(GetParam().channel, GetParam().device);
    Global("loginType", GetParam().type);
    Global("answer", GetParam().answer);
    Lua("U.Login(loginType, hear)");
    StepUntil("#heard == 1");
    Lua(R"(equal(heard[1], answer:sub(1, 1) == "{" and {nil, answer} or {answer}))");
}

using SignInThreadedTest = BillingTest;

TEST_F(SignInThreadedTest, LoginsShareAFlowAndTheSdksFailedLogoutStillSignsOut) {
    StartOn("HuaweiPlay", R"("answers": {"account.logout": {"code": 7, "message": "bad"}})");
    Lua("U.Login(0, hear); U.Login(0, nil); U.Login(0, hear)");
    StepUntil("#heard == 2");
    Lua(R"(assert(heard[2][2]:find("simulated-access-token", 1, true)); U.Logout(hear))");
    StepUntil("#heard == 3");
    Lua(R"(U.Logout(hear); equal({heard[3], heard[4], U.IsAppleId()}, {{"7::bad"}, {}, false}))");
    EXPECT_EQ(calls.ArgumentsOf("login").size(), 1u);
    EXPECT_EQ(calls.ArgumentsOf("logout").size(), 1u);
    EXPECT_THAT(Log(), HasSubstr(R"([SDK] Login ===> StrPlayerJson: {"unionId":"union-1","accessToken":"***"})"));
    EXPECT_THAT(Log(), Not(HasSubstr("simulated-access-token")));
}

TEST_F(SignInThreadedTest, GoogleIsAskedForTheBuildsClientAndSignsOut) {
    Source("qx_settings.json", R"({"googleServerClientId": "web-client"})");
    StartOn("GooglePlay");
    Lua("U.Login(0, function() U.Logout(function(...) hear(...) U.Logout(hear) end) end)");
    StepUntil("#heard == 2");
    Lua("equal(heard, {{}, {}})");
    EXPECT_EQ(Json::Write(calls.ArgumentsOf("login")), R"([["web-client"]])");
    EXPECT_EQ(calls.ArgumentsOf("logout").size(), 1u);
}

TEST_F(SignInThreadedTest, TheLatestAppleRequestGetsEveryAnswer) {
    StartOn("AppStore", R"("iosVersion": 13)");
    Lua("assert(U.IsAppleId()); U.Login(qx.ChannelType.AppleID, error); U.Login(qx.ChannelType.AppleID, hear)");
    StepUntil("#heard == 2");
    EXPECT_EQ(Json::Write(calls.ArgumentsOf("appleId").at(0)), R"(["email","fullName"])");
    EXPECT_THAT(Log(), HasSubstr("Apple Sing In Completed ==> credential.User: player-1"));
}

TEST_F(SignInThreadedTest, AnOldIosHasNoAppleId) {
    StartOn("AppStore", R"("iosVersion": 12)");
    Lua("assert(not U.IsAppleId())");
}

} // namespace qx::test
