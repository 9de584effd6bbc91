/*
 * Looks up sprites by name in a map that the first GetSprite call fills from the list; later
 * changes to the list are not seen.
 */
#include "render/SpritesManager.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {

Sprite* SpritesManager::GetSprite(const std::string& spriteName) {
    QX_HOOK(SpritesManager, GetSprite, spriteName);
    // The flag is set before indexing, so a repeated name fails one call. Later calls answer from
    // the full map, in which the first sprite of a name counts.
    if (!std::exchange(m_IsInit, true)) {
        const Sprite* repeated = nullptr;
        for (const Handle<Sprite>& sprite : sprites)
            if (sprite && !m_SpriteDic.emplace(sprite->Name(), sprite).second)
                repeated = sprite.Get();
        if (repeated)
            throw Error("'{}' has two sprites named '{}'", Name(), repeated->Name());
    }
    const auto found = m_SpriteDic.find(spriteName);
    return found != m_SpriteDic.end() ? found->second.Get() : nullptr;
}

QX_CLASS(SpritesManager, "SpritesManager", Component) {
    c.Method<&SpritesManager::GetSprite>("GetSprite");
    c.StoredField<&SpritesManager::sprites>("sprites");
    c.StoredField<&SpritesManager::ImportFolder>("ImportFolder");
}

} // namespace qx
