#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Value.h"
#include "engine/graphics/Sprite.h"

namespace qx {

/// Named sprites on one texture. While it is in memory, the late-bound sprites that name it show its pictures.
class SpriteAtlas final : public EngineObject {
public:
    using Callback = std::function<void(SpriteAtlas* atlas)>;
    using RequestHandler = std::function<void(const std::string& atlasName, const Callback& callback)>;

    /// Builds it from the JSON of a .spriteatlas file.
    static SpriteAtlas& Read(const Value& data);

    /// The atlas of that name that is in memory, or null.
    static SpriteAtlas* Find(std::string_view name);

    /// The handlers are asked for an atlas that is needed and not in memory; one of them hands it to the callback.
    static int SubscribeToRequests(RequestHandler handler);
    static void UnsubscribeFromRequests(int subscription);

    /// Tells of an atlas that a handler has handed over.
    static inline Signal<SpriteAtlas&> s_Registered;

    /// Asks the handlers at the start of the next frame, since no game code may run in the middle of drawing.
    static void Request(const std::string& name);

    /// Changes whenever a request that found nothing is worth making again.
    static int Epoch() { return s_Epoch; }

    int SpriteCount() const { return static_cast<int>(m_Sprites.size()); }
    const std::vector<Handle<Sprite>>& Sprites() const { return m_Sprites; }

    /// The atlas's own sprite, which goes with it; null when there is none of that name.
    Sprite* GetSprite(std::string_view name) const;
    EngineObject* FindPart(std::string_view name) override { return GetSprite(name); }

private:
    void OnRelease() override;

    static inline int s_Epoch = 0;

    std::vector<Handle<Sprite>> m_Sprites;
};

} // namespace qx
