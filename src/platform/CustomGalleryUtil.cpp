/*
 * Gets a picture from the Java gallery activity. Picking and photographing differ only in the Java
 * method named; both register a path listener with NativeBrigeManager, and the answer comes back
 * through it. The file is then read and decoded, and the caller gets a MediaResult of texture,
 * bytes and path, or a failure.
 */
#include "platform/CustomGalleryUtil.h"

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/device/AndroidBridge.h"
#include "engine/script/HotFix.h"
#include "platform/NativeBrigeManager.h"

namespace qx {
namespace {

Texture* TryDecode(ByteView file) {
    try {
        // Only a FormatError turns into null; another exception goes on to the caller.
        return &Make<Texture>(Picture::Decode(file));
    } catch (const FormatError&) {
        return nullptr;
    }
}

} // namespace

void CustomGalleryUtil::PickImage(const ResultCallback<MediaResult>& callback) {
    QX_HOOK_STATIC(CustomGalleryUtil, PickImage, callback);
    Request("OpenGallery", callback);
}

void CustomGalleryUtil::TakePhoto(const ResultCallback<MediaResult>& callback) {
    QX_HOOK_STATIC(CustomGalleryUtil, TakePhoto, callback);
    Request("TakePhoto", callback);
}

void CustomGalleryUtil::ReadPicture(const std::string& path, const PictureCallback& callback) {
    QX_HOOK_STATIC(CustomGalleryUtil, ReadPicture, path, callback);
    const Bytes bytes = Files::Read(path);
    callback(TryDecode(bytes), bytes);
}

void CustomGalleryUtil::Request(const char* javaMethod, const ResultCallback<MediaResult>& callback) {
    const auto onPath = [callback](const std::string& path) {
        ReadPicture(path, [callback, path](Texture* texture, const Bytes& bytes) {
            if (texture)
                callback(MediaResult::Success({texture, bytes, path}));
            else
                callback(ChannelResult::Failure<MediaResult>(
                    ChannelError::GENERAL, fmt::format("'{}' does not decode as a PNG or JPEG picture", path)));
        });
    };
    // InitCsCallback stores onPath before it runs the second function, so the listener is in place
    // when the activity starts.
    NativeBrigeManager::Instance->InitCsCallback(onPath, [javaMethod] {
        JavaClass("com.vemo.qx.GalleryActivity").CallStatic(javaMethod, {Application::DataFolder()});
    });
}

} // namespace qx
