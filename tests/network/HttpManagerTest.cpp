/*
 * Runs the Lua HTTP manager against a local Node server and checks what its callbacks receive.
 * SetUp publishes the server's address and a shared `note` callback that appends an error and text
 * pair to `replies`. The networked tests start requests, step frames until `replies` has the
 * expected length, and compare its entries by position.
 */
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

class HttpManagerTest : public GameTest {
protected:
    void SetUp() override {
        Global("URL", server.Url());
        Lua(R"(
            http, replies = ManagerFacade.HttpManager, {}
            function note(error, text) replies[#replies + 1] = {error = error, text = text} end
        )");
    }

    NodePeer server{"http.js"};
};

TEST_F(HttpManagerTest, ReportsTheLastRequestWithATextOrAnError) {
    // The request for /file is superseded at once by the one for /text and never reaches `note`.
    // The three replies are therefore text, 404 and 307, each later request starting in the
    // callback before it.
    Lua(R"(
        http:Get(URL .. "/file", note, 0, 0)
        http:Get(URL .. "/text", function(...)
            note(...)
            http:Get(URL .. "/404", function(...)
                note(...)
                http:Post(URL .. "/307", '{"é":1}', note, 0, 1)
            end, 0, 0)
        end, 0, 0)
    )");
    StepUntil("#replies == 3");
    Lua(R"(
        equal(replies[1], {text = "héllo"})
        equal(replies[2], {error = "Request uri: " .. URL .. "/404 Error: HTTP/1.1 404 Not Found."})
        assert(replies[3].text:find('"content-type":"application/json"', 1, true))
        assert(replies[3].text:find([["body":"{\"é\":1}"]], 1, true))
        http:Get(URL .. "/redirect", note, 0, 0)
    )");
    StepUntil("#replies == 4");
    Lua(R"(assert(replies[4].error:find("redirects")) http:Get(URL .. "/stall", note, 1, 0))");
    StepUntil("#replies == 5");
    Lua(R"(assert(replies[5].error:find("timed out")))");
}

TEST_F(HttpManagerTest, AnEmptyRequestFailsAndLeavesTheOneInFlightAlone) {
    // The two bad addresses and the empty body fail ahead of the pending /text reply, which a
    // valid request would have superseded.
    Lua(R"(
        http:Get(URL .. "/text", note, 0, 0)
        http:Get("", note, 0, 0)
        http:Post(nil, "{}", note, 0, 0)
        http:Post(URL, "", note, 0, 0)
    )");
    StepUntil("#replies == 4");
    Lua(R"(assert(replies[1].error and replies[2].error and replies[3].error) equal(replies[4], {text = "héllo"}))");
    EXPECT_THAT(Log(), HasSubstr("[Error] Request url is invalid.\n[Error] Request url is invalid.\n"
                                 "[Error] Request url is empty.\n"));
}

TEST_F(HttpManagerTest, ACallbackMayShutTheManagerDown) {
    // The shutdown comes before `note`, so one reply shows that the callback ran on to its end.
    Lua(R"(http:Get(URL .. "/text", function() qx.FrameworkFactory.Shutdown() note() end, 0, 0))");
    StepUntil("#replies == 1");
    Lua(R"(fails("Http Service is invalid.", http.Get, http, URL, note, 0, 0))");
}

TEST_F(HttpManagerTest, TheDownloadManagerOnlyKeepsSettings) {
    Lua(R"(
        local downloads = ManagerFacade.DownloadManager
        downloads.FlushSize = 7
        equal({downloads.FlushSize, downloads.IsPaused, downloads.TotalAgentCount}, {7, false, 0})
        fails("not implemented", downloads.AddDownload, downloads, "path", URL)
        fails("not implemented", downloads.AddDownload, downloads, "path", URL, 1, {})
    )");
}

} // namespace qx::test
