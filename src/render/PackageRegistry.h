#pragma once

#include "engine/core/Error.h"
#include "engine/core/FixedText.h"
#include "engine/scene/SceneObject.h"
#include "framework/Log.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"

#include <map>

namespace qx {

/// Counts the holders of animation packages by asset path. A package is the component `Package` of an object template,
/// which `PREPARE` makes ready; for each registered path the registry holds exactly one load.
template <class Package, void (Package::*PREPARE)()>
class PackageRegistry {
public:
    using Callback = std::function<void(Package*)>;

    /// Null, after an error line, when the path does not load.
    Package* Add(const std::string& path) {
        Package* package = Share(path);
        if (!package)
            package = Register(path, ManagerFacade::ResManager().LoadAsset(path));
        if (!package)
            Log::ErrorFormat(FixedText("Add package error: {0}"), {path});
        return package;
    }

    /// Never calls back when the path does not load.
    void AddWhenLoaded(const std::string& path, const Callback& callback) {
        const auto answer = [callback](Package* package) {
            if (package && callback)
                callback(package);
        };
        if (Package* package = Share(path))
            return answer(package);
        ManagerFacade::ResManager().LoadAssetAsync(path, nullptr, [this, path, answer](EngineObject* asset) {
            Package* overtaker = Share(path);
            if (overtaker)
                ManagerFacade::ResManager().UnloadAsset(path);
            answer(overtaker ? overtaker : Register(path, asset));
        });
    }

    void Remove(const std::string& path) {
        const auto entry = m_Entries.find(path);
        if (entry != m_Entries.end() && --entry->second.referenceCnt <= 0)
            ManagerFacade::ResManager().UnloadAsset(m_Entries.extract(entry).key());
    }

    void RemoveAll() {
        for (const auto& [path, entry] : std::exchange(m_Entries, {}))
            ManagerFacade::ResManager().UnloadAsset(path);
    }

private:
    struct AniPkgInfo {
        Handle<Package> aniPkg;
        int referenceCnt = 0;
    };

    /// Counts one more holder of a registered package; null when there is none.
    Package* Share(const std::string& path) {
        const auto entry = m_Entries.find(path);
        if (entry == m_Entries.end() || !entry->second.aniPkg)
            return nullptr;
        ++entry->second.referenceCnt;
        return entry->second.aniPkg.Get();
    }

    /// Takes over one load of the path, and gives it back unless it brought a package.
    Package* Register(const std::string& path, EngineObject* asset) {
        const auto* object = dynamic_cast<SceneObject*>(asset);
        Package* package = object ? object->GetComponent<Package>() : nullptr;
        if (!package) {
            ManagerFacade::ResManager().UnloadAsset(path);
            if (asset)
                throw Error("'{}' is not an object template with the component {}", path, TypeOf<Package>().Name());
            return nullptr;
        }
        (package->*PREPARE)();
        AniPkgInfo& entry = m_Entries[path];
        if (entry.referenceCnt++ > 0) // Its old package was destroyed, and that one's load is still held.
            ManagerFacade::ResManager().UnloadAsset(path);
        entry.aniPkg = package;
        return package;
    }

    std::map<std::string, AniPkgInfo> m_Entries;
};

/// Indexes clips by name. Of several with one name the first counts, and each other is reported after `complaint`.
template <class Clip>
auto IndexClips(const std::vector<std::shared_ptr<Clip>>& clips, std::string Clip::*name,
                const std::string& complaint) {
    std::map<std::string, std::shared_ptr<Clip>, std::less<>> index;
    for (const std::shared_ptr<Clip>& clip : clips)
        if (clip && !index.emplace((*clip).*name, clip).second)
            Log::Error(complaint + (*clip).*name);
    return index;
}

} // namespace qx
