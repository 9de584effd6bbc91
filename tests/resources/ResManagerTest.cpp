/*
 * Tests loading, counting and unloading of assets that are packed into archives which need one
 * another. SetUp writes five small archives, Patch puts a replacement into the patch folder, and
 * IsOpen looks past the manager at the archives themselves. Most tests drive the manager from Lua
 * through the global res, while the random test calls it from C++ and compares it with a model.
 * Patches and damage are written before the load or Init that is to meet them.
 */
#include "engine/assets/Archive.h"
#include "engine/assets/ZipWriter.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"
#include "resources/PathUtility.h"
#include "support/GameTest.h"

#include <deque>
#include <filesystem>
#include <malloc.h>
#include <random>

namespace qx::test {
namespace {

class ResManagerTest : public GameTest {
protected:
    void SetUp() override {
        // ui needs art and art needs base, so one load from ui holds three archives. Each file
        // contains its own asset path, which lets a test tell from the text what was served.
        Source("archives.json", R"({"ui": {"needs": ["art"]}, "art": {"needs": ["base"]}, "map": {"needs": ["base"]},
                                    "extra": {"optional": true, "needs": ["base"]}})");
        for (const std::string archive : {"ui", "art", "base", "map", "extra"})
            for (const char* name : {"/a.txt", "/b.txt"})
                Source("assets/" + archive + name, archive + name);
        Source("lua/Main.lua", "res = ManagerFacade.ResManager");
    }

    // Asks for the a.txt that SetUp gives each archive, so it answers for those five names and no
    // others.
    static bool IsOpen(const std::string& archive) { return Archive::FindHolder("content/" + archive + "/a.txt"); }

    // The written archive holds this one entry and stands in for the whole shipped one: with
    // map.asb patched by a.txt alone, map/b.txt loads as nil.
    void Patch(const std::string& archive, const std::string& entry, std::string_view content) {
        const ZipEntry entries[] = {{entry, AsBytes(content)}};
        folder.Write("data/qx_patch_android/qx_bundles/" + archive, AsText(WriteZip(entries, 0)));
    }
};

} // namespace

TEST_F(ResManagerTest, BothRoadsLoadAndThePatchFolderWins) {
    Patch("map.asb", "content/map/a.txt", "patched");
    Lua(R"(
        equal({res:LoadAsset("ui/a.txt").text, res:LoadAsset("map/a.txt", Engine.TextAsset).text}, {"ui/a.txt", "patched"})
        equal({res:LoadAsset("none"), res:LoadAsset(nil), res:LoadAsset("map/b.txt"), res:LoadAsset("ui/b.txt", Engine.SceneObject)}, {})
        equal({res:HasAssetLoaded("base/b.txt"), res:HasAsset("none"), res:CanUnloadAsset("none")}, {true, false, false})
        answers = {}
        local function note(asset) answers[#answers + 1] = asset and asset.text or "nil" end
        for _, path in ipairs {"art/b.txt", "ui/a.txt", "none"} do res:LoadAssetAsync(path, note) end
        equal(answers, {"ui/a.txt", "nil"})
    )");
    Step();
    Lua(R"(equal(answers[3], "art/b.txt"))");
    // Once for each path that the manifest does not know, whichever road asked for it.
    const std::string log = Log(), warning = "[Warning] There is no asset 'none', so its load gives nil. Its file "
                                             "belongs in the source tree at assets/none: a file outside assets/ is "
                                             "copied as it is, but is no asset.\n";
    EXPECT_THAT(log, HasSubstr(warning));
    EXPECT_EQ(log.find(warning), log.rfind(warning));
}

TEST_F(ResManagerTest, ProtectionKeepsAnArchiveAtZero) {
    // Protecting b.txt protects its archive, so a.txt stays alive too. The second unload comes
    // when nothing is left to give back and must do no harm.
    Lua(R"(
        local asset = res:LoadAsset("base/a.txt")
        res:AddAssetDontUnload("base/b.txt")
        res:UnloadAsset("base/a.txt"); res:UnloadAsset("base/a.txt"); res:UnloadAllUnused(true)
        equal({Engine.IsAlive(asset), res:CanUnloadAsset("base/a.txt")}, {true, false})
        res:ClearAssetDontUnload(nil); res:UnloadAllUnused(false)
        equal(Engine.IsAlive(asset), false)
    )");
}

TEST_F(ResManagerTest, OptionalArchivesGoByFileSideFileAndBar) {
    // The side file's text is compared with its quotes, so abc without them does not match. An MD5
    // is kept for the archive, not the asset: the one added for b.txt is given for a.txt and
    // blocks its plain load, until the caller passes the matching one. The last check shows that
    // extra does not bring in base, although archives.json lists it as a need.
    Lua(R"(
        local path, folder = "extra/a.txt", TEMP .. "/content/qx_optional"
        equal(res:HasAsset(path), false)
        qx.ResUtility.OptionalPersistentDataBundlePath = folder
        qx.FileUtils.WriteAllText(folder .. "/extra.asb.etag", '"abc"')
        equal({res:HasAsset(path), res:HasAsset(path, '"abc"'), res:HasAsset(path, "abc"), res:HasAsset(path, "-")}, {true, true, false, false})
        res:AddOptionalAssetMD5("extra/b.txt", "other")
        equal({res:GetOptionalAssetMD5(path), res:LoadAsset(path)}, {"other"})
        equal(res:LoadAsset(path, '"abc"').text, path)

        res:AddOptionalAssetDontLoad(path) -- Too late for an archive in memory.
        res:LoadAssetAsync(path, function(asset) served = asset.text end)
        equal({served, res:HasAsset(path, '"abc"'), res:HasAssetLoaded("base/a.txt")}, {path, false, false})
    )");
}

TEST_F(ResManagerTest, DamagedArchivesGiveNullAndTheirName) {
    Pack();
    folder.Write("content/qx_bundles/base.asb", "damaged");
    Patch("map.asb", "content/map/a.txt", "original");
    const std::string patched = "data/qx_patch_android/qx_bundles/map.asb";
    std::string archive = folder.Read(patched);
    // One letter changes and the stored checksum does not, so the archive still opens and the
    // fault shows when the entry is read. The search works because the text lies in the archive
    // uncompressed.
    folder.Write(patched, archive.replace(archive.find("original"), 1, "O"));
    // art/a.txt loads although base, which it needs, is damaged. The answer is wrapped in a table
    // so that an answer of nil differs from no answer yet.
    Lua(R"(
        equal({res:LoadAsset("art/a.txt").text, res:LoadAsset("map/a.txt")}, {"art/a.txt"})
        res:LoadAssetAsync("base/a.txt", function(asset) answer = {asset} end)
    )");
    StepUntil("answer and #answer == 0");
    EXPECT_THAT(Log(),
                testing::ContainsRegex("Asset bundle path: [^\n]*base.asb load failure.*content/map/a.txt[^\n]*CRC"));
}

TEST_F(ResManagerTest, TheManifestReloadsOrFailsWhole) {
    Start();
    Patch("android_ext.asb", "ResManifest.asset",
          R"({"class": "qx.ResManifest", "Dirs": ["abcdef/x/ui", "content/ui", "a"],
        "Assets": [{"Name": "a.txt", "Dir": 0}, {"Name": "a.txt", "Dir": 1}, {"Name": "b", "Dir": 2}], "Bundles": [{"Name": "ui.asb"}]})");
    Lua(R"(res:Init(); equal({res:LoadAsset("ui/a.txt").text, res:HasAsset("a/b"), res:HasAsset("ui/b.txt")}, {"ui/a.txt", true, false}))");
    EXPECT_THAT(Log(), HasSubstr("ManifestBundle reload\n[Error] Asset name: ui/a.txt is invalid."));

    // With one bundle the only valid index is 0, so the need 1 makes Init fail.
    Patch("android_ext.asb", "ResManifest.asset",
          R"({"class": "qx.ResManifest", "Bundles": [{"Name": "ui.asb", "Deps": [1]}]})");
    // After the failure neither the old nor the new manifest answers, yet the load made under the
    // old one can still be given back, and ui is closed afterwards.
    Lua(R"(fails("outside Bundles", res.Init, res); equal(res:HasAsset("ui/a.txt"), false); res:UnloadAsset("ui/a.txt"))");
    EXPECT_FALSE(IsOpen("ui"));
    Patch("android_ext.asb", "other", "");
    Lua(R"(fails("Load res manifest failure.", res.Init, res))");
}

TEST_F(ResManagerTest, CountsFollowAModelThroughARandomMixThreaded) {
    options.fixedStep = false; // So that reads finish at any moment.
    Lua(R"(qx.ResUtility.OptionalPersistentDataBundlePath = TEMP .. "/content/qx_optional")");
    // The archives that one load of each kind must hold open. extra stands alone, since an
    // optional archive does not take its needs.
    const std::map<std::string, std::vector<std::string>> takes{{"ui", {"ui", "art", "base"}},
                                                                {"art", {"art", "base"}},
                                                                {"map", {"map", "base"}},
                                                                {"base", {"base"}},
                                                                {"extra", {"extra"}}};
    struct Load {
        std::string path;
        int answers = 0;
        bool isHeld = true;
        Handle<EngineObject> asset;
    };
    // The callbacks keep references to elements while more are appended. A deque leaves those
    // references valid, where a vector would move its elements as it grows.
    std::deque<Load> loads;
    IResManager& res = ManagerFacade::ResManager();
    // The callback, the random action and the final sweep may all reach the same load; the
    // exchange lets it be given back once.
    const auto unload = [&](Load& load) {
        if (std::exchange(load.isHeld, false))
            res.UnloadAsset(load.path);
    };
    // The iterator has a descriptor of its own open while it counts, but that is so in both counts
    // and cancels out.
    const auto openFiles = [] { return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}); };
    const auto filesBefore = openFiles();

    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        const std::string path =
            std::next(takes.begin(), random() % takes.size())->first + (random() % 2 ? "/a.txt" : "/b.txt");
        // Of ten numbers, 0 loads at once, 1 and 2 load later, 3 and 4 step, and 5 to 9 give back
        // the oldest held load. Unloads outnumber loads, so archives keep falling to zero and
        // opening again.
        const unsigned action = random() % 10;
        if (action == 0) {
            loads.push_back({path, 1, true, res.LoadAsset(path)});
        } else if (action <= 2) {
            // The load is recorded while the capture is built, before the call, so an answer that
            // comes inside the call finds its element.
            res.LoadAssetAsync(path, nullptr,
                               [&, &load = loads.emplace_back(Load{path}), unloads = action == 2](EngineObject* asset) {
                                   ++load.answers;
                                   load.asset = asset;
                                   if (unloads)
                                       unload(load);
                               });
        } else if (action <= 4) {
            Step();
        } else if (const auto held = std::ranges::find(loads, true, &Load::isHeld); held != loads.end()) {
            unload(*held);
        }

        std::set<std::string> inUse;
        for (const Load& load : loads)
            if (load.isHeld)
                for (const std::string& archive : takes.at(load.path.substr(0, load.path.find('/')))) {
                    inUse.insert(archive);
                    // A load without an answer may still wait for its archives, so it is not
                    // checked here. They are in inUse all the same, because they may be open
                    // already.
                    ASSERT_TRUE(load.answers == 0 || (load.asset && IsOpen(archive)))
                        << load.path << " in round " << round;
                }
        for (const auto& [archive, taken] : takes)
            ASSERT_TRUE(inUse.contains(archive) || !IsOpen(archive)) << archive << " in round " << round;
    }
    std::ranges::for_each(loads, unload);
    // A load given back early still gets its answer, and its files may close later than that, so
    // both are waited for.
    StepUntil([&] { return std::ranges::all_of(loads, &Load::answers) && openFiles() <= filesBefore; });
    // Gives a second answer to the same load the time to show up.
    Step(3);
    EXPECT_THAT(loads, testing::Each(testing::Field(&Load::answers, 1)));
}

TEST_F(ResManagerTest, LoadsThatAreNeverUnloadedTakeNoRoomEachAndAllCount) {
    const auto heapInUse = [] { return static_cast<long>(mallinfo2().uordblks); };
    Lua(R"(res:LoadAsset("ui/a.txt") res:LoadAssetAsync("ui/b.txt", nil))");
    Step();
    // Both assets are loaded by now, so what the first loads allocate stays out of the
    // measurement.
    const long before = heapInUse();
    Lua(R"(for i = 1, 100000 do res:LoadAsset("ui/a.txt") res:LoadAssetAsync("ui/b.txt", nil) end)");
    // 65536 bytes for 200000 loads is a third of a byte each, so even one byte kept for each load
    // would fail.
    EXPECT_LT(heapInUse() - before, 64 * 1024);

    // Two loads before the loop and 200000 in it make 200002, so one is left after these unloads
    // and the archive must still be open.
    Lua(R"(for i = 1, 200001 do res:UnloadAsset("ui/a.txt") end)"); // A load of any asset of the archive will do.
    EXPECT_TRUE(IsOpen("ui"));
    Lua(R"(res:UnloadAsset("ui/b.txt"))");
    EXPECT_FALSE(IsOpen("ui") || IsOpen("art") || IsOpen("base"));
}

TEST_F(ResManagerTest, TheLoaderShowsItsStateAndASecondManagerSharesNothing) {
    // The second manager's load and protection must not show in the first: res neither has
    // ui/a.txt loaded nor finds base/a.txt protected.
    Lua(R"(
        local loader = res.ResLoader
        equal({loader.IsLoading, loader.ResManager == res, loader.Manifest ~= nil}, {false, true, true})
        res:LoadAssetAsync("map/a.txt", nil)
        assert(loader.IsLoading)
        fails("read-only", function() loader.IsLoading = false end)
        fails("read-only", function() res.ResLoader = loader end)

        local other = qx.ResManager.New()
        assert(other.ResLoader ~= loader and other.ResLoader.Manifest ~= loader.Manifest)
        other:AddAssetDontUnload("base/a.txt")
        equal({other:LoadAsset("ui/a.txt").text, res:HasAssetLoaded("ui/a.txt"), res:CanUnloadAsset("base/a.txt")},
              {"ui/a.txt", false, true})
        other:UnloadAsset("ui/a.txt")
    )");
}

TEST_F(ResManagerTest, PlainFilesAndPaths) {
    Source("qx_assets/a.json", R"({"list": [1, "two"]})");
    Source("qx_assets/b.txt", "shipped");
    folder.Write("data/qx_patch_android/qx_assets/b.txt", "");
    // This is no valid JSON. ReadPersistentDataJson gives the text itself written as a JSON
    // string, with the quotes, the é and the line break escaped.
    folder.Write("data/qx_patch_android/c.json", "{\"é\"}\n");
    Lua(R"(
        local R = qx.ResUtility
        equal(R.ReadPersistentDataOrStreamingAssetsJson("qx_assets/a.json"), {list = {1, "two"}})
        equal(R.ReadPersistentDataOrStreamingAssetsString("qx_assets/b.txt"), "")
        equal(R.ReadPersistentDataJson("c.json"), [["{\"\u00e9\"}\n"]])
        equal({R.ReadStreamingAssetsJson("qx_assets/b.txt"), R.ReadStreamingAssetsFile("none"), R.ReadPersistentTableFile("x"), res:LoadBytesJson(TEMP)}, {})
        qx.ResConst.IsLoadStreamingOnly = true
        equal(R.ReadPersistentDataOrStreamingAssetsString("qx_assets/b.txt"), "shipped")

        R.PersistentDataPath = "elsewhere/"
        equal({R.GetPersistentDataPath("a"), R.GetBundlePath(1, "a")}, {"elsewhere/a", "/a"})
        R.PersistentDataPath = nil
        equal(R.PersistentDataPath, TEMP .. "/data/qx_patch_android/")
        equal(R.AndroidObbPath, TEMP .. "/device/storage/Android/obb/com.vemo.qx/main.1.com.vemo.qx.obb")
        equal({R.IsObbUsed(), R.HasObbFile(), R.IsObbReady()}, {false, false, false})
    )");
    // Each part before the last & becomes a folder, while the file keeps the full name.
    EXPECT_EQ(PathUtility::GetSpriteAtlasAssetPath("a&b&c"), "a/b/a&b&c.spriteatlas");
    EXPECT_EQ(PathUtility::GetSpriteAtlasAssetPath("atlas"), "atlas.spriteatlas");
}

TEST_F(ResManagerTest, TheEditorVariantServesFourAFrame) {
    Device(R"({"platform": "editor"})");
    // The Update straight after the six requests serves none of them. The first step then serves
    // n1 to n4 and the second the other two, each seen by its failure in the log, as no such files
    // exist.
    Lua(R"(
        fails("Asset path is invalid.", res.LoadBytes, res, "")
        equal({res:HasAsset("x"), res:HasAssetLoaded("x"), res:GetOptionalAssetMD5("x")}, {false, true, ""})
        for i = 1, 6 do
            qx.ResManagerEditor.PathCacheds["n" .. i] = "dir/"
            res:LoadAssetAsync("n" .. i, error)
        end
        res:Update()
    )");
    EXPECT_THAT(Log(), Not(HasSubstr("failure")));
    Step();
    EXPECT_THAT(Log(), testing::AllOf(HasSubstr("Load asset path: dir/n4 failure."), Not(HasSubstr("dir/n5"))));
    Step();
    EXPECT_THAT(Log(), HasSubstr("dir/n6"));
}

} // namespace qx::test
