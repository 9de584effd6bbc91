#include "engine/assets/Archive.h"

#include "engine/assets/AssetImporter.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ShippedContent.h"
#include "engine/assets/ZipReader.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

Immortal<std::vector<Archive*>> s_Open;

std::string EntryName(const ZipReader& zip, const std::string& name) {
    return zip.Contains(name) ? name : name + DataAsset::ENDING;
}

std::optional<Bytes> ReadEntry(const ZipReader& zip, const std::string& name) {
    const std::string entry = EntryName(zip, name);
    return zip.Contains(entry) ? std::optional(zip.Read(entry)) : std::nullopt;
}

Archive* OpenOrReport(const std::function<std::shared_ptr<ZipReader>()>& open) {
    try {
        return &Make<Archive>(open());
    } catch (const std::exception& error) {
        Console::Error("{}", error.what());
        return nullptr;
    }
}

} // namespace

Archive::Archive(std::shared_ptr<ZipReader> zip) : m_Zip(std::move(zip)) {
    SetName(m_Zip->Path());
    s_Open->push_back(this);
}

void Archive::OnRelease() {
    std::erase(*s_Open, this);
    for (const auto& [name, asset] : std::exchange(m_Assets, {}))
        if (asset)
            asset->DestroyNow();
    m_Zip = nullptr;
}

Archive* Archive::Open(const std::string& path) {
    return OpenOrReport([&] { return ShippedContent::OpenZip(path); });
}

Archive::OpenRequest Archive::OpenAsync(const std::string& path) {
    return {{Workers::Run([path] { return ShippedContent::OpenZip(path); })}};
}

Archive* Archive::OpenRequest::Finish() {
    return OpenOrReport([this] { return job.Take(); });
}

Archive* Archive::FindHolder(const std::string& name) {
    for (Archive* archive : *s_Open)
        if (archive->Contains(name))
            return archive;
    return nullptr;
}

bool Archive::Contains(const std::string& name) const {
    return m_Zip && m_Zip->Contains(EntryName(*m_Zip, name));
}

EngineObject* Archive::LoadAsset(const std::string& name, const Type* type) {
    EngineObject* asset = Import(name, [&] { return ReadEntry(*m_Zip, name); });
    return asset && type ? asset->As(*type) : asset;
}

Archive::AssetRequest Archive::LoadAssetAsync(const std::string& name) {
    return {{Workers::Run([zip = m_Zip, name] { return zip ? ReadEntry(*zip, name) : std::nullopt; })}, this, name};
}

EngineObject* Archive::AssetRequest::Finish() {
    return archive ? archive->Import(name, [this] { return job.Take(); }) : nullptr;
}

EngineObject* Archive::Import(const std::string& name, const std::function<std::optional<Bytes>()>& read) {
    if (!m_Zip)
        return nullptr;
    if (const auto loaded = m_Assets.find(name); loaded != m_Assets.end() && loaded->second)
        return loaded->second.Get();
    if (!m_Importing.insert(name).second)
        throw FormatError("it leads back to '{}', and assets cannot refer to each other in a circle", name);

    EngineObject* asset = nullptr;
    try {
        if (std::optional<Bytes> content = read()) {
            asset = &AssetImporter::Run({EntryName(*m_Zip, name), std::move(*content), this});
            m_Assets[name] = asset;
        }
    } catch (const std::exception& error) {
        Console::Error("Cannot load the asset '{}' of '{}': {}", name, Name(), error.what());
    }
    m_Importing.erase(name);
    return asset;
}

QX_CLASS(Archive, "Engine.Archive", EngineObject) {}

} // namespace qx
