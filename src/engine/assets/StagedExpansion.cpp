/*
 * Puts an expansion file in place in two steps, so that it can follow its settings. The
 * constructor writes the file under a staged name, and then PutInPlace renames it or Discard
 * removes it. Finish does the same rename for a staged file whose pack has ended, then clears away
 * the rest.
 */
#include "engine/assets/StagedExpansion.h"

#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <cstdio>
#include <filesystem>

namespace qx {
namespace {

namespace fs = std::filesystem;

const std::string MARK = ".packing";

} // namespace

// m_Path must be made after m_Expansion, from which it is derived, and before the write.
// "main.obb" with the hash "ab12" is written to "main.obb.packing-ab12".
StagedExpansion::StagedExpansion(std::string expansion, const std::string& sha256, ByteView content)
    : m_Expansion(std::move(expansion)), m_Path(PathOf(m_Expansion, sha256)), m_Hold(Files::Write(m_Path, content)) {}

void StagedExpansion::PutInPlace() {
    if (rename(m_Path.c_str(), m_Expansion.c_str()) == 0)
        return;
    const std::error_code failure(errno, std::generic_category());
    // A missing source is no failure when the held file is already at m_Expansion: another process
    // has then done the rename.
    if (failure != std::errc::no_such_file_or_directory || !m_Hold.IsAt(m_Expansion))
        throw Error("cannot put '{}' in the place of '{}': {}", m_Path, m_Expansion, failure.message());
}

void StagedExpansion::Discard() {
    m_Hold.RemoveAt(m_Path);
}

std::string StagedExpansion::PathOf(const std::string& expansion, const std::string& sha256) {
    return expansion + MARK + "-" + sha256;
}

bool StagedExpansion::RemoveAll(const std::string& expansion) {
    const fs::path path(expansion);
    const std::string staged = path.filename().string() + MARK;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored; // A folder that is not there holds nothing, and what cannot go is tried again next time.
    bool removed = false;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().filename().string().starts_with(staged))
            removed |= Files::RemoveUnlessHeld(entry.path());
    // RemoveLeftovers stands first, since || would skip it when something was removed already.
    return Files::RemoveLeftovers(folder.string()) > 0 || removed;
}

void StagedExpansion::Finish(const std::string& expansion, const std::string& sha256) {
    // An empty hash names no file, so what is staged is left to RemoveAll.
    if (const std::string staged = PathOf(expansion, sha256); !sha256.empty() && fs::exists(staged)) {
        std::error_code failure;
        fs::rename(staged, expansion, failure);
        if (failure)
            throw Error("cannot put '{}' in the place of '{}', which the settings' \"obbSha256\" stands for: {}",
                        staged, expansion, failure.message());
        Console::Warning("[obb] the pack that wrote these settings ended before its expansion file took its place: "
                         "'{}' is in place now",
                         expansion);
    }
    // Comes after the rename, because RemoveAll would also take the file that the settings name.
    if (RemoveAll(expansion))
        Console::Warning("[obb] removed what a pack that ended early left beside '{}'", expansion);
}

} // namespace qx
