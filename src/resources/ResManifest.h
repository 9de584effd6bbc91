#pragma once

#include "engine/assets/DataAsset.h"

#include <optional>
#include <unordered_map>

namespace qx {

struct ResAssetInfo {
    std::string Name; ///< Below its directory.
    int Dir = 0;      ///< Into Dirs.
    int Bundle = 0;   ///< Into Bundles.
};

struct ResBundleInfo {
    int Id = 0;
    std::string Name;      ///< The archive's file name, and its key everywhere.
    std::vector<int> Deps; ///< Into Bundles: everything the archive needs, directly or not.
    std::int64_t Length = 0;
    int Type = 0; ///< Above 0 for an optional archive.
    std::string Hash;

    bool IsOptional() const { return Type > 0; }
};

/// Says which archive holds each asset and what that archive needs.
class ResManifest final : public DataAsset {
public:
    using Dependencies = std::vector<const ResBundleInfo*>;

    std::vector<std::string> Dirs;
    std::vector<ResAssetInfo> Assets;
    std::vector<ResBundleInfo> Bundles;

    /// Builds the look-up maps; an index outside its array is a FrameworkException.
    void Init();

    /// From short path to full path.
    std::optional<std::string> GetRealAssetPath(const std::string& assetName) const;

    /// By full path; a miss is logged.
    const ResBundleInfo* GetBundleInfo(const std::string& assetPath) const;

    /// Null for an archive that is not listed.
    const Dependencies* GetAllDependencies(const std::string& bundleName) const;

private:
    std::unordered_map<std::string, const ResBundleInfo*> m_AssetToBundles;
    std::unordered_map<std::string, Dependencies> m_BundleToDependences;
    std::unordered_map<std::string, std::string> m_AssetName2AssetPath;
};

} // namespace qx
