#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace qx {

/// Draws nothing itself. Where its sprite's alpha is above the cutoff is "inside" for the sprite renderers that ask.
class SpriteMask final : public Renderer {
public:
    SpriteMask();

    /// Its entry in the registry, so that later layers can add methods whatever the order in which files register.
    static Type& Registered();

    Handle<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Handle<Sprite> sprite) { Change(m_Sprite, sprite); }
    float AlphaCutoff() const { return m_AlphaCutoff; }
    void SetAlphaCutoff(float cutoff);

private:
    void Collect(std::vector<Piece>& pieces) override { CollectSprite(m_Sprite, {}, pieces); }

    Handle<Sprite> m_Sprite;
    float m_AlphaCutoff = 0;
};

} // namespace qx
