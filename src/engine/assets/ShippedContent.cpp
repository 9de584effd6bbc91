#include "engine/assets/ShippedContent.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/ZipReader.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <map>

namespace qx {

const std::string& ShippedContent::Location() {
    return Application::Options().contentFolder;
}

std::optional<Bytes> ShippedContent::Read(const std::string& path) {
    try {
        return Files::ReadIfExists(path);
    } catch (const Error& error) {
        Console::Exception(error);
        return std::nullopt;
    }
}

std::shared_ptr<ZipReader> ShippedContent::OpenZip(const std::string& path) {
    return std::make_shared<ZipReader>(path);
}

EngineObject* ShippedContent::LoadResource(const std::string& name) {
    static std::map<std::string, Handle<EngineObject>> loaded;
    Handle<EngineObject>& resource = loaded[name];
    const std::string path = fmt::format("{}/qx_resources/{}.template", Location(), name);
    if (std::optional<Bytes> content = resource ? std::nullopt : Read(path))
        resource = AssetImporter::Run({path, std::move(*content)});
    return resource.Get();
}

} // namespace qx
