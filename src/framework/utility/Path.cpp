/*
 * Builds path strings with forward slashes and prunes folder trees that hold no files.
 * GetCombinePath and GetRemotePath both pass through GetStandardPath, so each sees or returns text
 * without backslashes. The string methods never touch the disk; RemoveEmptyDirectory does, and
 * works by calling itself.
 */
#include "framework/utility/Path.h"

#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

#include <filesystem>

namespace qx {

using Utility::Path;
namespace fs = std::filesystem;

Path::String Path::GetStandardPath(const String& path) {
    QX_HOOK_STATIC(Path, GetStandardPath, path);
    return path ? String(ReplaceAll(*path, "\\", "/")) : std::nullopt;
}

Path::String Path::GetCombinePath(const std::vector<String>& path) {
    QX_HOOK_STATIC(Path, GetCombinePath, path);
    // A single part is not joined or checked, only standardised, so a lone null stays null.
    if (path.size() < 2)
        return path.empty() ? std::nullopt : GetStandardPath(path.front());
    fs::path joined;
    // Appending an empty path would add a slash, "a" and "" giving "a/", so empty parts are
    // skipped.
    for (const String& part : path)
        if (!Files::Checked(Required(part, "path")).empty())
            joined /= *part;
    return GetStandardPath(joined.string());
}

Path::String Path::GetRemotePath(const String& path) {
    QX_HOOK_STATIC(Path, GetRemotePath, path);
    String standard = GetStandardPath(path);
    if (!standard || standard->find("://") != std::string::npos)
        return standard;
    return ReplaceAll("file:///" + *standard, "file:////", "file:///");
}

bool Path::RemoveEmptyDirectory(const std::string& directoryName) {
    QX_HOOK_STATIC(Path, RemoveEmptyDirectory, directoryName);
    if (directoryName.empty())
        throw FrameworkException(FixedText("Directory name is invalid."));
    try {
        // symlink_status does not follow links, so the walk never enters a linked folder.
        if (!fs::is_directory(fs::symlink_status(Files::Checked(directoryName))))
            return false;
        for (const fs::directory_entry& entry : fs::directory_iterator(directoryName))
            RemoveEmptyDirectory(entry.path());
        // Asked only after the children had their turn, since a folder may have become empty
        // through them.
        return fs::is_empty(directoryName) && fs::remove(directoryName);
    } catch (const std::exception&) {
        // Each level catches its own errors, so one folder that fails does not stop its siblings,
        // and what was removed before stays removed.
        return false;
    }
}

QX_CLASS(Path, "qx.Utility.Path") {
    c.Static<&Path::GetStandardPath>("GetStandardPath");
    c.Static<&Path::GetCombinePath>("GetCombinePath");
    c.Static("GetCombinePath", [](const Remaining<Path::String>& parts) { return Path::GetCombinePath(parts); });
    c.Static<&Path::GetRemotePath>("GetRemotePath");
    c.Static<&Path::RemoveEmptyDirectory>("RemoveEmptyDirectory");
}

} // namespace qx
