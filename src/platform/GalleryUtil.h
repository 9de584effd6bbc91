#pragma once

#include "engine/device/MediaService.h"

namespace qx {

/// Lets the player choose or take a picture, and gives the scripts a texture of the size they ask for.
class GalleryUtil {
public:
    /// Gets an error or a texture, which it then owns.
    using Callback = std::function<void(const std::optional<std::string>& error, Texture* texture)>;

    /// Android does not use `maxThumbnailSize`.
    static void PickImage(int width, int height, const Callback& callback, int maxThumbnailSize);
    static void TakeImage(int width, int height, const Callback& callback, int maxThumbnailSize);

    /// Destroys the result's texture.
    static void ProcessImage(int width, int height, const std::shared_ptr<MediaResult>& result,
                             const Callback& callback);

    /// A new texture, scaled without smoothing. The source is left with point sampling.
    static Texture& Resize(Texture& source, int newWidth, int newHeight);
};

} // namespace qx
