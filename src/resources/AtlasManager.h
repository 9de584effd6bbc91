#pragma once

#include "engine/graphics/SpriteAtlas.h"
#include "framework/SingletonSceneComponent.h"

#include <map>

namespace qx {

/// Loads sprite atlases for the scripts and, while it is enabled, for late-bound sprites. It counts nothing: an entry
/// stands for one load, however many asked.
class AtlasManager final : public SingletonGlobalComponent<AtlasManager> {
public:
    using Sprites = std::vector<Handle<Sprite>>;

    /// Null, after an error line, when it does not load.
    SpriteAtlas* LoadAtlas(const std::string& atlasName);
    Sprite* LoadSprite(const std::string& atlasName, const std::string& spriteName);

    /// The atlas's sprites, written over the start of `spriteArray`; without an atlas, `spriteArray` as it came.
    std::optional<Sprites> LoadSpriteArray(const std::string& altasName, const std::optional<Sprites>& spriteArray);

    /// Never loads.
    SpriteAtlas* GetAtlas(const std::string& atlasName);
    void UnloadAtlas(const std::string& atlasName);
    void UnloadAllAtlas();

    void RequestAtlas(const std::string& atlasName, const SpriteAtlas::Callback& callback);
    void AtlasRegistered(SpriteAtlas& atlas);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::map<std::string, Handle<SpriteAtlas>> m_AtlasCached; ///< By asset path.
    int m_RequestSubscription = 0, m_RegisteredSubscription = 0;
};

} // namespace qx
