/*
 * Checks that the cost of resources stays in bounds as they grow. The first test swaps in
 * generated manifests of different sizes and compares cached loads and manifest loading between
 * them. The second packs two large files, then looks at how much of the archive is read to open it
 * and how long an asynchronous load keeps the main thread busy.
 */
#include "Ratio.h"
#include "engine/assets/Archive.h"
#include "engine/assets/ZipWriter.h"
#include "resources/ResManager.h"
#include "support/GameTest.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

namespace qx::test {
namespace {

/// All that this thread has read from files so far.
double BytesRead() {
    // The first line of this Linux file holds the bytes passed through read calls, whether they
    // came from disk or from the page cache. If the file cannot be read the label stays empty and
    // the expectation fails.
    std::string label;
    double count = 0;
    std::ifstream("/proc/thread-self/io") >> label >> count;
    EXPECT_EQ(label, "rchar:");
    return count;
}

} // namespace

using ResourcesBench = GameTest;

TEST_F(ResourcesBench, Manifest) {
    Source("assets/ui/0", "");
    Start();
    // Overwrites the archive with a manifest of `count` assets named 0, 1, 2 and so on, all in one
    // folder and one bundle. Only "ui/0" has a source behind it, so that is the one to load.
    const auto install = [this](int count) {
        std::string manifest =
            R"({"class": "qx.ResManifest", "Dirs": ["content/ui"], "Bundles": [{"Name": "ui.asb"}], "Assets": [)";
        for (int i = 0; i < count; ++i)
            manifest += fmt::format(R"({}{{"Name": "{}", "Dir": 0, "Bundle": 0}})", i > 0 ? "," : "", i);
        const ZipEntry entries[] = {{"ResManifest.asset", AsBytes(manifest += "]}")}};
        folder.Write("content/qx_bundles/android_ext.asb", AsText(WriteZip(entries)));
    };
    const auto cachedLoads = [&](int count) {
        install(count);
        const std::shared_ptr<IResManager> manager = std::make_shared<ResManager>();
        // This load is not matched by an unload, so one is still outstanding whenever the loop
        // below runs its pairs.
        EXPECT_TRUE(manager->LoadAsset("ui/0"));
        // The closure shares ownership of the manager, which thus outlives this function. Each
        // manager is built right after its own install(), before the next one overwrites the
        // manifest.
        return [manager] {
            for (int i = 0; i < 100'000; ++i) {
                manager->LoadAsset("ui/0");
                manager->UnloadAsset("ui/0");
            }
        };
    };
    Report("cached LoadAsset and UnloadAsset, 50,000 assets / 500", TimeRatio(cachedLoads(50'000), cachedLoads(500)),
           AtMost(1.5));

    // Dividing by the count makes linear loading come out as a ratio near 1. Quadratic loading
    // would give about 10, as the larger manifest has ten times the assets.
    const auto secondsEach = [&](int count) {
        install(count);
        double best = 1e9;
        for (int round = 0; round < 5; ++round)
            best = std::min(best, SecondsFor([] { ResManager(); }));
        return best / count;
    };
    Report("manifest load for each asset, 50,000 assets / 5,000", secondsEach(50'000) / secondsEach(5'000), AtMost(2));
}

TEST_F(ResourcesBench, LargeArchive) {
    std::string text(std::size_t{16} << 20, ' ');
    // Random letters compress poorly, so the archive stays large whether it is packed or not. The
    // generator has its default seed and yields the same text in each run.
    std::ranges::generate(text, [random = std::minstd_rand()]() mutable { return 'a' + random() % 26; });
    Source("assets/large/a.txt", text);
    Source("assets/large/b.txt", text);
    options.fixedStep = false; // Or the frame would wait for the worker.
    Start();

    const std::string path = folder.Path("content/qx_bundles/large.asb");
    const double before = BytesRead();
    Archive::Open(path)->DestroyNow();
    Report("opening an archive: bytes read / its size",
           (BytesRead() - before) / static_cast<double>(std::filesystem::file_size(path)), AtMost(0.01));

    const std::shared_ptr<IResManager> manager = std::make_shared<ResManager>();
    const double atOnce = SecondsFor([&] { EXPECT_TRUE(manager->LoadAsset("large/a.txt")); });
    // Empty means that the callback has not come yet; a null pointer inside means that it came
    // without an asset.
    std::optional<EngineObject*> loaded;
    // Adds up the call itself and the frames until the callback. The sleeps between frames give
    // the worker time and stay out of the sum. The synchronous load took a different file of the
    // same size, so this one starts unloaded.
    double frames =
        SecondsFor([&] { manager->LoadAssetAsync("large/b.txt", nullptr, [&](auto* asset) { loaded = asset; }); });
    for (; !loaded; std::this_thread::sleep_for(std::chrono::milliseconds(33)))
        frames += SecondsFor([this] { Step(); });
    EXPECT_TRUE(*loaded);
    Report("main thread's time in LoadAssetAsync of 16 MB / in LoadAsset", frames / atOnce, AtMost(0.2));
}

} // namespace qx::test
