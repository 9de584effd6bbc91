/*
 * Keeps a count of loads for each UI package, so that several users can share one and give it up
 * separately. A load looks in the cache first and goes to UIPackage on a miss; UIPackage is handed
 * OnLoadUIPackage, which fetches the files from the resource manager. Unloading lowers the count,
 * and a package at 0 stays cached until an unload with isUnload or UnloadUnused takes it out. The
 * optional MD5s and do-not-load names are separate registries that package loading does not
 * consult.
 */
#include "resources/UIResManager.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Console.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/ManagerFacade.h"
#include "resources/IResManager.h"

namespace qx {
namespace {

// Visits names as it reads them, so the ones before a bad element have already been handled when
// it throws: with a, b and the number 3, both a and b are visited first.
void ForEachName(const LuaTable& names, const std::function<void(const std::string&)>& visit) {
    for (int position = 1; const LuaRef name = names.Get(position); ++position) {
        if (name.Kind() != LUA_TSTRING)
            throw ArgumentError("element {} of the package names is not a string", position);
        visit(name.As<std::string>());
    }
}

} // namespace

std::shared_ptr<UIPackage> UIResManager::LoadPackage(const std::string& packageName) {
    QX_HOOK_STATIC(UIResManager, LoadPackage, packageName);
    // A hit adds a reference without loading: two loads of one name leave count 2 and need two
    // unloads to reach 0.
    if (const auto cached = s_PackagesCached.find(packageName); cached != s_PackagesCached.end()) {
        ++cached->second.RefrenceCount;
        return cached->second.Package;
    }
    std::shared_ptr<UIPackage> package = DoLoadUIPackage(packageName);
    // A failed load is not cached, so the next call tries again.
    if (package)
        s_PackagesCached[packageName] = {package, 1};
    return package;
}

void UIResManager::UnloadPackage(const std::string& packageName, bool isUnload) {
    QX_HOOK_STATIC(UIResManager, UnloadPackage, packageName, isUnload);
    const auto cached = s_PackagesCached.find(packageName);
    if (cached == s_PackagesCached.end())
        return;
    int& count = cached->second.RefrenceCount;
    // Stops at 0, so a surplus unload cannot leave a negative count for the next load. From 1, a
    // call without isUnload gives 0 and keeps the package; a further call with isUnload gives 0
    // again and removes it.
    count = std::max(count - 1, 0);
    // The cache entry goes first, and the extracted node keeps the package alive until the call
    // ends, so its name can still be read. The cache goes by the name used for loading, the
    // removal by the package's own name.
    if (isUnload && count == 0)
        DoUnloadUIPackage(s_PackagesCached.extract(cached).mapped().Package->Name());
}

void UIResManager::UnloadPackage(const UIPackage& package) {
    QX_HOOK_STATIC(UIResManager, UnloadPackage, package);
    UnloadPackage(package.Name(), false);
}

bool UIResManager::HasLoaded(const std::string& packageName) {
    QX_HOOK_STATIC(UIResManager, HasLoaded, packageName);
    // Also true for a package at count 0 that has not been removed yet.
    return s_PackagesCached.contains(packageName);
}

void UIResManager::LoadPackages(const LuaTable& packageNames, const std::function<void()>& callback) {
    QX_HOOK_STATIC(UIResManager, LoadPackages, packageNames, callback);
    // The callback runs within this call, after the last name; a package that is not found does
    // not prevent it, but a bad element does.
    ForEachName(packageNames, LoadPackage);
    if (callback)
        callback();
}

void UIResManager::UnloadPackages(const LuaTable& packageNames) {
    QX_HOOK_STATIC(UIResManager, UnloadPackages, packageNames);
    ForEachName(packageNames, [](const std::string& name) { UnloadPackage(name, false); });
}

void UIResManager::UnloadUnused(bool log) {
    QX_HOOK_STATIC(UIResManager, UnloadUnused, log);
    // Walks a copy, because erasing from the map being iterated would invalidate the loop's
    // position. The copied entry also holds the package until its name has been passed on.
    for (const auto& [name, entry] : std::map(s_PackagesCached))
        if (entry.RefrenceCount == 0) {
            s_PackagesCached.erase(name);
            DoUnloadUIPackage(entry.Package->Name());
        }
    if (!log)
        return;
    std::string listing;
    for (const auto& [name, entry] : s_PackagesCached)
        listing += fmt::format("{} (ref:{}), ", name, entry.RefrenceCount);
    Console::Info("UI packages loaded: {}\n{}", s_PackagesCached.size(), listing);
}

void UIResManager::AddOptionalMd5(const std::string& name, const std::optional<std::string>& md5) {
    QX_HOOK_STATIC(UIResManager, AddOptionalMd5, name, md5);
    s_OptionalMd5s[name] = md5;
}

std::optional<std::string> UIResManager::GetOptionalMd5(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, GetOptionalMd5, name);
    const auto entry = s_OptionalMd5s.find(name);
    // A name that was never added and one added without an MD5 give the same answer.
    return entry != s_OptionalMd5s.end() ? entry->second : std::nullopt;
}

void UIResManager::ClearOptionalMd5() {
    QX_HOOK_STATIC(UIResManager, ClearOptionalMd5);
    s_OptionalMd5s.clear();
}

void UIResManager::AddOptionalDoNotLoad(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, AddOptionalDoNotLoad, name);
    s_OptionalDoNotLoadNames.insert(name);
}

bool UIResManager::CanLoadOptionalName(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, CanLoadOptionalName, name);
    return !s_OptionalDoNotLoadNames.contains(name);
}

void UIResManager::ClearOptionalDoNotLoad() {
    QX_HOOK_STATIC(UIResManager, ClearOptionalDoNotLoad);
    s_OptionalDoNotLoadNames.clear();
}

std::shared_ptr<UIPackage> UIResManager::DoLoadUIPackage(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, DoLoadUIPackage, name);
    return UIPackage::Add(name, OnLoadUIPackage);
}

void UIResManager::DoUnloadUIPackage(const std::string& packageName) {
    QX_HOOK_STATIC(UIResManager, DoUnloadUIPackage, packageName);
    UIPackage::Remove(packageName);
}

EngineObject* UIResManager::OnLoadUIPackage(const std::string& name, const std::string& extension, const Type& type) {
    QX_HOOK_STATIC(UIResManager, OnLoadUIPackage, name, extension, type);
    // The requested type picks the file, by the identity of the Type object: Main wanted as a
    // TextAsset becomes Main.bytes, as anything else Main.png.
    const std::string path = &type == &TypeOf<TextAsset>() ? GetUIDescPath(name) : GetUIResPath(name);
    return ManagerFacade::ResManager().LoadAsset(path, &type);
}

std::string UIResManager::GetUIDescPath(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, GetUIDescPath, name);
    return name + ".bytes";
}

std::string UIResManager::GetUIResPath(const std::string& name) {
    QX_HOOK_STATIC(UIResManager, GetUIResPath, name);
    return name + ".png";
}

QX_CLASS(UIResManager, "qx.UIResManager") {
    c.New<>();
    c.Static<&UIResManager::LoadPackage>("LoadPackage");
    // The casts select the overload; both are registered under one script name.
    c.Static<static_cast<void (*)(const std::string&, bool)>(&UIResManager::UnloadPackage)>("UnloadPackage");
    c.Static<static_cast<void (*)(const UIPackage&)>(&UIResManager::UnloadPackage)>("UnloadPackage");
    c.Static<&UIResManager::HasLoaded>("HasLoaded");
    c.Static<&UIResManager::LoadPackages>("LoadPackages");
    c.Static<&UIResManager::UnloadPackages>("UnloadPackages");
    c.Static<&UIResManager::UnloadUnused>("UnloadUnused");
    c.Static<&UIResManager::AddOptionalMd5>("AddOptionalMd5");
    c.Static<&UIResManager::GetOptionalMd5>("GetOptionalMd5");
    c.Static<&UIResManager::ClearOptionalMd5>("ClearOptionalMd5");
    c.Static<&UIResManager::AddOptionalDoNotLoad>("AddOptionalDoNotLoad");
    c.Static<&UIResManager::CanLoadOptionalName>("CanLoadOptionalName");
    c.Static<&UIResManager::ClearOptionalDoNotLoad>("ClearOptionalDoNotLoad");
}

} // namespace qx
