#pragma once

#include "engine/device/MediaService.h"

namespace qx {

/// Android's road to a picture: the app's own gallery activity, which answers with the path of a file. Only the latest
/// request is answered.
class CustomGalleryUtil {
public:
    using PictureCallback = std::function<void(Texture* texture, const Bytes& bytes)>;

    static void PickImage(const ResultCallback<MediaResult>& callback);
    static void TakePhoto(const ResultCallback<MediaResult>& callback);

    /// Throws when the file cannot be read. The texture is null when the bytes are no PNG or JPEG picture.
    static void ReadPicture(const std::string& path, const PictureCallback& callback);

private:
    static void Request(const char* javaMethod, const ResultCallback<MediaResult>& callback);
};

} // namespace qx
