#pragma once

#include "engine/script/LuaRef.h"
#include "engine/ui/UIPackage.h"

#include <set>

namespace qx {

/// Counts the scripts' loads of UI packages. A package at count 0 stays until it is asked to go, and its assets are
/// never given back to the resource manager.
class UIResManager final : public Object {
public:
    /// Null when there is no such package.
    static std::shared_ptr<UIPackage> LoadPackage(const std::string& packageName);

    /// With `isUnload` a package at count 0 goes at once.
    static void UnloadPackage(const std::string& packageName, bool isUnload);
    static void UnloadPackage(const UIPackage& package);
    static bool HasLoaded(const std::string& packageName);

    // The tables are read from position 1 to the first nil.
    static void LoadPackages(const LuaTable& packageNames, const std::function<void()>& callback);
    static void UnloadPackages(const LuaTable& packageNames);

    /// Removes every package at count 0; with `log` it lists the others.
    static void UnloadUnused(bool log);

    // Two registries for the scripts' own use.
    static void AddOptionalMd5(const std::string& name, const std::optional<std::string>& md5);
    static std::optional<std::string> GetOptionalMd5(const std::string& name);
    static void ClearOptionalMd5();
    static void AddOptionalDoNotLoad(const std::string& name);
    static bool CanLoadOptionalName(const std::string& name);
    static void ClearOptionalDoNotLoad();

private:
    struct UIPackageRef {
        std::shared_ptr<UIPackage> Package;
        int RefrenceCount;
    };

    static std::shared_ptr<UIPackage> DoLoadUIPackage(const std::string& name);
    static void DoUnloadUIPackage(const std::string& packageName);
    static EngineObject* OnLoadUIPackage(const std::string& name, const std::string& extension, const Type& type);
    static std::string GetUIDescPath(const std::string& name);
    static std::string GetUIResPath(const std::string& name);

    static inline std::map<std::string, UIPackageRef> s_PackagesCached; ///< By the name it was loaded with.
    static inline std::map<std::string, std::optional<std::string>> s_OptionalMd5s;
    static inline std::set<std::string> s_OptionalDoNotLoadNames;
};

} // namespace qx
