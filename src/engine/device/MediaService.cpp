/*
 * Builds the successful answer of the gallery or camera, and registers its type as a kind of
 * ChannelResult.
 */
#include "engine/device/MediaService.h"

#include "engine/script/Registry.h"

namespace qx {

std::shared_ptr<MediaResult> MediaResult::Success(Media media) {
    auto result = std::make_shared<MediaResult>();
    result->m_Media = std::move(media);
    return result;
}

QX_CLASS(MediaResult, "qx.MediaResult", ChannelResult) {}

} // namespace qx
