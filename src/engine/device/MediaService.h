#pragma once

#include "engine/device/ChannelResult.h"
#include "engine/graphics/Texture.h"

namespace qx {

enum class MediaType { Image };

/// The answer of the gallery or the camera. Its receiver owns the texture.
class MediaResult final : public ChannelResult {
public:
    struct Media {
        Handle<Texture> texture;
        Bytes rawData; ///< The file's content.
        std::string path;
        MediaType type = MediaType::Image;
    };

    static std::shared_ptr<MediaResult> Success(Media media);

    Media m_Media;
};

/// The system's gallery and camera. They answer on the main thread, with a texture whose longer side is at most
/// `maxThumbnailSize` pixels, if that is above 0.
class MediaService {
public:
    static void PickImage(int maxThumbnailSize, const ResultCallback<MediaResult>& callback);
    static void TakePicture(int maxThumbnailSize, const ResultCallback<MediaResult>& callback);
};

} // namespace qx
