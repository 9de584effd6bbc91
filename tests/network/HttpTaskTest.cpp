/*
 * Runs download tasks against a Node server and nginx, and compares the target file and its `.tmp`
 * neighbour with known digits. RunTask publishes the address and path, builds a task that counts
 * its callbacks, applies extra settings, starts it and steps frames until it is done; tests then
 * read the finished `task` global. Where a fault or a kill has to hit a whole process, a packed
 * script runs in a separate player, and the test judges it by its output, exit status and files.
 */
#include "peers/Nginx.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <unistd.h>

namespace qx::test {
namespace {

/// The start of what http.js serves, which is 100,000 bytes long.
std::string Digits(std::size_t length = 100000) {
    std::string digits(length, '0');
    // Offset 12345 holds '5', and a shorter text is a prefix of a longer one. Digits(500) can
    // therefore stand for an interrupted download, and bytes joined at a wrong offset show up as a
    // mismatch.
    for (std::size_t i = 0; i < length; ++i)
        digits[i] = static_cast<char>('0' + i % 10);
    return digits;
}

} // namespace

class HttpTaskTest : public GameTest {
protected:
    /// Runs `task` to its end; `settings` is Lua that runs before the start.
    void RunTask(const std::string& url, const std::string& savePath, std::string_view settings = "") {
        Global("URL", url);
        Global("SAVE_PATH", savePath);
        Lua("calls, task = 0, qx.HttpTask.New(URL, SAVE_PATH) task:SetCallback(function() calls = calls + 1 end)");
        Lua(settings);
        // No frame is stepped between the two starts, so the task is still running and has to
        // refuse the second.
        Lua(R"(task:Start() fails("already running", task.Start, task))");
        StepUntil("task.isDone");
        // Retries count as part of the same run: however many attempts were made, the callback
        // comes once, at the end.
        Lua("equal(calls, 1)");
    }

    void Download(const std::string& url, std::string_view settings = "") {
        RunTask(url, folder.Path("files/target"), settings);
    }

    std::string Content(const std::string& name) {
        // An absent file reads as "none", which keeps it apart from an empty one, which reads as
        // "".
        return folder.Exists("files/" + name) ? folder.Read("files/" + name) : "none";
    }
};

TEST_F(HttpTaskTest, ReadsTextAndRetriesOnlyNetworkErrors) {
    NodePeer server("http.js");
    RunTask(server.Url() + "/hang-up", "", "task.timeoutRetryTimes = 2");
    // The expected list is one entry short, which stands for a nil text. With the setting at 2 the
    // server sees three requests, the first and two retries, and the field reads 3 afterwards.
    Lua("equal({task.isNetworkError, task.responseCode, task.timeoutRetryTimes, task.text}, {true, 0, 3})");
    RunTask(server.Url() + "/500", "", "task.timeoutRetryTimes = -1");
    Lua(R"(equal({task.isHttpError, task.error, task.text}, {true, "HTTP/1.1 500 Internal Server Error"}))");
    RunTask(server.Url() + "/text", "");
    Lua(R"(equal({task.text, task.responseCode, task.error}, {"héllo", 200}))");
    // The server logs from its own process, so its output is compared only once the last expected
    // line has come. The single line for /500 shows that an HTTP error is not retried, even with
    // the setting at -1.
    server.WaitForLine("/text");
    EXPECT_THAT(server.Output(), testing::EndsWith(fmt::format("{}\nGET /hang-up -\nGET /hang-up -\nGET /hang-up -\n"
                                                               "GET /500 -\nGET /text -\n",
                                                               server.Port())));
}

TEST_F(HttpTaskTest, NoReplyCanSpoilTheTarget) {
    const NodePeer server("http.js");
    // A `kept` of 0 means that the temporary file must be gone, not that it is empty.
    struct Case {
        const char* path;
        const char* outcome;
        std::size_t kept = 0; ///< Of the temporary file, which begins with 500 bytes.
        const char* settings = "";
    };
    // The cases share one server and run in order, so a path listed twice may end differently. The
    // first /cut keeps 1500 bytes, the 500 it began with and 1000 more; the second, after
    // /no-length, keeps none.
    const Case cases[] = {
        {"/file", "done"},
        {"/range-ignored", "done"},
        {"/redirect", "done"},
        {"/cut-twice", "done", 0, "task.timeoutRetryTimes = 2"},
        {"/short", "done", 0, "task.timeoutRetryTimes = -1"},
        {"/wrong-range", "network", 500},
        {"/no-range", "network", 500},
        {"/redirect-loop", "network", 500},
        {"/redirect-file", "network", 500},
        {"/cut", "network", 1500},
        {"/short", "network", 1500},
        {"/stall", "network", 1500, "task.timeout = 3"},
        {"/long", "network", 200000, "task.timeoutRetryTimes = -1"},
        {"/shrunk", "network", 700, "task.timeoutRetryTimes = -1"},
        {"/overflowing-length", "network", 500},
        {"/416", "http", 500},
        {"/404", "http", 500},
        {"/500", "http", 500},
        {"/302-nowhere", "http", 500},
        {"/fails-the-probe", "http", 500},
        {"/no-length", "done"}, // From here on, nothing is resumed.
        {"/range-ignored", "done"},
        {"/cut", "network"},
        {"/overflowing-length", "network"},
        {"/404", "http"},
        {"/302-nowhere", "http"},
    };
    for (const auto& [path, outcome, kept, settings] : cases) {
        SCOPED_TRACE(path);
        // Both files are written anew for each case, since the one before may have replaced the
        // target or removed the temporary file.
        folder.Write("files/target", "old");
        folder.Write("files/target.tmp", Digits(500));
        Download(server.Url() + path, settings);
        EXPECT_EQ(Eval("task.isHttpError and 'http' or task.isNetworkError and 'network' or 'done'").AsText(), outcome);
        const bool isDone = Eval("task.error").IsNull();
        EXPECT_EQ(isDone, outcome == std::string("done"));
        // Comparing inside EXPECT_TRUE keeps texts of up to 200,000 bytes out of the failure
        // message.
        EXPECT_TRUE(Content("target") == (isDone ? Digits() : "old"));
        EXPECT_TRUE(Content("target.tmp") == (kept ? Digits(kept) : "none"));
        if (isDone)
            Lua("equal(task.bytesDownloaded, 100000)");
    }
    EXPECT_THAT(Log(), HasSubstr("[Error] HttpTask error. totalLength = 0\n"));

    // A reply without a body is a success that leaves an empty target, not a missing one.
    Download(server.Url() + "/empty");
    EXPECT_EQ(Content("target"), "");
}

TEST_F(HttpTaskTest, AsksNginxOnlyForWhatIsMissing) {
    const Nginx nginx;
    nginx.Serve("a", Digits());
    // The lengths pick the request. Nothing on disk asks for bytes from 0; 100000 is already
    // whole, so the HEAD suffices; 100001 is longer than the resource and starts over from 0;
    // 99999 asks for the last byte alone.
    for (const std::size_t length : {0, 100000, 100001, 99999}) {
        if (length > 0)
            folder.Write("files/target.tmp", Digits(length));
        Download(nginx.Url() + "/a");
        Lua("equal({task.bytesDownloaded, task.error}, {100000})");
        EXPECT_TRUE(Content("target") == Digits());
        // Each round expects the same content, so a target left behind would let the next round
        // pass without a download.
        folder.Remove("files/target");
    }
    // The last log line may be written after the task has its bytes, so the log is awaited before
    // it is compared.
    StepUntil([&] { return nginx.Requests().find("99999") != std::string::npos; });
    EXPECT_EQ(nginx.Requests(), "HEAD /a - 200\nGET /a bytes=0- 206\n"
                                "HEAD /a - 200\n"
                                "HEAD /a - 200\nGET /a bytes=0- 206\n"
                                "HEAD /a - 200\nGET /a bytes=99999- 206\n");
}

TEST_F(HttpTaskTest, FileFailuresAreReportedAndLoseNothing) {
    const NodePeer server("http.js");
    // A file below files/target makes the target a folder, which the finished download cannot
    // replace by a rename.
    folder.Write("files/target/inside", "old");
    Download(server.Url() + "/file");
    Lua(R"(equal({task.isNetworkError, task.error}, {true, "HttpTask rename file error"}))");
    EXPECT_THAT(Log(), HasSubstr("[Error] HttpTask rename file error. e = "));
    EXPECT_EQ(Content("target/inside"), "old");
    EXPECT_EQ(Content("target.tmp"), "none");

    // Here `inside` is a regular file, so no folder of that name can be made to hold the target.
    RunTask(server.Url() + "/file", folder.Path("files/target/inside/below"));
    Lua("assert(task.isNetworkError)");
    EXPECT_THAT(Log(), HasSubstr("[Error] [DownloadHandlerFileRange] ReceiveData error. cannot create the folder"));

    // Appending the character to a std::string keeps the NUL within its length, so the script
    // receives it as part of the path.
    RunTask(server.Url() + "/file", folder.Path("nul") + '\0');
    Lua(R"(assert(task.error:find("NUL")))");

    // The system reports a write error to one flush only, here one made while the file grows.
    const Nginx nginx;
    nginx.Serve("large", "");
    // Growing the file with truncate gives nginx 12 MB of zeros to serve without writing them out.
    ASSERT_EQ(truncate(nginx.PathOf("large").c_str(), 12 << 20), 0);
    const std::string temporary = folder.Path("files/large.tmp");
    Source("lua/Main.lua", fmt::format(R"(
        local task = qx.HttpTask.New("{}/large", "{}")
        task.timeoutRetryTimes = -1
        task:SetCallback(function()
            print("network error: " .. tostring(task.isNetworkError))
            print("error: " .. tostring(task.error))
            Engine.Quit(0)
        end)
        task:Start()
    )",
                                       nginx.Url(), folder.Path("files/large")));
    Pack();
    // The -P option limits the faults to calls on the temporary file, so the player can still
    // print its outcome while writes to that file fail. The -f option follows its threads too.
    const auto traced = [&](const std::string& fault) {
        const auto [status, output] =
            Process({"strace", "-f", "-P", temporary, "--inject=" + fault, ProgramPath("qx-player"), "--headless",
                     "--content", folder.Path("content"), "--data", folder.Path("data")},
                    {"ASAN_OPTIONS=detect_leaks=0"}) // The leak check cannot run under a tracer.
                .Wait();
        EXPECT_EQ(status, 0) << output;
        return output;
    };
    std::string output = traced("fdatasync:error=EIO");
    EXPECT_THAT(output, HasSubstr("fdatasync(")); // The download is long enough to be flushed as it grows.
    EXPECT_THAT(output, HasSubstr(fmt::format("HttpTask rename file error. e = cannot flush '{}': Input/output error",
                                              temporary)));
    EXPECT_THAT(output, HasSubstr("error: HttpTask rename file error\n"));
    EXPECT_EQ(Content("large"), "none");
    EXPECT_EQ(Content("large.tmp"), "none");

    // A full disk is no network error: the task ends after that attempt, and keeps what it wrote for a resume.
    output = traced("write:error=ENOSPC:when=3+");
    EXPECT_THAT(output, HasSubstr(fmt::format("error: cannot write '{}': the disk is full (No space left on device)\n",
                                              temporary)));
    EXPECT_THAT(output, HasSubstr("network error: false\n"));
    EXPECT_EQ(Content("large"), "none");
    // With `when=3+` the first two writes succeed and the later ones fail, so there is something
    // to keep.
    EXPECT_GT(Content("large.tmp").size(), 4u);
    // Each player run made one HEAD and one GET, so neither file fault was retried despite the
    // setting of -1.
    EXPECT_EQ(nginx.Requests(),
              "HEAD /large - 200\nGET /large bytes=0- 206\nHEAD /large - 200\nGET /large bytes=0- 206\n");
}

TEST_F(HttpTaskTest, ResumesAfterThePlayerIsKilled) {
    NodePeer server("http.js");
    // The script prints its progress on each frame, which tells the test when 1000 bytes have
    // arrived. Its exit status is 3 for a failed task and 0 for a finished one.
    Source("lua/Main.lua", fmt::format(R"(
        local task = qx.HttpTask.New("{}/stall-once", "{}")
        task:SetCallback(function() Engine.Quit(task.error and 3 or 0) end)
        task:Start()
        UpdateBeat:Add(function() print("has " .. task.bytesDownloaded) end)
    )",
                                       server.Url(), folder.Path("files/target")));
    Pack();
    const auto killed = Launch({});
    killed->WaitForLine("has 1000");
    // SIGKILL leaves the player no chance to flush or tidy up, so the later resume from 1000
    // depends on what had already reached the file.
    killed->Stop(SIGKILL);
    EXPECT_EQ(Content("target"), "none");

    EXPECT_EQ(Launch({})->Wait().status, 0);
    EXPECT_TRUE(Content("target") == Digits());
    server.WaitForLine("GET /stall-once bytes=1000-");
}

TEST_F(HttpTaskTest, TwoDownloadsNeverShareABuffer) {
    const NodePeer server("http.js");
    Global("URL", server.Url() + "/stall");
    // Releasing all buffers before a pool exists leaves `_buffers` nil; once there is one, the
    // same call empties the list.
    Lua(R"(
        Range = qx.DownloadHandlerFileRange
        Range.ReleaseAllBuffer()
        equal(Range._buffers, nil)
        request = Engine.WebRequest.Get(URL)
        handler = Range.Create(TEMP .. "/part", 100000, request)
        request.downloadHandler = handler
        request:Send()
    )");
    StepUntil("handler.curFileSize == 1000");
    // The pool must turn away nil, the buffer still in use, one of the wrong size and a second
    // copy of `spare`. The buffer in use enters it through Clean, and once only although Clean
    // runs twice, which gives the order spare, used.
    Lua(R"(
        local used, spare = handler.buffer, Range.GetBuffer()
        Range.ReleaseBuffer(nil)
        for _, buffer in ipairs {used, ByteArray.New(3), spare, spare} do Range.ReleaseBuffer(buffer) end
        assert(handler.fileStream)
        handler:Clean()
        handler:Clean()
        equal(Range._buffers, {spare, used})
        equal({#used, handler.buffer, handler.fileStream}, {65536})
        equal(Range.GetBuffer(), spare)
        Range.ReleaseAllBuffer()
        equal(Range._buffers, {})
    )");
}

} // namespace qx::test
