// The gallery and the camera, as the system's services and as the app's own Android activity.

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/device/MediaService.h"
#include "engine/device/simulated/SimulatedDevice.h"
#include "engine/device/simulated/SimulatedJava.h"
#include "engine/device/simulated/SimulatedUser.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace qx {
namespace {

/// Blue sky over green land.
Picture Landscape() {
    Picture picture(64, 48, {110, 180, 255, 255});
    std::ranges::fill(picture.Pixels().first(64 * 16), Picture::Pixel{70, 160, 60, 255});
    return picture;
}

/// The path of what the user chooses: the answer's "file", counted from the external storage, or else a new picture.
std::string Choose(const Value& script, const std::string& folder) {
    if (const Value* file = script.Find("file"))
        return std::filesystem::path(SimulatedDevice::StorageFolder()) / file->AsText();
    std::string path = folder + "/photo.png";
    Files::Write(path, Landscape().EncodePng(), Files::Flush::No);
    return path;
}

Picture Thumbnail(Picture picture, int maxSize) {
    const int longer = std::max(picture.Width(), picture.Height());
    if (maxSize <= 0 || longer <= maxSize)
        return picture;
    Picture small(std::max(picture.Width() * maxSize / longer, 1), std::max(picture.Height() * maxSize / longer, 1));
    for (int y = 0; y < small.Height(); ++y)
        for (int x = 0; x < small.Width(); ++x)
            small.At(x, y) = picture.At(x * longer / maxSize, y * longer / maxSize);
    return small;
}

std::shared_ptr<MediaResult> Load(const Value& script, int maxThumbnailSize) {
    if (const auto refusal = SimulatedUser::Refusal(script))
        return ChannelResult::Failure<MediaResult>(refusal->m_code, refusal->m_message);
    try {
        const std::string path = Choose(script, SimulatedDevice::StorageFolder());
        const Bytes file = Files::Read(path);
        return MediaResult::Success({Make<Texture>(Thumbnail(Picture::Decode(file), maxThumbnailSize)), file, path});
    } catch (const Error& error) {
        return ChannelResult::Failure<MediaResult>(ChannelError::GENERAL, error.what());
    }
}

void AskService(const char* call, int maxThumbnailSize, const ResultCallback<MediaResult>& callback) {
    SimulatedUser::Ask("photos", call, {maxThumbnailSize},
                       [=](const Value& script) { callback(Load(script, maxThumbnailSize)); });
}

/// The activity says nothing when the user backs out.
Value AskActivity(const char* call, const Value::List& args) {
    SimulatedUser::Ask("photos", call, args, [folder = args.at(0).AsText()](const Value& script) {
        if (!SimulatedUser::Refusal(script))
            SceneObject::SendMessage("StartUp", "OnNativeMessageCsCallback", Choose(script, folder));
    });
    return {};
}

const SimulatedJavaClass
    GALLERY_ACTIVITY("com.vemo.qx.GalleryActivity",
                     {{"OpenGallery", [](const Value::List& args) { return AskActivity("pick", args); }},
                      {"TakePhoto", [](const Value::List& args) { return AskActivity("take", args); }}});

} // namespace

void MediaService::PickImage(int maxThumbnailSize, const ResultCallback<MediaResult>& callback) {
    AskService("pick", maxThumbnailSize, callback);
}

void MediaService::TakePicture(int maxThumbnailSize, const ResultCallback<MediaResult>& callback) {
    AskService("take", maxThumbnailSize, callback);
}

} // namespace qx
