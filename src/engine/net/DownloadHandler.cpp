#include "engine/net/DownloadHandler.h"

#include "engine/script/Registry.h"

namespace qx {

QX_CLASS(DownloadHandler, "Engine.DownloadHandler") {}

} // namespace qx
