#pragma once

#include "engine/core/Bytes.h"
#include "engine/core/Files.h"

#include <string>

namespace qx {

/// A new expansion file that qx-pack has written whole beside its place, under a name that holds its SHA-256, and puts
/// in place once the settings that name that hash are in place. Whoever reads the two afterwards finishes a pack that
/// ended in between, so that the file and the settings change together. The pack holds the file while it runs, so
/// that no start and no other pack takes it for a leftover. Any thread.
class StagedExpansion {
public:
    /// Writes `content` beside `expansion`, and holds it until this ends.
    StagedExpansion(std::string expansion, const std::string& sha256, ByteView content);

    /// Puts the file in the place of the expansion file, unless a start that found the settings naming it already
    /// has. Throws when it cannot.
    void PutInPlace();

    /// Removes the file, for settings that never took their place.
    void Discard();

    /// Where the new file for `expansion` with this hash waits.
    static std::string PathOf(const std::string& expansion, const std::string& sha256);

    /// Removes the new files that packs which ended early left beside `expansion`, and the temporary copies of writes
    /// cut short there; true when there was something. What a running pack holds stays.
    static bool RemoveAll(const std::string& expansion);

    /// When a new file with the hash that the settings name waits beside `expansion`, puts it in place, since the
    /// settings already stand for it. Any other that waits there came from a pack that ended before its settings
    /// did, and goes. Says on the console what it did. Throws when it cannot.
    static void Finish(const std::string& expansion, const std::string& sha256);

private:
    std::string m_Expansion;
    std::string m_Path;
    Files::Hold m_Hold;
};

} // namespace qx
