/*
 * Loads atlases, finds them by name and passes requests for absent ones to subscribed handlers. A
 * late-bound sprite calls Request, which posts to the main thread; a handler there may hand an
 * atlas to the callback, which announces it through s_Registered. The epoch tells sprites when
 * asking again makes sense.
 */
#include "engine/graphics/SpriteAtlas.h"

#include "engine/assets/AssetImporter.h"
#include "engine/core/MainThread.h"
#include "engine/graphics/RenderQueue.h"
#include "engine/script/Registry.h"

#include <set>

namespace qx {
namespace {

Immortal<std::vector<SpriteAtlas*>> s_InMemory;
Signal<const std::string&, const SpriteAtlas::Callback&> s_Requested;
// Names whose posted request has not run yet; repeated requests for them are dropped.
std::set<std::string> s_Wanted;

const AssetImporter IMPORTER(".spriteatlas",
                             [](AssetFile& file) -> EngineObject& { return SpriteAtlas::Read(file.ReadJson()); });

} // namespace

SpriteAtlas& SpriteAtlas::Read(const Value& data) {
    const auto texture = Mapper::Read<Handle<Texture>>(data["texture"]);
    if (!texture || !data["sprites"].IsDict())
        throw FormatError("an atlas needs a \"texture\" that loads and an object \"sprites\"");
    const auto pixelsPerUnit = Mapper::ReadOr(data["pixelsPerUnit"], Sprite::PIXELS_PER_UNIT);
    const auto pivot = Mapper::ReadOr(data["pivot"], Vector2(0.5f));

    SpriteAtlas& atlas = Make<SpriteAtlas>();
    for (const auto& [name, entry] : data["sprites"].AsDict()) {
        try {
            // An entry is either the rectangle itself as a list, or an object with "rect" and
            // perhaps a pivot of its own.
            const auto pixels = Mapper::Read<Rect>(entry.IsList() ? entry : entry["rect"]);
            Sprite& sprite = Make<Sprite>(*texture, pixels, Mapper::ReadOr(entry["pivot"], pivot), pixelsPerUnit);
            sprite.SetName(name);
            atlas.m_Sprites.emplace_back(sprite);
        } catch (const Error& error) {
            // The atlas is not in s_InMemory yet, so Find never returns a half-built one.
            atlas.DestroyNow();
            throw FormatError("sprite '{}': {}", name, error.what());
        }
    }
    s_InMemory->push_back(&atlas);
    // Sprites that were drawn empty get a chance to resolve against the new atlas.
    RenderQueue::InvalidateAll();
    return atlas;
}

void SpriteAtlas::OnRelease() {
    // Only an atlas that was listed changes the epoch; its sprites are about to go, and those
    // bound to them may ask again.
    if (std::erase(*s_InMemory, this) > 0)
        ++s_Epoch;
    for (const Handle<Sprite>& sprite : m_Sprites)
        if (sprite)
            sprite->DestroyNow();
}

SpriteAtlas* SpriteAtlas::Find(std::string_view name) {
    for (SpriteAtlas* atlas : *s_InMemory)
        if (atlas->Name() == name)
            return atlas;
    return nullptr;
}

int SpriteAtlas::SubscribeToRequests(RequestHandler handler) {
    // A new handler may supply what earlier requests failed to get, so sprites must ask once more.
    ++s_Epoch;
    RenderQueue::InvalidateAll();
    return s_Requested.Connect(std::move(handler));
}

void SpriteAtlas::UnsubscribeFromRequests(int subscription) {
    s_Requested.Disconnect(subscription);
}

void SpriteAtlas::Request(const std::string& name) {
    if (s_Wanted.insert(name).second)
        MainThread::Post([name] {
            // Comes before the handlers run, so that the name can be requested again from then on.
            s_Wanted.erase(name);
            // The atlas may have been loaded between the request and this call.
            if (!Find(name))
                s_Requested.Emit(name, [](SpriteAtlas* atlas) {
                    if (atlas)
                        s_Registered.Emit(*atlas);
                });
        });
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Handle<Sprite>& sprite : m_Sprites)
        if (sprite && sprite->Name() == name)
            return sprite.Get();
    return nullptr;
}

QX_CLASS(SpriteAtlas, "Engine.SpriteAtlas", EngineObject) {
    c.Property<&SpriteAtlas::SpriteCount>("spriteCount");
    c.Method<&SpriteAtlas::GetSprite>("GetSprite");
}

} // namespace qx
