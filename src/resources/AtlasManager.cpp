/*
 * Keeps loaded sprite atlases by asset path on top of the resource manager. LoadSprite,
 * LoadSpriteArray and RequestAtlas get their atlas from LoadAtlas, which asks GetAtlas first and
 * goes to the resource manager when that finds nothing. Between OnEnable and OnDisable the manager
 * also answers the engine's own requests for atlases.
 */
#include "resources/AtlasManager.h"

#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"
#include "resources/PathUtility.h"

#include <algorithm>

namespace qx {

void AtlasManager::OnEnable() {
    QX_HOOK(AtlasManager, OnEnable);
    const Handle<AtlasManager> self = this;
    // Both ids are kept, since OnDisable needs them to end the subscriptions.
    m_RequestSubscription = SpriteAtlas::SubscribeToRequests(std::bind_front(&AtlasManager::RequestAtlas, self));
    m_RegisteredSubscription = SpriteAtlas::s_Registered.Connect(std::bind_front(&AtlasManager::AtlasRegistered, self));
}

void AtlasManager::OnDisable() {
    QX_HOOK(AtlasManager, OnDisable);
    SpriteAtlas::UnsubscribeFromRequests(m_RequestSubscription);
    SpriteAtlas::s_Registered.Disconnect(m_RegisteredSubscription);
}

void AtlasManager::RequestAtlas(const std::string& atlasName, const SpriteAtlas::Callback& callback) {
    QX_HOOK(AtlasManager, RequestAtlas, atlasName, callback);
    if (atlasName.empty())
        return Console::Error(FixedText("Sprite atlas name is invalid."));
    SpriteAtlas* atlas = LoadAtlas(atlasName);
    // The callback is not called for an atlas that failed. LoadAtlas has logged the path by now,
    // and this line adds the name that was asked for.
    if (!atlas)
        return Console::Error(FixedText("Load sprite atlas {} is invalid."), atlasName);
    if (callback)
        callback(atlas);
    Console::Info(FixedText("Atlas requestAtlas atlas name: {}"), atlasName);
}

// Has no effect of its own beyond the hook.
void AtlasManager::AtlasRegistered(SpriteAtlas& atlas) {
    QX_HOOK(AtlasManager, AtlasRegistered, atlas);
}

SpriteAtlas* AtlasManager::LoadAtlas(const std::string& atlasName) {
    QX_HOOK(AtlasManager, LoadAtlas, atlasName);
    if (SpriteAtlas* cached = GetAtlas(atlasName))
        return cached;
    const std::string path = PathUtility::GetSpriteAtlasAssetPath(atlasName);
    // Reached when the path has no entry, or when the atlas of its entry has been destroyed. In
    // the second case insert_or_assign renews the handle but reports no insertion, so the new load
    // is given back and the entry goes on standing for the first one.
    auto* atlas = ManagerFacade::ResManager().LoadAsset<SpriteAtlas>(path);

    // An entry holds one load: that of a damaged atlas, or of one destroyed since, goes back.
    if (!atlas || !m_AtlasCached.insert_or_assign(path, atlas).second)
        ManagerFacade::ResManager().UnloadAsset(path);
    if (!atlas)
        Console::Error(FixedText("Load sprite atlas {} is invalid."), path);
    return atlas;
}

Sprite* AtlasManager::LoadSprite(const std::string& atlasName, const std::string& spriteName) {
    QX_HOOK(AtlasManager, LoadSprite, atlasName, spriteName);
    const SpriteAtlas* atlas = LoadAtlas(atlasName);
    return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

std::optional<AtlasManager::Sprites> AtlasManager::LoadSpriteArray(const std::string& altasName,
                                                                   const std::optional<Sprites>& spriteArray) {
    QX_HOOK(AtlasManager, LoadSpriteArray, altasName, spriteArray);
    const SpriteAtlas* atlas = LoadAtlas(altasName);
    if (!atlas)
        return spriteArray;
    Sprites sprites = spriteArray.value_or(Sprites());
    // The copy below writes through begin() and does not grow the vector, so the room must be
    // there first. Three sprites passed in with an atlas of two stay three, the first two
    // replaced; one passed in becomes two.
    sprites.resize(std::max(sprites.size(), atlas->Sprites().size()));
    std::ranges::copy(atlas->Sprites(), sprites.begin());
    return sprites;
}

SpriteAtlas* AtlasManager::GetAtlas(const std::string& atlasName) {
    QX_HOOK(AtlasManager, GetAtlas, atlasName);
    if (atlasName.empty())
        return nullptr;
    const auto cached = m_AtlasCached.find(PathUtility::GetSpriteAtlasAssetPath(atlasName));
    // An entry whose atlas was destroyed gives null here, which is what makes LoadAtlas load it
    // again.
    return cached != m_AtlasCached.end() ? cached->second.Get() : nullptr;
}

void AtlasManager::UnloadAtlas(const std::string& atlasName) {
    QX_HOOK(AtlasManager, UnloadAtlas, atlasName);
    if (atlasName.empty())
        return;
    const std::string path = PathUtility::GetSpriteAtlasAssetPath(atlasName);
    ManagerFacade::ResManager().UnloadAsset(path);
    m_AtlasCached.erase(path);
}

void AtlasManager::UnloadAllAtlas() {
    QX_HOOK(AtlasManager, UnloadAllAtlas);
    // The exchange empties the member before the first unload, so the loop runs over a map of its
    // own and a call that comes back into this manager cannot disturb it.
    for (const auto& [path, atlas] : std::exchange(m_AtlasCached, {}))
        ManagerFacade::ResManager().UnloadAsset(path);
}

QX_CLASS(AtlasManager, "AtlasManager", Component) {
    c.Property<&AtlasManager::Instance>("Instance");
    c.Method<&AtlasManager::LoadAtlas>("LoadAtlas");
    c.Method<&AtlasManager::LoadSprite>("LoadSprite");
    c.Method<&AtlasManager::LoadSpriteArray>("LoadSpriteArray");
    c.Method<&AtlasManager::GetAtlas>("GetAtlas");
    c.Method<&AtlasManager::UnloadAtlas>("UnloadAtlas");
    c.Method<&AtlasManager::UnloadAllAtlas>("UnloadAllAtlas");
}

} // namespace qx
