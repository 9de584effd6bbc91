#include "delivery/COSUtil.h"
#include "delivery/URLEncodeUtils.h"
#include "engine/graphics/Texture.h"
#include "peers/NodePeer.h"
#include "support/GameTest.h"

namespace qx::test {

class COSTest : public GameTest {
protected:
    COSTest() {
        Source(
            "qx_settings.json",
            fmt::format(
                R"({{"cdnUrl": "{0}/cdn", "storageHost": "127.0.0.1:{1}", "storageHostAccelerate": "127.0.0.1:{1}"}})",
                store.Url(), store.Port()));
        Source("lua/Main.lua", R"(
            cos = qx.COSUtil
            cos.Protocol, cos.SecretId, cos.SecretKey = "http", "the-id", "the-secret-key"

            -- Calls COSUtil[name] and gives what its callback gets.
            function await(name, ...)
                local arguments, answer = {...}
                table.insert(arguments, function(...) assert(not answer); answer = {...} end)
                cos[name](unpack(arguments))
                assert(not answer, "called back inside the call")
                while not answer do Routine.WaitFrames(1) end
                return answer[1], answer[2]
            end
            function keys(problem, objects)
                for i, object in ipairs(objects or {}) do objects[i] = object.key end
                return objects or problem
            end
        )");
    }

    /// Runs the script as a routine, to its end.
    void Await(const std::string& script, std::source_location where = std::source_location::current()) {
        Lua("done = nil Routine.Start(function() done = {pcall(function() " + script + " end)} end)", where);
        StepUntil("done");
        Lua("assert(unpack(done))", where);
    }

    NodePeer store{"storage.js"};
};

TEST_F(COSTest, UploadsListsAndDownloadsAwkwardNames) {
    folder.Write("file", "from a file");
    Await(R"(
        equal({await("PostString", "p &/a b+é?#%*.txt", "héllo")}, {})
        equal({await("PostBytes", "/p &/b", ByteArray.New("\0\255"))}, {})
        equal({await("PostFile", "p &/c", TEMP .. "/file")}, {})
        for _, key in ipairs{"p &/d/", "p &/é", "other"} do equal({await("PostString", key, "")}, {}) end

        equal(keys(await("ListObjects", "p &/")), {"p &/a b+é?#%*.txt", "p &/b", "p &/c", "p &/é"})
        equal({await("ListObjects", "o")}, {nil, {{key = "other", eTag = '"d41d8cd98f00b204e9800998ecf8427e"', priority = 0}}})
        equal({await("ListObjects", "nothing")}, {nil, {}})

        equal({await("GetString", "p &/a b+é%3F#%25*.txt?v=2")}, {nil, "héllo"})
        equal({await("GetString", "p &/c")}, {nil, "from a file"})
        local _, bytes = await("GetBytes", "p &/b")
        equal({#bytes, bytes[1]}, {2, 255})
        equal({await("GetBytes", "missing")}, {"HTTP/1.1 404 Not Found"})
    )");
    store.WaitForLine("PUT /p%20%26/a%20b%2B%C3%A9%3F%23%25%2A.txt");
    store.WaitForLine("GET /?prefix=p%20%26%2F&marker=p%20%26%2Fb");
    store.WaitForLine("GET /cdn/p%20&/a%20b+%C3%A9%3F%23%25*.txt?v=2");
    EXPECT_THAT(Log(), HasSubstr("[cos] put object: " + store.Url() + "/other\n"));
    EXPECT_THAT(Log(), Not(HasSubstr("the-secret-key")));
}

TEST_F(COSTest, TexturesTravelAsPng) {
    Picture picture(3, 2, {1, 2, 3, 255});
    picture.At(2, 1) = {200, 0, 0, 128};
    Start();
    Global("picture", Handle<EngineObject>(&Make<Texture>(picture)));
    Await(R"(
        await("PostTexture", "picture", picture)
        _, copy = await("GetTexture", "picture")
        await("PostString", "text", "no image")
        local problem, texture = await("GetTexture", "text")
        assert(problem:find("cannot read 'text'") and not texture)
    )");
    EXPECT_EQ(dynamic_cast<Texture&>(*Eval("copy").GetObject()).ReadPixels(), picture);
}

TEST_F(COSTest, OddListingsEndOrFail) {
    Await(R"(
        equal(keys(await("ListObjects", "no-marker")), {"a", "c"})
        for prefix, text in pairs{["no-key"] = "neither a marker nor a key", circle = "'x' repeats", html = "<html>",
                                  cut = "not XML", empty = "not XML", ["late-error"] = "500"} do
            local problem, objects = await("ListObjects", prefix)
            assert(problem and problem:find(text) and not objects, prefix)
        end
    )");
}

TEST_F(COSTest, FailuresReachTheCallback) {
    Await(R"(
        local function without(setting, text, ...)
            local value = cos[setting]
            cos[setting] = nil
            assert(await(...):find(text, 1, true), setting)
            cos[setting] = value
        end
        without("SecretId", "COSUtil.SecretId", "ListObjects", "a")
        without("SecretKey", "COSUtil.SecretKey", "PostString", "a", "")
        without("Cdn", '"cdnUrl"', "GetString", "a")
        without("Host", '"storageHost"', "ListObjects", "a")
        without("HostAccelerate", '"storageHostAccelerate"', "PostString", "a", "")
        assert(await("PostFile", "a", TEMP .. "/none"):find("no such file"))

        equal({await("PostString", "a", "")}, {})
        cos.SecretKey = "too late to count"
        equal({await("PostString", "a", "")}, {})
        cos.SecretId = "another"
        equal(await("PostString", "a", ""), "HTTP/1.1 403 Forbidden")
        cos.Timeout = 1
        assert(await("GetBytes", "stall"):find("timed out"))
    )");
}

TEST_F(COSTest, SelfTestAndGuids) {
    Lua(R"(
        cos.Test()
        assert(cos.NewGuid():match("^" .. ("[0-9a-f]"):rep(32) .. "$") and cos.NewGuid() ~= cos.NewGuid())
    )");
    StepUntil([&] { return Log().ends_with("\njsonjosnojs1234\n"); });
    EXPECT_THAT(Log(), HasSubstr("list.count = 0\n"));
}

TEST(COSSignatureTest, SortsLowerCasedKeys) {
    COSUtil::SecretId = COSUtil::SecretKey = "x";
    EXPECT_THAT(COS::Sign({{"Host", "h"}}, {{"b", ""}, {"ABC", ""}, {"ab", ""}}, "/", "GET"),
                HasSubstr("&q-header-list=host&q-url-param-list=ab;abc;b&"));
}

TEST(COSSignatureTest, CredentialsAreDueWhenTheirTimeEnds) {
    for (const int duration : {3600, 0}) {
        DefaultQCloudCredentialProvider provider("id", "key", duration);
        EXPECT_TRUE(provider.IsNeedUpdateNow());
        provider.GetQCloudCredentials();
        EXPECT_EQ(provider.IsNeedUpdateNow(), duration == 0);
    }
}

TEST(COSSignatureTest, DecodesEscapes) {
    EXPECT_EQ(URLEncodeUtils::Decode("a+b%2F%2b%C3%A9%-1%zz%4"), "a b/+é%-1%zz%4");
}

} // namespace qx::test
