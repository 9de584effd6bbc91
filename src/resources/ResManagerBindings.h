/*
 * Describes a resource manager to the script registry in one template, so that each manager type
 * passed as T offers scripts the same names. A T that lacks one of the methods fails to compile
 * when the template is used.
 */
#pragma once

#include "engine/script/Registry.h"
#include "resources/IResManager.h"

namespace qx {

/// What scripts see of either resource manager.
template <class T>
void DescribeResManager(ClassBuilder<T>& c) {
    using Path = const std::string&;
    using Md5 = const IResManager::Text&;
    using Callback = const IResManager::Callback&;

    // The template keyword is required because c depends on T; without it the compiler would read
    // the < as a comparison.
    c.template Implements<IResManager>();
    c.template New<>();
    // Taken from the interface and not from T, so the field is the one that IResManager declares.
    c.template Field<&IResManager::MaxTaskCount>("MaxTaskCount");
    c.template Method<&T::Init>("Init");
    c.template Method<&T::HasAsset>("HasAsset");
    c.template Method<&T::HasAssetLoaded>("HasAssetLoaded");
    c.template Method<&T::AddAssetDontUnload>("AddAssetDontUnload");
    c.template Method<&T::RemoveAssetDontUnload>("RemoveAssetDontUnload");
    c.template Method<&T::ClearAssetDontUnload>("ClearAssetDontUnload");
    c.template Method<&T::CanUnloadAsset>("CanUnloadAsset");
    c.template Method<&T::AddOptionalAssetDontLoad>("AddOptionalAssetDontLoad");
    c.template Method<&T::RemoveOptionalAssetDontLoad>("RemoveOptionalAssetDontLoad");
    c.template Method<&T::ClearOptionalAssetDontLoad>("ClearOptionalAssetDontLoad");
    c.template Method<&T::CanLoadOptionalAsset>("CanLoadOptionalAsset");
    c.template Method<&T::AddOptionalAssetMD5>("AddOptionalAssetMD5");
    c.template Method<&T::GetOptionalAssetMD5>("GetOptionalAssetMD5");
    c.template Method<&T::RemoveOptionalAssetMD5>("RemoveOptionalAssetMD5");
    c.template Method<&T::ClearOptionalAssetMD5>("ClearOptionalAssetMD5");
    c.template Method<&T::LoadBytes>("LoadBytes");
    c.template Method<&T::LoadBytesString>("LoadBytesString");
    c.template Method<&T::LoadBytesJson>("LoadBytesJson");
    c.template Method<&T::UnloadAsset>("UnloadAsset");
    c.template Method<&T::UnloadAllUnused>("UnloadAllUnused");
    c.template Method<&T::DestroyObject>("DestroyObject");
    // Two forms share one name, so scripts may leave the type out; the short form passes a null
    // type.
    c.Method("LoadAsset", [](T& self, Path path, Md5 md5) { return self.LoadAsset(path, nullptr, md5); });
    c.Method("LoadAsset",
             [](T& self, Path path, const Type* type, Md5 md5) { return self.LoadAsset(path, type, md5); });
    // Here the callback comes right after the path, while the C++ method wants the type between
    // them, so the lambda puts the arguments in order. The full form below needs no lambda, as its
    // parameters already match.
    c.Method("LoadAssetAsync",
             [](T& self, Path path, Callback callback, Md5 md5) { self.LoadAssetAsync(path, nullptr, callback, md5); });
    c.template Method<&T::LoadAssetAsync>("LoadAssetAsync");
}

} // namespace qx
