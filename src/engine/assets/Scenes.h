#pragma once

#include "engine/core/Value.h"

namespace qx {

/// A .scene file. The assets it refers to are loaded with it.
class SceneAsset final : public EngineObject {
public:
    explicit SceneAsset(Value data) : m_Data(std::move(data)) {}

    const Value& Data() const { return m_Data; }

private:
    Value m_Data;
};

class Scenes {
public:
    /// Replaces the scene at the end of the frame. A damaged scene throws at once, and the old one stays.
    static void Load(const SceneAsset& scene);

    /// Builds the built-in start scene now; its objects survive scene loads.
    static void LoadStartScene();
};

} // namespace qx
