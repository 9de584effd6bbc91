/*
 * Builds an asset's short path from its name by adding a fixed folder or suffix; an atlas takes
 * its folder from the name itself.
 */
#include "resources/PathUtility.h"

#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"

namespace qx {

std::string PathUtility::GetMusicAssetPath(const std::string& fileName) {
    QX_HOOK_STATIC(PathUtility, GetMusicAssetPath, fileName);
    return fmt::format("music/{0}.bytes", fileName);
}

std::string PathUtility::GetShaderAssetPath(const std::string& fileName) {
    QX_HOOK_STATIC(PathUtility, GetShaderAssetPath, fileName);
    return fmt::format("shader/{0}.shader", fileName);
}

std::string PathUtility::GetSpriteAtlasAssetPath(const std::string& fileName) {
    QX_HOOK_STATIC(PathUtility, GetSpriteAtlasAssetPath, fileName);
    // The part before the last & becomes the folder, but the file keeps the full name. A name
    // without & has no folder: icons gives icons.spriteatlas.
    const std::size_t last = fileName.rfind('&');
    if (last == std::string::npos)
        return fmt::format("{0}.spriteatlas", fileName);
    return fmt::format("{0}/{1}.spriteatlas", ReplaceAll(fileName.substr(0, last), "&", "/"), fileName);
}

} // namespace qx
