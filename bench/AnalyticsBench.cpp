/*
 * Counts the allocations of recording 100,000 events once the reporter is warm, then times zipping
 * such a load against zlib's deflate at level 3 over the records read back from one of those zips.
 */
#include "Ratio.h"
#include "analytics/bi/VEMOBI.h"
#include "engine/assets/ZipReader.h"
#include "support/GameTest.h"

#include <fmt/core.h>
#include <zlib.h>

namespace qx::test {

using AnalyticsBench = GameTest;

TEST_F(AnalyticsBench, BiEvents) {
    Source("qx_config.json", R"({"channelId": "GooglePlay"})");
    Step(2);
    VEMOBI& reporter = VEMOBI::instance();
    reporter.SetUserId("100000012345");
    std::vector<std::string> names;
    // 7919 and 1009 share no factor, so this walks through all 1009 names in scattered order: 0,
    // 856, 703 and so on.
    for (int i = 0; i < 100'000; ++i)
        names.push_back(fmt::format("tutorial_step_{:04}", i * 7919 % 1009));
    const auto report = [&] {
        for (const std::string& name : names)
            reporter.Event(name);
    };

    for (int warming = 0; warming < 2; ++warming) {
        reporter.GetSendZip();
        report();
    }
    folder.Write("events.zip", AsText(reporter.GetSendZip().value()));
    Report("allocations of 100,000 BI events, once warm", static_cast<double>(AllocationsIn(report)), AtMost(0));

    const Bytes records = ZipReader(folder.Path("events.zip")).Read("gameevent.log");
    Bytes deflated(compressBound(records.size()));
    double ours = 1e9, theirs = 1e9;
    for (int round = 0; round < 7; ++round) {
        ours = std::min(ours, SecondsFor([&] { reporter.GetSendZip(); }));
        // compress2 overwrites length with the compressed size, so each round has to set it back
        // to the full buffer.
        uLongf length = deflated.size();
        theirs = std::min(theirs,
                          SecondsFor([&] { compress2(deflated.data(), &length, records.data(), records.size(), 3); }));
        report();
    }
    Report("zipping 100,000 BI events: time over deflate level 3's", ours / theirs, AtMost(1.3));
}

} // namespace qx::test
