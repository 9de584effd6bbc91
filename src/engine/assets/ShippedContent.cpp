/*
 * Reads files of the installed content, letting a mounted zip's entries take precedence over files
 * on disk. Read and OpenZip reach the zip through FindMounted, which takes a share of it under the
 * lock, so that Mount can swap the zip while others still read from the old one.
 */
#include "engine/assets/ShippedContent.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/ZipReader.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Immortal.h"

#include <filesystem>
#include <map>

namespace qx {
namespace {

std::mutex s_MountLock;
Immortal<std::shared_ptr<ZipReader>> s_Mounted;

struct MountedFile {
    std::shared_ptr<ZipReader> zip;
    std::string name;
};

std::optional<MountedFile> FindMounted(const std::string& path) {
    const std::lock_guard lock(s_MountLock);
    if (!*s_Mounted)
        return std::nullopt;
    // With the location "/app/content", the path "/app/content/ui/../a.txt" becomes the entry name
    // "a.txt".
    const std::string name =
        std::filesystem::path(Files::Checked(path)).lexically_normal().lexically_relative(ShippedContent::Location());
    return (*s_Mounted)->Contains(name) ? std::optional(MountedFile{*s_Mounted, name}) : std::nullopt;
}

} // namespace

const std::string& ShippedContent::Location() {
    return Application::Options().contentFolder;
}

void ShippedContent::Mount(const std::string& zipPath) {
    try {
        // Opens before taking the lock, so that readers do not wait for it and a failure leaves
        // the old zip mounted.
        auto zip = std::make_shared<ZipReader>(zipPath);
        const std::lock_guard lock(s_MountLock);
        *s_Mounted = std::move(zip);
    } catch (const Error& error) {
        Console::Exception(error);
    }
}

std::optional<Bytes> ShippedContent::Read(const std::string& path) {
    try {
        const auto mounted = FindMounted(path);
        return mounted ? mounted->zip->Read(mounted->name) : Files::ReadIfExists(path);
    } catch (const Error& error) {
        Console::Exception(error);
        return std::nullopt;
    }
}

std::shared_ptr<ZipReader> ShippedContent::OpenZip(const std::string& path) {
    const auto mounted = FindMounted(path);
    // Opens the outer zip anew instead of sharing the mounted reader.
    return mounted ? std::make_shared<ZipReader>(mounted->zip->Path(), mounted->name)
                   : std::make_shared<ZipReader>(path);
}

EngineObject* ShippedContent::LoadResource(const std::string& name) {
    static std::map<std::string, Handle<EngineObject>> loaded;
    // Makes an empty entry for a new name, so a resource that was missing is looked for again at
    // the next call.
    Handle<EngineObject>& resource = loaded[name];
    const std::string path = fmt::format("{}/qx_resources/{}.template", Location(), name);
    if (std::optional<Bytes> content = resource ? std::nullopt : Read(path))
        resource = AssetImporter::Run({path, std::move(*content)});
    return resource.Get();
}

} // namespace qx
