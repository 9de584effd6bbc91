#pragma once

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"

#include <map>

namespace qx {

/// Finds the sprites of a list by name.
class SpritesManager final : public Component {
public:
    /// Null when there is none. The first call indexes the list, and fails if two sprites share a name.
    Sprite* GetSprite(const std::string& spriteName);

    std::vector<Handle<Sprite>> sprites;
    std::string ImportFolder; ///< For content tools.

private:
    std::map<std::string, Handle<Sprite>> m_SpriteDic;
    bool m_IsInit = false;
};

} // namespace qx
