#include "engine/script/Registry.h"

namespace qx {

/// The codes by which scripts name texture formats.
enum class QXTextureFormat { RGB24 = 3, RGBA32 = 4, RGB565 = 7, RGBA4444 = 13, RGBAHalf = 17 };

QX_ENUM(QXTextureFormat, "QXTextureFormat") {
    e.Publish();
    e.Add("RGBA32", QXTextureFormat::RGBA32);
    e.Add("RGBA4444", QXTextureFormat::RGBA4444);
    e.Add("RGB565", QXTextureFormat::RGB565);
    e.Add("RGBAHalf", QXTextureFormat::RGBAHalf);
    e.Add("RGB24", QXTextureFormat::RGB24);
}

} // namespace qx
