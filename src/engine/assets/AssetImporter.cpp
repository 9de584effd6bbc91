/*
 * Turns a file's bytes into an asset, choosing the import function by the path's extension.
 * AssetImporter constants enter their functions in one shared table as they are constructed, and
 * Run looks the extension up there. An import that wants JSON calls ReadJson, which may load
 * further assets through FindAsset before it returns.
 */
#include "engine/assets/AssetImporter.h"

#include "engine/assets/Archive.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"

#include <filesystem>
#include <map>

namespace qx {
namespace {

// The table is made at its first use, since constants in other source files may register before
// this file's own statics exist.
std::map<std::string, AssetImporter::Import>& Importers() {
    static std::map<std::string, AssetImporter::Import> importers;
    return importers;
}

/// "ui/a.template" for "content/ui/a.template".
std::string_view ShortPath(std::string_view path) {
    const std::string_view root = Archive::CONTENT_ROOT;
    return path.starts_with(root) ? path.substr(root.size()) : path;
}

// For "ui/a.template#Body", mark is 13, the full path is "content/ui/a.template" and the part is
// "Body". Without a '#', substr takes the whole reference. The preferred archive wins over others
// that hold the same path.
Handle<EngineObject> FindAsset(const std::string& reference, std::string_view holder, Handle<Archive> preferred) {
    const std::size_t mark = reference.find('#');
    const std::string fullPath = Archive::CONTENT_ROOT + reference.substr(0, mark);
    Archive* archive = preferred && preferred->Contains(fullPath) ? preferred.Get() : Archive::FindHolder(fullPath);
    EngineObject* asset = archive ? archive->LoadAsset(fullPath) : nullptr;
    if (asset && mark != std::string::npos)
        asset = asset->FindPart(reference.substr(mark + 1));
    if (!asset)
        Console::Error("The reference to '{}' in '{}' stays empty: {}.", reference, holder,
                       archive ? "it did not load, or has no such part"
                               : "no open archive holds it (is its archive listed under \"needs\"?)");
    return asset;
}

} // namespace

Value AssetFile::ReadJson() const {
    Value data = Json::Parse(AsText(content));
    data.VisitAll([this](Value& value) {
        if (const Value* reference = value.Find("$asset"))
            value = FindAsset(reference->AsText(), ShortPath(path), archive);
    });
    return data;
}

AssetImporter::AssetImporter(std::string_view ending, Import import) {
    // An ending that is registered already keeps its first import, because emplace does not
    // replace.
    Importers().emplace(ending, import);
}

EngineObject& AssetImporter::Run(AssetFile file) {
    const std::filesystem::path path = file.path;
    // Set before the import runs, so that the import can overwrite it.
    file.name = path.stem();
    const auto importer = Importers().find(path.extension());
    EngineObject& asset =
        importer != Importers().end() ? importer->second(file) : Make<TextAsset>(std::move(file.content));
    asset.SetName(std::move(file.name));
    return asset;
}

} // namespace qx
