/*
 * Indexes the objects of AssetArray by name when the component is created, and answers lookups
 * from that index. OnCreate fills a map for GetObject and HasObject, and beside it a list for
 * GetAllObject, because the map would give the objects sorted by name. Before OnCreate has run,
 * nothing is found.
 */
#include "resources/AssetCollection.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

void AssetCollection::OnCreate() {
    QX_HOOK(AssetCollection, OnCreate);
    for (const Handle<EngineObject>& asset : AssetArray) {
        if (!asset)
            continue;
        // The name is copied as the key, so renaming the object later does not change how it is
        // found.
        if (!m_ObjectsMapping.emplace(asset->Name(), asset).second)
            throw ArgumentError("the asset collection '{}' holds two objects named '{}'", Name(), asset->Name());
        m_MappedInOrder.push_back(asset);
    }
}

EngineObject* AssetCollection::GetObject(const std::optional<std::string>& assetName) const {
    QX_HOOK(AssetCollection, GetObject, assetName);
    const auto found = m_ObjectsMapping.find(Required(assetName, "assetName"));
    // The key of a destroyed object stays, so HasObject still says true where this gives null.
    return found != m_ObjectsMapping.end() ? found->second.Get() : nullptr;
}

bool AssetCollection::HasObject(const std::optional<std::string>& assetName) const {
    QX_HOOK(AssetCollection, HasObject, assetName);
    return m_ObjectsMapping.contains(Required(assetName, "assetName"));
}

std::vector<Handle<EngineObject>> AssetCollection::GetAllObject() const {
    QX_HOOK(AssetCollection, GetAllObject);
    std::vector<Handle<EngineObject>> objects = m_MappedInOrder;
    std::erase(objects, Handle<EngineObject>());
    return objects;
}

QX_CLASS(AssetCollection, "qx.AssetCollection", Component) {
    c.Method<&AssetCollection::GetObject>("GetObject");
    c.Method<&AssetCollection::HasObject>("HasObject");
    c.Method<&AssetCollection::GetAllObject>("GetAllObject");
    c.StoredField<&AssetCollection::AssetArray>("AssetArray");
}

} // namespace qx
