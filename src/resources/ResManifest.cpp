/*
 * Turns the manifest's index-linked arrays into look-up maps and answers queries from them. Init
 * has to run after the arrays are filled and before the first query, since until then the maps are
 * empty and each look-up misses. A load can go from short name to full path, from there to the
 * archive, and from the archive's name to its dependencies. The maps hold pointers into Bundles,
 * so that array must not be resized or reordered afterwards.
 */
#include "resources/ResManifest.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkException.h"

namespace qx {
namespace {

// Returns a reference into the vector, not a copy, so that Init can keep the element's address.
template <class T>
const T& At(const std::vector<T>& items, int index, const char* array, const std::string& owner) {
    if (index < 0 || index >= std::ssize(items))
        throw FrameworkException("cannot link the res manifest entry '{0}': its index {1} lies outside {2}", owner,
                                 index, array);
    return items[index];
}

/// The content root is at least seven characters long and ends at the next slash.
std::string ShortPath(const std::string& fullPath) {
    // For "Assets/Res/ui/a.png" the search starts at index 7, finds the slash at 10 and leaves
    // "ui/a.png". With no slash from there on, npos + 1 wraps to 0 and the whole path stays.
    return fullPath.substr(fullPath.find('/', 7) + 1);
}

} // namespace

void ResManifest::Init() {
    QX_HOOK(ResManifest, Init);
    for (const ResBundleInfo& bundle : Bundles) {
        Dependencies dependencies;
        for (const int index : bundle.Deps)
            dependencies.push_back(&At(Bundles, index, "Bundles", bundle.Name));
        m_BundleToDependences[bundle.Name] = std::move(dependencies);
    }

    m_AssetToBundles.reserve(Assets.size());
    m_AssetName2AssetPath.reserve(Assets.size());
    for (const ResAssetInfo& asset : Assets) {
        const std::string fullPath = At(Dirs, asset.Dir, "Dirs", asset.Name) + "/" + asset.Name;
        m_AssetToBundles[fullPath] = &At(Bundles, asset.Bundle, "Bundles", asset.Name);
        // Two full paths can shorten to the same name: the later asset then wins here and the
        // clash is logged, while both stay reachable by full path.
        if (const auto [entry, isNew] = m_AssetName2AssetPath.insert_or_assign(ShortPath(fullPath), fullPath); !isNew)
            Console::Error(FixedText("Asset name: {0} is invalid."), entry->first);
    }
}

std::optional<std::string> ResManifest::GetRealAssetPath(const std::string& assetName) const {
    QX_HOOK(ResManifest, GetRealAssetPath, assetName);
    const auto found = m_AssetName2AssetPath.find(assetName);
    return found != m_AssetName2AssetPath.end() ? std::optional(found->second) : std::nullopt;
}

const ResBundleInfo* ResManifest::GetBundleInfo(const std::string& assetPath) const {
    QX_HOOK(ResManifest, GetBundleInfo, assetPath);
    if (const auto found = m_AssetToBundles.find(assetPath); found != m_AssetToBundles.end())
        return found->second;
    Console::Error(FixedText("Res asset name: {0} not exist."), assetPath);
    return nullptr;
}

// A listed archive without dependencies gives a pointer to an empty list, so null and empty mean
// different things.
const ResManifest::Dependencies* ResManifest::GetAllDependencies(const std::string& bundleName) const {
    QX_HOOK(ResManifest, GetAllDependencies, bundleName);
    const auto found = m_BundleToDependences.find(bundleName);
    return found != m_BundleToDependences.end() ? &found->second : nullptr;
}

QX_CLASS(ResAssetInfo, "qx.ResAssetInfo") {
    c.Stored<&ResAssetInfo::Name>("Name");
    c.Stored<&ResAssetInfo::Dir>("Dir");
    c.Stored<&ResAssetInfo::Bundle>("Bundle");
}

QX_CLASS(ResBundleInfo, "qx.ResBundleInfo") {
    c.Stored<&ResBundleInfo::Id>("Id");
    c.Stored<&ResBundleInfo::Name>("Name");
    c.Stored<&ResBundleInfo::Deps>("Deps");
    c.Stored<&ResBundleInfo::Length>("Length");
    c.Stored<&ResBundleInfo::Type>("Type");
    c.Stored<&ResBundleInfo::Hash>("Hash");
}

// The maps are left out here, as Init derives them from these arrays.
QX_CLASS(ResManifest, "qx.ResManifest", DataAsset) {
    c.Stored<&ResManifest::Dirs>("Dirs");
    c.Stored<&ResManifest::Assets>("Assets");
    c.Stored<&ResManifest::Bundles>("Bundles");
}

} // namespace qx
