/*
 * Turns a chosen or taken picture into a texture of the requested size. Android goes through
 * CustomGalleryUtil and other platforms through MediaService, but both end in ProcessImage by way
 * of the same wrapper. ProcessImage resizes a successful result, destroys the full-size texture
 * and calls back.
 */
#include "platform/GalleryUtil.h"

#include "engine/core/Application.h"
#include "engine/core/FixedText.h"
#include "engine/graphics/Graphics.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "platform/CustomGalleryUtil.h"

namespace qx {
namespace {

/// Refuses an impossible size before the player is troubled for a picture.
ResultCallback<MediaResult> Processor(int width, int height, const GalleryUtil::Callback& callback) {
    Picture::CheckSize(width, height);
    // Captures by copy, because the result may arrive after the request has returned.
    return [=](const auto& result) { GalleryUtil::ProcessImage(width, height, result, callback); };
}

} // namespace

void GalleryUtil::PickImage(int width, int height, const Callback& callback, int maxThumbnailSize) {
    QX_HOOK_STATIC(GalleryUtil, PickImage, width, height, callback, maxThumbnailSize);
    if (Application::Platform() == RuntimePlatform::Android)
        CustomGalleryUtil::PickImage(Processor(width, height, callback));
    else
        MediaService::PickImage(maxThumbnailSize, Processor(width, height, callback));
}

void GalleryUtil::TakeImage(int width, int height, const Callback& callback, int maxThumbnailSize) {
    QX_HOOK_STATIC(GalleryUtil, TakeImage, width, height, callback, maxThumbnailSize);
    if (Application::Platform() == RuntimePlatform::Android)
        CustomGalleryUtil::TakePhoto(Processor(width, height, callback));
    else
        MediaService::TakePicture(maxThumbnailSize, Processor(width, height, callback));
}

void GalleryUtil::ProcessImage(int width, int height, const std::shared_ptr<MediaResult>& result,
                               const Callback& callback) {
    QX_HOOK_STATIC(GalleryUtil, ProcessImage, width, height, result, callback);
    // The callback gets exactly one of the two: an error with a null texture, or a texture with no
    // error.
    std::optional<std::string> error;
    Texture* resized = nullptr;
    if (!result) {
        error = FixedText("Media result is invalid.");
    } else if (result->IsSucceeded()) {
        Texture& taken = *result->m_Media.texture;
        // Without a callback nobody would own the resized texture, so none is made.
        resized = callback ? &Resize(taken, width, height) : nullptr;
        // Comes after Resize, which still reads this texture; it is destroyed even when there is
        // no callback.
        taken.DestroyNow();
    } else {
        error = result->FullMessageOr(FixedText("error"));
        Console::Error(FixedText("Process media image error: {}"), *error);
    }
    if (callback)
        callback(error, resized);
}

Texture& GalleryUtil::Resize(Texture& source, int newWidth, int newHeight) {
    QX_HOOK_STATIC(GalleryUtil, Resize, source, newWidth, newHeight);
    // The picture is drawn into a temporary target and read back from there. The proportions are
    // not kept: a 1000x500 source asked for at 256x256 comes out as 256x256.
    const TemporaryTexture target("GalleryUtil.Resize", newWidth, newHeight);
    source.SetFilter(FilterMode::Point);
    target->SetFilter(FilterMode::Point);
    Graphics::Blit(source, *target);
    // The pixels go into a texture of its own while the target is still in scope, so the returned
    // reference does not depend on the target.
    return Make<Texture>(target->ReadPixels());
}

QX_CLASS(GalleryUtil, "qx.GalleryUtil") {
    c.Static<&GalleryUtil::PickImage>("PickImage");
    c.Static<&GalleryUtil::TakeImage>("TakeImage");
    c.Static<&GalleryUtil::Resize>("Resize");
}

} // namespace qx
