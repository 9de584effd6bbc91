/*
 * Runs the file helpers against a real temporary folder, partly from Lua through `qx.FileUtils`
 * and partly from C++. The tests cover what the calls do to the disk, what they return for missing
 * or damaged input, and whether they log it. Failures come in three kinds that callers must tell
 * apart: a quiet default, a false or nil, sometimes with a log entry, and, for the codecs, a
 * raised error.
 */
#include "framework/FileUtils.h"

#include "support/GameTest.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace qx::test {

using FileUtilsTest = GameTest;

// The steps build on one another: files written at the top are copied, moved and deleted further
// down, so the order matters.
TEST_F(FileUtilsTest, WritesCopiesMovesAndLists) {
    // The first write has to create the folders `f/a/b` itself. The length is 3 because "é" takes
    // two bytes in UTF-8. Reading as text drops the byte order mark, and brackets in a pattern are
    // literal. Listings stay in the one folder unless the third argument is 1. Copying with false
    // refuses an existing target, `MoveFile` replaces it, and `MoveDirectory` refuses it; deleting
    // a folder that is not empty needs true.
    Lua(R"(
        local F, at = qx.FileUtils, function(path) return TEMP .. "/f/" .. path end
        assert(F.WriteAllText(at "a/b/one.txt", "é") and F.AppendText(at "a/b/one.txt", "!"))
        equal(tostring(F.ReadAllBytes(at "a/b/one.txt")), "é!")
        equal(F.GetFileLength(at "a/b/one.txt"), 3)

        assert(F.WriteAllBytes(at "a/[two].bin", "\xEF\xBB\xBFmarked"))
        equal(F.ReadAllText(at "a/[two].bin"), "marked")
        equal(F.GetFiles(at "a"), {at "a/[two].bin"})
        equal(F.GetFiles(at "a", "[two].*"), {at "a/[two].bin"})
        equal(F.GetFiles(at "a", "o?e.*", 1), {at "a/b/one.txt"})
        equal(F.GetDirectories(at "a"), {at "a/b"})

        equal(F.CopyFile(at "a/b/one.txt", at "a/[two].bin", false), false)
        equal(F.ReadAllText(at "a/[two].bin"), "marked")
        assert(F.CopyFile(at "a/[two].bin", at "c/copy", false) and F.MoveFile(at "a/b/one.txt", at "c/copy"))
        equal({F.ReadAllText(at "c/copy"), F.ExistsFile(at "a/b/one.txt")}, {"é!", false})

        equal({F.MoveDirectory(at "c", at "a"), F.MoveDirectory(at "c", at "d")}, {false, true})
        equal({F.DeleteDirectory(at "d", false), F.DeleteDirectory(at "d", true), F.ExistsDirectory(at "d")}, {false, true, false})
    )");
}

TEST_F(FileUtilsTest, WritingLeavesLinksAndPipesInPlace) {
    folder.Write("file", "old");
    std::filesystem::create_symlink("file", folder.Path("link"));
    // Replacing the path by a new file would turn the link into a plain file and leave "old" in
    // its target.
    EXPECT_TRUE(FileUtils::WriteAllText(folder.Path("link"), "new"));
    EXPECT_EQ(folder.Read("file"), "new");

    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    // Opened for reading and writing, the pipe has a reader before the write starts. Without one,
    // opening it for writing would block.
    const std::fstream reader(folder.Path("pipe"));
    EXPECT_TRUE(FileUtils::WriteAllText(folder.Path("pipe"), "new"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path("pipe")));
}

TEST_F(FileUtilsTest, ListingsLeaveOutTheCopiesOfWritesAtWorkOrCutShort) {
    // Names of the form `.writing-<number>-<number>` are left out, at any depth, while
    // `.writing-notes` does not fit the form and is listed.
    const std::string live = fmt::format("saves/.writing-{}-7", getpid());
    for (const std::string& made :
         {live, std::string("saves/.writing-999999999-1"), std::string("saves/deep/.writing-1-2"),
          std::string("saves/.writing-notes"), std::string("saves/slot")})
        folder.Write(made, "");
    const int holder = open(folder.Path(live).c_str(), O_RDONLY | O_CLOEXEC);
    // The lock makes the first copy look like a write still at work. It belongs to the open file,
    // so `holder` is closed only after the listing.
    ASSERT_EQ(flock(holder, LOCK_EX), 0);
    EXPECT_THAT(FileUtils::GetFiles(folder.Path("saves"), {}, FileUtils::SearchOption::AllDirectories),
                testing::UnorderedElementsAre(folder.Path("saves/.writing-notes"), folder.Path("saves/slot")));
    close(holder);
}

TEST_F(FileUtilsTest, WhatIsMissingIsLoggedOnlyWhereItIsAFailure) {
    Start();
    ClearLog();
    // The results that are nil leave no trace at the end of a table, so `{0, true, 0}` also says
    // that `ReadGzipText` gave nil. Deleting what does not exist counts as success.
    Lua(R"(
        local F = qx.FileUtils
        for _, path in ipairs {TEMP .. "/none", TEMP} do -- A folder counts as no file.
            equal({F.GetFileLength(path), F.DeleteFile(path), #F.ReadAllBytes(path), F.ReadGzipText(path)}, {0, true, 0})
        end
        equal({F.GetFiles(TEMP .. "/none"), F.DeleteDirectory(TEMP .. "/none", true)}, {{}, true})
    )");
    EXPECT_EQ(Log(), "");
    // Appending does not create the missing folder `none`, so here the absence is a real failure
    // and is logged, as is reading a missing text.
    Lua(R"(equal({qx.FileUtils.AppendText(TEMP .. "/none/x", "x"), qx.FileUtils.ReadAllText(TEMP .. "/gone")}, {false}))");
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("none/x"), HasSubstr("gone")));
}

TEST_F(FileUtilsTest, PathTexts) {
    // The expected lists follow the order of the calls below. Only the last dot starts an
    // extension, a dot at the end starts none, and `.rc` is all extension with an empty name
    // before it. Comparing with `{}` demands nil from each call in that line.
    Lua(R"(
        local F = qx.FileUtils
        for path, expected in pairs {
            ["a.d/b.tar.gz"] = {"a.d", "b.tar.gz", "b.tar", ".gz", true, "a.d/b.tar.x"},
            ["a.d/b"] = {"a.d", "b", "b", "", false, "a.d/b.x"},
            ["/b."] = {"/", "b.", "b", "", false, "/b.x"},
            [".rc"] = {"", ".rc", "", ".rc", true, ".x"},
        } do
            equal({F.GetDirectoryName(path), F.GetFileName(path), F.GetFileNameWithoutExtension(path), F.GetExtension(path),
                   F.HasExtension(path), F.ChangeExtension(path, "x")}, expected)
        end
        equal({F.GetParent("/"), F.GetDirectoryName("/"), F.GetDirectoryName(""), F.GetFileName(nil)}, {})
        equal(F.ChangeExtension("a.b", nil), "a")
    )");
}

TEST_F(FileUtilsTest, GzipIsWhatTheToolReadsAndDamageGivesNil) {
    // The text is 6 bytes long, as "é" takes two, and repeated 5000 times it gives the 30000
    // checked below. The header checks pass over bytes 5 to 8, the time stamp. Cutting off the
    // last byte damages the trailer, which is enough for nil.
    Lua(R"(
        local F, text = qx.FileUtils, ("qx é "):rep(5000)
        assert(F.WriteGzipText(TEMP .. "/z/a.gz", text))
        equal({F.ReadGzipText(TEMP .. "/z/a.gz"), F.ReadGzipTextFromWWW(Engine.WWW.New("file://" .. TEMP .. "/z/a.gz"))}, {text, text})
        local packed = tostring(F.StringToGzip(text))
        equal({packed:byte(1, 4)}, {0x1F, 0x8B, 8, 0})
        equal({packed:byte(9, 10)}, {0, 255})
        equal({F.GzipToString(packed:sub(1, -2)), F.GzipToString("plain"), F.GzipToBytes(""), F.GzipToBytes(nil)}, {})
    )");
    EXPECT_EQ(Process::Run({"gzip", "-dc", folder.Path("z/a.gz")}).output.size(), 30000u);

    // The time stamp ends with the eighth byte, so seven bytes cannot hold it: that buffer must
    // stay as it is, with a log entry instead of a write past its end.
    Bytes stamped = *FileUtils::StringToGzip("x"), tooShort(7, 1);
    FileUtils::GZip::SetNoTime(stamped);
    FileUtils::GZip::SetNoTime(tooShort);
    EXPECT_THAT(Bytes(stamped.begin() + 4, stamped.begin() + 8), testing::Each(0));
    EXPECT_EQ(tooShort, Bytes(7, 1));
    EXPECT_THAT(Log(), HasSubstr("gzip type error."));
}

TEST_F(FileUtilsTest, TextCodecsRaise) {
    // White space around the encoded text is ignored. The bad inputs are a length that is no
    // multiple of four, padding in the middle, too much padding, and characters outside the
    // alphabet.
    Lua(R"(
        local F = qx.FileUtils
        equal(F.MD5("abc"), "900150983CD24FB0D6963F7D28E17F72")
        for text, encoded in pairs {abc = "YWJj", ab = "YWI=", a = "YQ==", [""] = ""} do
            equal({F.ToBase64(text), F.FromBase64(" " .. encoded .. "\n")}, {encoded, text})
        end
        for _, bad in ipairs {"YWJ", "Y=Jj", "Y===", "!!!!"} do fails("not valid Base64", F.FromBase64, bad) end
        fails("qx.FileUtils.MD5: 'content' must not be null", F.MD5, nil)
    )");
}

} // namespace qx::test
