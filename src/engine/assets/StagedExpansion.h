#pragma once

#include <string>

namespace qx {

/// A new expansion file that qx-pack has written whole beside its place, under a name that holds its SHA-256, and puts
/// in place once the settings that name that hash are in place. Whoever reads the two afterwards finishes a pack that
/// ended in between, so that the file and the settings change together. Any thread.
class StagedExpansion {
public:
    /// Where the new file for `expansion` with this hash waits.
    static std::string PathOf(const std::string& expansion, const std::string& sha256);

    /// Removes the new files that packs which ended early left beside `expansion`, and the temporary copies of writes
    /// cut short there; true when there was something.
    static bool RemoveAll(const std::string& expansion);

    /// When a new file with the hash that the settings name waits beside `expansion`, puts it in place, since the
    /// settings already stand for it. Any other that waits there came from a pack that ended before its settings
    /// did, and goes. Says on the console what it did. Throws when it cannot.
    static void Finish(const std::string& expansion, const std::string& sha256);
};

} // namespace qx
