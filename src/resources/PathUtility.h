#pragma once

#include <string>

namespace qx {

/// From a short name to an asset's short path.
class PathUtility {
public:
    static std::string GetMusicAssetPath(const std::string& fileName);
    static std::string GetShaderAssetPath(const std::string& fileName);

    /// An atlas's name carries its folder with & for /: a&b&c lives at a/b/a&b&c.spriteatlas.
    static std::string GetSpriteAtlasAssetPath(const std::string& fileName);
};

} // namespace qx
