/*
 * Drives the scripts' photo, sharing, clipboard and Facebook functions against a device whose
 * answers are scripted in JSON. StartWith sets the answers and the stored pictures, the Lua code
 * makes requests, and a Step lets the answers reach `hear`. The tests then look at `heard`, at the
 * log and at the calls the device recorded; an error comes as the first callback argument and a
 * texture as the second.
 */
#include "engine/graphics/Texture.h"
#include "engine/script/LuaRef.h"
#include "support/DeviceCalls.h"
#include "support/DrawingTest.h"

namespace qx::test {

class PhotosAndSharingTest : public DrawingTest {
protected:
    /// The storage holds a.png and junk.png. Scripts have `hear`, a callback that appends its arguments to `heard`.
    void StartWith(std::string_view device) {
        Device(device);
        Png("a.png", "rrgg rrgg bb__ bb__");
        folder.Write("device/storage/a.png", folder.Read("src/assets/a.png"));
        // The text begins like a PNG but has no picture behind it, so the failure comes from
        // decoding and not from a missing file.
        folder.Write("device/storage/junk.png", "\x89PNG and no more");
        Lua("G, S, heard = qx.GalleryUtil, qx.SharingUtil, {} function hear(...) heard[#heard + 1] = {...} end");
    }

    std::string LettersOf(const std::string& texture) {
        return Letters(LuaState::LoadText("return " + texture, "=texture").Call<Texture*>()->ReadPixels());
    }

    DeviceCalls calls{folder};
};

TEST_F(PhotosAndSharingTest, AndroidAnswersTheLatestRequestWithAScaledPicture) {
    StartWith(R"({"answers": {"photos.take": {"pending": true}, "photos.pick": {"file": "a.png"}}})");
    Step();
    // The take stays pending and is overtaken by the pick, so its callback `error` must not run.
    // The 4 x 4 picture is scaled to the 6 x 2 asked for: each half of a row grows from two pixels
    // to three, and two rows become one.
    Lua(R"(
        fails("0 x 5", G.PickImage, 0, 5, hear, 0)
        G.TakeImage(1, 1, error, 0)
        G.PickImage(6, 2, hear, 1)
    )");
    Step();
    Lua("equal(#heard, 1) equal(heard[1][1], nil)");
    EXPECT_EQ(LettersOf("heard[1][2]"), "rrrggg bbb___");
    EXPECT_EQ(LettersOf("G.Resize(heard[1][2], 2, 4)"), "rg rg b_ b_");
    const std::string data = "[\"" + folder.Path("data") + "\"]";
    EXPECT_THAT(calls.Take({"photos"}), ElementsAre("photos.take" + data, "photos.pick" + data));

    const int afterFirst = EngineObject::AliveCount();
    // The first pick has already made whatever lasts, so the count may grow by one texture; a
    // larger rise means that an intermediate one was kept.
    Lua("G.PickImage(6, 2, hear, 0)");
    Step();
    EXPECT_EQ(EngineObject::AliveCount(), afterFirst + 1) << "only the answer's texture stays";
}

TEST_F(PhotosAndSharingTest, ABadFileGivesNoTexture) {
    // The two failures differ: a file that does not decode is reported to the callback, while a
    // missing one gives no call, just a logged error, which ExpectEscaped accounts for.
    StartWith(R"({"answers": {"photos.pick": [{"file": "junk.png"}, {"file": "missing.png"}]}})");
    for (int i = 0; i < 2; ++i) {
        Lua("G.PickImage(2, 2, hear, 0)");
        Step();
    }
    Lua(R"(equal(#heard, 1) equal(heard[1][2], nil) assert(heard[1][1]:find("junk.png' does not decode")))");
    EXPECT_THAT(Log(), HasSubstr("missing.png"));
    ExpectEscaped(1);
}

TEST_F(PhotosAndSharingTest, OtherPlatformsUseTheSystemsServices) {
    StartWith(
        R"({"platform": "ios", "answers": {"photos.pick": [{"file": "a.png"}, {"code": 3, "message": "denied"}]}})");
    // Here a 2 x 2 request yields "bb bb", the lower left corner of the picture at its own scale,
    // where the test above got a scaled one. A refusal arrives as code::message. The take has no
    // scripted answer and still gives a texture of the size asked for.
    Lua("G.PickImage(2, 2, hear, 1) G.PickImage(2, 2, hear, 0) G.TakeImage(128, 64, hear, 32)");
    Step();
    EXPECT_EQ(LettersOf("heard[1][2]"), "bb bb");
    Lua(R"(equal(heard[2], {"3::denied"}) equal({heard[3][2].width, heard[3][2].height}, {128, 64}))");
    EXPECT_THAT(Log(), HasSubstr("[Error] Process media image error: 3::denied\n"));
}

TEST_F(PhotosAndSharingTest, TheShareSheetAndTheClipboard) {
    StartWith(R"({"answers": {"share.show": [{}, {"code": 2, "message": "closed"}]}})");
    // Empty texts and a nil picture are left out of the request, so the second call sends an empty
    // object. Success calls back without arguments.
    Lua(R"(
        S.SystemSharingDialog("Join", "https://127.0.0.1/x", load("a.png"), hear)
        S.SystemSharingDialog("", "", nil, hear)
        qx.ChatUtil.CopyToClipboard("héllo")
    )");
    Step();
    Lua(R"(equal(heard, {{}, {"2::closed"}}))");
    EXPECT_THAT(
        calls.Take({"share"}),
        ElementsAre(R"(share.show[{"text":"Join","url":"https://127.0.0.1/x","image":[4,4]}])", "share.show[{}]"));
    EXPECT_TRUE(calls.Mentions(R"("copyToClipboard","args":["héllo"])"));
    EXPECT_THAT(Log(), HasSubstr("sharing success\n[Error] sharing success failed: 2::closed\n"));
}

TEST_F(PhotosAndSharingTest, FacebookLinks) {
    StartWith(R"({"answers": {"facebook.ShareLink": [{"postId": "p1"}, {"cancelled": true}, {"message": "banned"}]}})");
    Lua(R"(
        function share(url, photo) S.ShareToFacebook(url, "t", "d", photo, hear) end
        share("https://127.0.0.1/early", "")
    )");
    Step();
    // Drops the calls recorded so far, so that the comparison below sees the three valid shares
    // alone; the malformed addresses raise before any request is made.
    calls.Take({});
    Lua(R"(
        fails("not a valid URI", share, "no address", "")
        fails("not a valid URI", share, "", "/photo.png")
        for _ = 1, 3 do share("https://127.0.0.1/x", "") end
    )");
    Step();
    Lua(R"(equal(heard, {{" Facebook object is not yet loaded"}, {}, {"cancel"}, {"banned"}}))");
    EXPECT_EQ(calls.Take({"facebook"}),
              DeviceCalls::Lines(3, R"(facebook.ShareLink["https://127.0.0.1/x","t","d",null])"));
    EXPECT_THAT(Log(), HasSubstr("facebook share: False, , p1\n"));
}

} // namespace qx::test
