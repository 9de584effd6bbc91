#pragma once

#include "engine/scene/Component.h"

#include <map>

namespace qx {

/// A handful of engine objects that ship with a scene or template, found by name. The mapping is made once, when the
/// component is created: later changes to AssetArray do not reach it.
class AssetCollection final : public Component {
public:
    EngineObject* GetObject(const std::optional<std::string>& assetName) const;
    bool HasObject(const std::optional<std::string>& assetName) const;

    /// In the order of the array, without its empty slots and what has been destroyed since.
    std::vector<Handle<EngineObject>> GetAllObject() const;

    std::vector<Handle<EngineObject>> AssetArray;

private:
    void OnCreate() override;

    std::map<std::string, Handle<EngineObject>> m_ObjectsMapping;
    std::vector<Handle<EngineObject>> m_MappedInOrder;
};

} // namespace qx
