/*
 * Sends texts by name to the scene objects QXNative and StartUp and checks what the Lua listeners
 * behind them receive. The constructor gives the scripts a shared list `heard` and a maker `hear`,
 * whose listeners append a tag and their data to it. Tests register listeners in Lua, send texts
 * from C++ and then check `heard`, so the order and number of calls count too.
 */
#include "engine/scene/SceneObject.h"
#include "support/DeviceCalls.h"
#include "support/GameTest.h"

namespace qx::test {

class NativeBridgesTest : public GameTest {
protected:
    NativeBridgesTest() {
        Source("lua/Main.lua", R"(
            N, bridge, heard = qx.QXNative, qx.NativeBrigeManager.Instance, {}
            function hear(tag) return function(data) heard[#heard + 1] = {tag, data} end end
        )");
    }

    static void Send(const std::string& text) { SceneObject::SendMessage("QXNative", "Callback", text); }
};

TEST_F(NativeBridgesTest, TheOneShotListenerRunsFirstAndOnce) {
    // A second AddListener replaces the first, so `error` must not run. RemoveListener leaves a
    // one-shot listener of the same name in place. A text that is not JSON is itself the method
    // name, and its listener gets nil.
    Lua(R"(
        N.AddListener("pay", error)
        N.AddListener("pay", hear "always")
        N.AddListenerOnce("pay", hear "once")
        N.AddListenerOnce("plain text", hear "text")
        N.RemoveListener("plain text")
    )");
    Send(R"({"method":"pay","n":[9007199254740994]})");
    Send(R"({"method":"pay"})");
    Send("plain text");
    Lua(R"(
        local data = {method = "pay", n = {2 ^ 53 + 2}}
        equal(heard, {{"once", data}, {"always", data}, {"always", {method = "pay"}}, {"text"}})
        equal(type(heard[1][2].n[1]), "number")
    )");
    EXPECT_THAT(Log(), HasSubstr("[QXNative] Callback: plain text\n"));
}

TEST_F(NativeBridgesTest, AListenerMayReplaceRemoveOrDestroy) {
    // The first "m" runs the one-shot listener, which adds another, then the lasting one, which
    // removes itself and must survive the collection to record "removed". The second "m" gives
    // "renewed", the third nothing. Destroying the object loses "later", yet a new listener works.
    Lua(R"(
        N.AddListenerOnce("m", function() N.AddListenerOnce("m", hear "renewed") end)
        N.AddListener("m", function() N.RemoveListener("m") collectgarbage() hear "removed"() end)
        N.AddListenerOnce("end", function() Engine.DestroyNow(Engine.SceneObject.Find("QXNative")) end)
        N.AddListener("later", hear "lost")
    )");
    for (const char* message : {"m", "m", "m", "end"})
        Send(message);
    Step();
    Lua(R"(N.AddListener("new", hear "new"))");
    Send("later");
    Send("new");
    Lua(R"(equal(heard, {{"removed"}, {"renewed"}, {"new"}}))");
}

TEST_F(NativeBridgesTest, BadMessagesDoNoHarm) {
    const auto nested = [](std::size_t depth) {
        return R"({"method":"m","a":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
    };
    Lua(R"(N.AddListener("m", hear "m") N.AddListener("", error))");
    // Just one of these reaches a listener. The explicit length 3 keeps the zero byte in the text.
    // A missing method must not count as the empty name, whose listener raises an error.
    for (const std::string& message : {nested(20000), nested(Json::MAX_DEPTH - 2), std::string("\xFF{\0", 3),
                                       std::string(R"({"method":null})"), std::string(R"({"a":1})")})
        Send(message);
    Lua("equal(#heard, 1)");
    for (const char* dropped : {R"({"method":null})", R"({"a":1})"})
        EXPECT_THAT(Log(),
                    HasSubstr(std::string("[Error] [QXNative] Callback error. method not found. param = ") + dropped));
}

TEST_F(NativeBridgesTest, TextsGoBothWays) {
    Device(R"({"answers": {"bridge.onClientMessageCallback": [{"reply": "pong"}, {}, {"message": "Java failed"}]}})");
    const auto send = [](const char* handler, const char* text) { SceneObject::SendMessage("StartUp", handler, text); };
    // The three answers are used in order: a reply, none, and a failure that is logged and returns
    // an empty text. Init(nil) keeps the earlier callback. InitCsCallback stores its handler
    // before it runs its second argument, so "at once" is heard.
    Lua(R"(
        equal(bridge:CallNativeMethod("ping"), "pong")
        equal(bridge:CallNativeMethod("ping"), nil)
        equal(bridge:CallNativeMethod("ping"), "")
        bridge:Init {OnNativeMessageCallback = hear "script"}
        bridge:Init(nil)
        bridge:InitCsCallback(hear "answer", function() bridge:OnNativeMessageCsCallback("at once") end)
    )");
    send("OnNativeMessageCallback", "hello");
    send("OnNativeMessageCsCallback", "again");
    Lua("bridge:Init {OnNativeMessageCallback = 5}");
    send("OnNativeMessageCallback", "unheard");
    Lua(R"(equal(heard, {{"answer", "at once"}, {"script", "hello"}, {"answer", "again"}}))");
    EXPECT_THAT(Log(), HasSubstr("Java failed"));
    EXPECT_THAT(Log(), HasSubstr("PickImage = again\n"));
    EXPECT_TRUE(DeviceCalls(folder).Mentions(R"(["ping"])"));
}

} // namespace qx::test
