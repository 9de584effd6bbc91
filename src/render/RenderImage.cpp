/*
 * Puts an image with a new render texture into a placeholder, and prepares a quad that shows the
 * piece of the background lying behind it. SetBackground checks size and format, makes the texture
 * and image, and asks GetImageUVRect which part of each background is covered. The image has to be
 * in its holder before that, as its place decides the part. While the image lives, further calls
 * return at once.
 */
#include "render/RenderImage.h"

#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

namespace qx {
namespace {

struct Bounds {
    Vector2 low, high;

    /// The part between two shares of it, each held to [0, 1].
    Bounds Part(Vector2 from, Vector2 to) const {
        // The shares are of this extent, not of the whole texture: 0.25 to 0.75 of the span 0.2 to
        // 0.6 is 0.3 to 0.5.
        return {glm::mix(low, high, glm::clamp(from, 0.f, 1.f)), glm::mix(low, high, glm::clamp(to, 0.f, 1.f))};
    }
};

Bounds BoundsOf(Rect rect) {
    return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}};
}

/// A length to divide by.
Vector2 NotZero(Vector2 size) {
    // Zero and negative lengths become 0.000001, so a division neither fails nor changes sign.
    return glm::max(size, 1e-6f);
}

// Null is passed on, as the second background is optional. An object of another kind throws.
const UIImage* AsImage(const UIObject* object) {
    const auto* image = dynamic_cast<const UIImage*>(object);
    if (object && !image)
        throw ArgumentError("the background '{}' is not an image", object->Name());
    return image;
}

} // namespace

void RenderImage::SetBackground(UIPlaceholder& holder, UIObject& bgImage1, UIObject* bgImage2, MeshFilter* bgMeshFilter,
                                MeshRenderer* bgMeshRenderer, Camera& camera, int antiAliasing) {
    QX_HOOK(RenderImage, SetBackground, holder, bgImage1, bgImage2, bgMeshFilter, bgMeshRenderer, camera, antiAliasing);
    if (_image)
        return;
    const Rect area{0, 0, std::trunc(holder.Width()), std::trunc(holder.Height())};
    // Written as a negation so that a size that is not a number is refused as well: its
    // comparisons are all false.
    if (!(area.width >= 1 && area.height >= 1 && std::max(area.width, area.height) <= Picture::MAX_SIDE))
        throw ArgumentError("a placeholder of {} x {} pixels cannot hold a render texture", area.width, area.height);
    if (renderTextureFormat != 0)
        throw ArgumentError("there is no render texture format {}", renderTextureFormat);

    Dispose(); // The image may have gone with its placeholder, and left the texture.
    _renderTexture =
        Make<RenderTexture>(static_cast<int>(area.width), static_cast<int>(area.height), depth, antiAliasing);
    _renderTexture->SetFilter(filterMode);
    _image = UIObject::Create<UIImage>("RenderImage");
    _image->SetTexture(UITexture::Whole(*_renderTexture));
    _image->SetBlending(false);
    holder.SetNativeObject(*_image);

    const UIImage *source1 = AsImage(&bgImage1), *source2 = AsImage(bgImage2);
    if (bgMeshFilter) {
        // Bottom left, top left, top right, bottom right: the order in which GetImageUVRect
        // answers, so corner i takes coordinate i.
        Shape quad{{{{-1, -1, 0}}, {{-1, 1, 0}}, {{1, 1, 0}}, {{1, -1, 0}}}, {0, 1, 2, 2, 3, 0}};
        // The first image fills uv and the second uv2. TransformRect carries the area over into
        // the space of each source.
        for (const auto& [source, channel] : {std::pair(source1, &Vertex::uv), std::pair(source2, &Vertex::uv2)})
            if (source)
                for (int i = 0; const Vector2& uv : GetImageUVRect(*source, _image->TransformRect(area, *source)))
                    quad.vertices[i++].*channel = uv;
        bgMeshFilter->SetSharedMesh(Make<Mesh>(std::move(quad)));
    }
    if (!bgMeshRenderer)
        return;
    Transform& backdrop = bgMeshRenderer->GetTransform();
    // Only the depth changes; x and y stay as they were.
    backdrop.SetPosition({Vector2(backdrop.Position()), camera.farClip});
    if (Material* material = bgMeshRenderer->OwnMaterial()) {
        // source1 needs no check, as it comes from a reference and AsImage throws rather than turn
        // an object into null.
        material->SetTexture(PropertyId::MainTexture(), source1->GetTexture().texture.Get());
        if (source2)
            material->SetTexture(PropertyId("_Tex2"), source2->GetTexture().texture.Get());
    }
}

std::array<Vector2, 4> RenderImage::GetImageUVRect(const UIImage& image, Rect localRect) {
    QX_HOOK(RenderImage, GetImageUVRect, image, localRect);
    const UITexture& texture = image.GetTexture();
    const Vector2 size(image.Width(), image.Height());
    Bounds covered = BoundsOf(localRect);
    covered = {glm::max(covered.low, 0.f), glm::min(covered.high, size)};
    // An area beside the image ends up with low above high: x from 120 to 150 on an image 100 wide
    // is cut to 120 and 100. It becomes empty, and the four coordinates fall on one point.
    if (covered.low.x > covered.high.x || covered.low.y > covered.high.y)
        covered = {};

    // The image's y points down and the texture's up.
    const Vector2 from(covered.low.x, size.y - covered.high.y), to(covered.high.x, size.y - covered.low.y);
    Bounds uv = BoundsOf(texture.uvRect);
    if (texture.grid) {
        const Bounds grid = BoundsOf(*texture.grid);
        // The grid's y is turned as well: 10 to 70 in a source 100 high becomes 30 to 90.
        const Vector2 source = texture.size, gridFrom(grid.low.x, source.y - grid.high.y);
        // The borders keep their source size and the middle takes the rest. A source 100 wide with
        // a grid from 20 to 80, shown 300 wide, has a middle of 300 - 40 = 260.
        const Vector2 stretched = NotZero(size - (source - (grid.high - grid.low)));
        // First cuts the coordinates to the grid's middle, then to the area's share of the
        // stretched middle. With those numbers and the whole texture, x from 150 to 280 is 0.5 to
        // 1 of the middle 0.2 to 0.8, so 0.5 to 0.8. What lies over a border is held to the
        // middle's edge.
        uv = uv.Part(gridFrom / source, Vector2(grid.high.x, source.y - grid.low.y) / source)
                 .Part((from - gridFrom) / stretched, (to - gridFrom) / stretched);
    } else {
        // Without a grid the image stretches evenly: x from 50 to 100 of 200 is 0.25 to 0.5 of the
        // texture.
        uv = uv.Part(from / NotZero(size), to / NotZero(size));
    }
    return {texture.Stored(uv.low), texture.Stored({uv.low.x, uv.high.y}), texture.Stored(uv.high),
            texture.Stored({uv.high.x, uv.low.y})};
}

void RenderImage::Dispose() {
    QX_HOOK(RenderImage, Dispose);
    // Taken out of the member first, so a second Dispose has no texture to destroy.
    if (const Handle<RenderTexture> texture = std::exchange(_renderTexture, nullptr))
        texture->Destroy();
    // Once the image is gone its handle tests false, which lets SetBackground work again.
    if (_image)
        _image->Dispose();
}

QX_CLASS(RenderImage, "RenderImage") {
    c.New<>();
    c.Method<&RenderImage::SetBackground>("SetBackground");
    c.Method<&RenderImage::Dispose>("Dispose");
    c.ReadOnlyField<&RenderImage::_image>("_image");
    c.ReadOnlyField<&RenderImage::_renderTexture>("_renderTexture");
    c.Field<&RenderImage::depth>("depth");
    c.Field<&RenderImage::renderTextureFormat>("renderTextureFormat");
    c.Field<&RenderImage::filterMode>("filterMode");
}

} // namespace qx
