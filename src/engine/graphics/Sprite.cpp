/*
 * Builds the textured rectangle of a sprite, or stands in for a sprite of an atlas that may not be
 * loaded yet. The first kind has its texture and shape from the start; the second holds two names,
 * and Resolve looks the real sprite up when it is needed. Callers should go through Resolve before
 * they read the shape.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/AssetImporter.h"
#include "engine/core/Console.h"
#include "engine/graphics/SpriteAtlas.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

const AssetImporter IMPORTER(".sprite", [](AssetFile& file) -> EngineObject& {
    const Value data = file.ReadJson();
    if (data["atlas"].ToText().empty() || !data["sprite"].IsText())
        throw FormatError("a sprite needs the names \"atlas\" and \"sprite\"");
    return Make<Sprite>(data["atlas"].AsText(), data["sprite"].AsText());
});

} // namespace

Sprite::Sprite(Texture& texture, Rect pixels, Vector2 pivot, float pixelsPerUnit) : m_Texture(texture) {
    const Vector2 whole(texture.Width(), texture.Height()), size(pixels.width, pixels.height);
    // Pixels count down from the top but texture coordinates run up: in a texture 100 high, a
    // rectangle at y 10 with height 20 has its lower edge at 70.
    const Vector2 corner(pixels.x, whole.y - pixels.y - size.y);
    if (!Fits(pixels, whole))
        throw ArgumentError("{} x {} pixels at {}, {} do not lie inside the texture '{}'", size.x, size.y, pixels.x,
                            pixels.y, texture.Name());
    // Written as a negation so that NaN is refused too.
    if (!(pixelsPerUnit > 0))
        throw ArgumentError("a sprite cannot have {} pixels per unit", pixelsPerUnit);

    const Vector2 units = size / pixelsPerUnit;
    // Puts the pivot at the origin: 200 x 100 pixels at 100 per unit with a centred pivot span -1
    // to 1 and -0.5 to 0.5.
    m_Shape.AddQuad({-pivot.x * units.x, -pivot.y * units.y, units.x, units.y},
                    {corner.x / whole.x, corner.y / whole.y, size.x / whole.x, size.y / whole.y});
    for (Vertex& vertex : m_Shape.vertices) // For shaders that ask where in the sprite a point lies.
        vertex.uv2 = Vector2(vertex.position) / units + pivot;
}

bool Sprite::Fits(Rect pixels, Vector2 textureSize) {
    return pixels.x >= 0 && pixels.y >= 0 && pixels.width > 0 && pixels.height > 0 &&
           pixels.x + pixels.width <= textureSize.x && pixels.y + pixels.height <= textureSize.y;
}

Sprite::Sprite(std::string atlasName, std::string spriteName)
    : m_AtlasName(std::move(atlasName)), m_NameInAtlas(std::move(spriteName)) {}

Sprite* Sprite::Resolve() {
    if (m_AtlasName.empty())
        return this;
    // A found sprite is kept, so the atlas is searched again only once the handle is empty.
    if (m_Bound)
        return m_Bound.Get();

    const SpriteAtlas* atlas = SpriteAtlas::Find(m_AtlasName);
    m_Bound = atlas ? atlas->GetSprite(m_NameInAtlas) : nullptr;
    // Reports or requests once per epoch, however often the sprite is drawn. The -1 at the start
    // differs from the first epoch, 0, so the first miss gets through.
    if (!m_Bound && std::exchange(m_AskedAt, SpriteAtlas::Epoch()) != SpriteAtlas::Epoch()) {
        if (atlas)
            Console::Error("The sprite '{}' stays empty: the atlas '{}' has no '{}'.", Name(), m_AtlasName,
                           m_NameInAtlas);
        else
            SpriteAtlas::Request(m_AtlasName);
    }
    return m_Bound.Get();
}

Texture* Sprite::GetTexture() {
    const Sprite* resolved = Resolve();
    return resolved ? resolved->m_Texture.Get() : nullptr;
}

QX_CLASS(Sprite, "Engine.Sprite", GraphicsAsset) {
    c.New<Texture&, Rect, Vector2, float>();
    c.Property<&Sprite::GetTexture>("texture");
}

} // namespace qx
