/*
 * Finds the archive of an asset through the manifest, opens it with its dependencies and loads the
 * asset from it. LoadAsset does so at once through Acquire. LoadAssetAsync queues the archives for
 * a single worker, ProcessLoadAssetAsync, while a DoLoadMainAssetAsync routine for the request
 * waits until they have left m_BundlesLoading. Both paths share the records: a queued one sits in
 * m_BundlesLoading and moves to m_BundlesLoaded once its opening has been tried. The references
 * that a load takes are noted under its asset path with AddHold.
 */
#include "resources/ResLoader.h"

#include "engine/core/CallIfSet.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "resources/AppUtils.h"
#include "resources/ResConst.h"
#include "resources/ResUtility.h"

#include <algorithm>
#include <atomic>

namespace qx {
namespace {

// The new record has no archive yet and already counts 1, which is the reference of whoever asked
// for it.
std::shared_ptr<ResBundleRef> NewRecord(const ResBundleInfo& bundleInfo) {
    auto record = ResBundleRef::Create(bundleInfo.Name, bundleInfo.Type, nullptr);
    if (!record)
        throw Error("a hot fix made no record for the archive '{}'", bundleInfo.Name);
    return record;
}

// The owner is a parameter, so it lives in the coroutine's frame until the routine ends. Without
// it, a routine that waits could wake up after its loader was freed.
Routine Holding([[maybe_unused]] std::shared_ptr<Object> owner, Routine routine) {
    co_await std::move(routine);
}

/// Content packed for another platform has that platform's manifest. Said once a run, though every manager that starts
/// meets the failure again.
std::string OtherPlatformOfContent() {
    static std::atomic<bool> isSaid = false;
    if (isSaid.exchange(true))
        return {};
    const std::string ours = AppUtils::GetPlatformName().value_or("editor");
    for (const char* other : {"android", "ios", "windows", "osx"})
        if (other != ours && Files::Exists(ResUtility::GetStreamingAssetsBundlePath(
                                 Compose("{0}_ext{1}", std::string(other), ResConst::BundleSuffix))))
            return fmt::format(" The content is for {0}, and the device is {1}: pack it with --platform {1}, or give "
                               "the device \"platform\": \"{0}\" in its device.json.",
                               other, ours);
    return {};
}

} // namespace

// Throws when the manifest cannot be loaded. No routine may be started from here, since
// shared_from_this works only once a shared_ptr owns the loader.
ResLoader::ResLoader(IResManager& resManager) : m_ResManager(resManager) {
    InitManifast();
}

void ResLoader::InitManifast() {
    QX_HOOK(ResLoader, InitManifast);
    const std::string path = ResUtility::GetResManifest();
    if (path.empty())
        throw FrameworkException(FixedText("Manifest file path null."));
    if (m_Manifest)
        Console::Info(FixedText("ManifestBundle reload"));
    // On a reload the old archive goes before the new one is opened, so a failure to open does not
    // bring it back.
    if (m_ManifestAssetBundle)
        m_ManifestAssetBundle->DestroyNow();

    m_ManifestAssetBundle = Archive::Open(path);
    if (!m_ManifestAssetBundle)
        throw FrameworkException(FixedText("Load res manifest bundle failure.") + OtherPlatformOfContent());
    auto* manifest = static_cast<ResManifest*>(m_ManifestAssetBundle->LoadAsset("ResManifest", &TypeOf<ResManifest>()));
    try {
        if (!manifest)
            throw FrameworkException(FixedText("Load res manifest failure."));
        manifest->Init();
    } catch (const FrameworkException&) {
        Console::Error("The archive '{}' holds no usable manifest.", path);
        throw;
    }
    // Set last, so a manifest whose Init threw does not come into use.
    m_Manifest = manifest;
}

ResLoader::Record ResLoader::Find(const Records& records, const std::string& name) {
    const auto found = records.find(name);
    return found != records.end() ? found->second : nullptr;
}

// The bundle is null when there is no manifest, the path is empty or unknown, or no archive is
// listed for it. Callers test the location before they use its bundle.
ResLoader::Location ResLoader::Resolve(const std::string& assetPath) const {
    const ResManifest* manifest = Manifest();
    Text fullPath = manifest && !assetPath.empty() ? manifest->GetRealAssetPath(assetPath) : Text();
    const ResBundleInfo* bundle = fullPath ? manifest->GetBundleInfo(*fullPath) : nullptr;
    return {std::move(fullPath).value_or(""), bundle};
}

// An optional archive is loaded by itself; for the others, the manifest's list of dependencies is
// required.
ResManifest::Dependencies ResLoader::DependenciesToTake(const ResBundleInfo& bundle) const {
    return bundle.IsOptional() ? ResManifest::Dependencies()
                               : Required(m_Manifest->GetAllDependencies(bundle.Name), "dependencies");
}

// An asset of an ordinary archive counts as present as soon as the manifest knows it, without a
// look at the disk. An optional archive must also pass CanLoadOptionalBundle and the check in
// ResUtility, which gets the registered MD5 when the caller gives none or an empty one.
bool ResLoader::HasAsset(const std::string& assetPath, const Text& optionalMd5) {
    QX_HOOK(ResLoader, HasAsset, assetPath, optionalMd5);
    const Location location = Resolve(assetPath);
    if (!location || !location.bundle->IsOptional())
        return static_cast<bool>(location);
    const std::string& name = location.bundle->Name;
    return CanLoadOptionalBundle(name) &&
           ResUtility::CanLoadOptionalBundle(name, optionalMd5.value_or("").empty() ? GetOptionalBundleMD5(name)
                                                                                    : optionalMd5);
}

bool ResLoader::HasLoaded(const std::string& assetPath) {
    QX_HOOK(ResLoader, HasLoaded, assetPath);
    return GetLoadedBundleInfo(assetPath) != nullptr;
}

ResLoader::Record ResLoader::GetLoadedBundleInfo(const std::string& assetPath) {
    QX_HOOK(ResLoader, GetLoadedBundleInfo, assetPath);
    const Location location = Resolve(assetPath);
    if (!location)
        return nullptr;
    // One dependency that is still queued or was not asked for makes the answer null, even when
    // the main archive has its record.
    for (const ResBundleInfo* dependency :
         Required(m_Manifest->GetAllDependencies(location.bundle->Name), "dependencies"))
        if (!m_BundlesLoaded.contains(dependency->Name))
            return nullptr;
    return Find(m_BundlesLoaded, location.bundle->Name);
}

std::optional<Bytes> ResLoader::LoadBytes(const std::string& assetPath) {
    QX_HOOK(ResLoader, LoadBytes, assetPath);
    // The path is used as it is, without the manifest, and a file that does not exist gives
    // nothing.
    return Files::ReadIfExists(assetPath);
}

// Gives the caller one reference, opening the archive now if need be. A dependency that does not
// open gives null and no reference. A main archive that does not open still gets a record, with a
// null bundle, so that the later unload has a reference to give back.
ResLoader::Record ResLoader::Acquire(const ResBundleInfo& bundleInfo, bool isDependency) {
    if (const Record record = Find(m_BundlesLoaded, bundleInfo.Name)) {
        record->Retain();
        return record;
    }

    const std::string path = ResUtility::GetBundlePath(bundleInfo.Type, bundleInfo.Name);
    Archive* bundle = Archive::Open(path);
    if (!bundle && isDependency) {
        Console::Warning(FixedText("Asset bundle path: {0} load failure."), path);
        return nullptr;
    }

    // A queued record is overtaken and keeps its count; the worker then finds nothing left to do.
    Record record = Find(m_BundlesLoading, bundleInfo.Name);
    // A queued record that counts 2 leaves with 3. A new one counts 1 from the start and must not
    // be retained again.
    if (record)
        record->Retain();
    else
        record = NewRecord(bundleInfo);
    MoveToLoaded(record, bundle);
    return record;
}

// The record is passed by value because erasing the map's entry may drop the last other pointer to
// it, and its name is still needed afterwards.
void ResLoader::MoveToLoaded(Record record, Archive* bundle) {
    record->SetBundle(bundle);
    m_BundlesLoading.erase(record->Name());
    m_BundlesLoaded[record->Name()] = record;
}

EngineObject* ResLoader::LoadAsset(const std::string& assetPath, const Type* type, const Text& optionalMd5) {
    QX_HOOK(ResLoader, LoadAsset, assetPath, type, optionalMd5);
    const Location location = Resolve(assetPath);
    if (!location)
        return nullptr;
    // An archive that is already loaded is not checked again, so the optional-archive rules do not
    // refuse its assets.
    if (const std::string& name = location.bundle->Name;
        !m_BundlesLoaded.contains(name) && !HasAsset(assetPath, optionalMd5)) {
        // Refused, but its unload must not take the reference of a load that waits for the same archive.
        if (const Record queued = Find(m_BundlesLoading, name)) {
            // If the waiting load counts 1, this makes it 2, and the unload that answers the
            // refusal brings it back to 1.
            queued->Retain();
            AddHold(assetPath, {name});
        }
        return nullptr;
    }

    Hold hold;
    // A dependency that failed to open is left out of the hold, since no reference was taken, and
    // the main archive is still tried.
    for (const ResBundleInfo* dependency : DependenciesToTake(*location.bundle))
        if (Acquire(*dependency, true))
            hold.push_back(dependency->Name);
    const Record record = Acquire(*location.bundle, false);
    hold.push_back(location.bundle->Name);
    // Noted before the asset is loaded, so the references can be given back even when the archive
    // does not hold it.
    AddHold(assetPath, std::move(hold));
    return record->LoadAsset(location.fullPath, type);
}

void ResLoader::LoadAssetAsync(const std::string& assetPath, const Type* type, const IResManager::Callback& callback,
                               const Text& optionalMd5) {
    QX_HOOK(ResLoader, LoadAssetAsync, assetPath, type, callback, optionalMd5);
    const Location location = Resolve(assetPath);
    if (!location)
        return CallIfSet(callback, nullptr);
    const std::string& name = location.bundle->Name;
    // A refusal here answers with null before any reference is taken. An archive that is loaded or
    // queued skips the check.
    if (!m_BundlesLoaded.contains(name) && !m_BundlesLoading.contains(name) && !HasAsset(assetPath, optionalMd5))
        return CallIfSet(callback, nullptr);

    ResManifest::Dependencies bundles = DependenciesToTake(*location.bundle);
    // The main archive goes last: the worker then reaches its dependencies first, and
    // DoLoadMainAssetAsync takes the last name for the main archive.
    bundles.push_back(location.bundle);
    Hold hold;
    for (const ResBundleInfo* bundle : bundles) {
        DoLoadAssetAsync(*bundle);
        hold.push_back(bundle->Name);
    }
    AddHold(assetPath, hold);

    const Record record = Find(m_BundlesLoaded, name);
    // An asset cached by an earlier load is answered before this call returns; the references
    // taken above stay with this load.
    if (EngineObject* cached = record ? record->GetAsset(location.fullPath) : nullptr)
        return CallIfSet(callback, cached);
    StartRoutine(DoLoadMainAssetAsync(location.fullPath, std::move(hold), callback));
}

// Takes one reference on the archive, wherever its record is. A record in neither map is created
// and queued, and its file is opened later by the worker.
void ResLoader::DoLoadAssetAsync(const ResBundleInfo& bundleInfo) {
    QX_HOOK(ResLoader, DoLoadAssetAsync, bundleInfo);
    for (const Records* records : {&m_BundlesLoaded, &m_BundlesLoading})
        if (const Record record = Find(*records, bundleInfo.Name))
            return record->Retain();

    m_BundlesLoading[bundleInfo.Name] = NewRecord(bundleInfo);
    m_LoadingQueue.push_back(bundleInfo.Name);
    // A running worker comes to the new name by itself. The name must be queued before a worker
    // starts, since the worker ends on an empty queue.
    if (!IsLoading())
        m_Worker = StartRoutine(ProcessLoadAssetAsync());
}

Routine ResLoader::ProcessLoadAssetAsync() {
    QX_HOOK_ROUTINE(ResLoader, ProcessLoadAssetAsync, this);
    while (!m_LoadingQueue.empty()) {
        const std::string name = std::move(m_LoadingQueue.front());
        m_LoadingQueue.pop_front();
        // The name may outlive its record in the queue. With A and B queued, a direct load of B
        // moves B to the loaded records; the worker then opens A and passes over B.
        if (!m_BundlesLoading.contains(name))
            continue;

        Archive* bundle = nullptr;
        try {
            Archive::OpenRequest request =
                Archive::OpenAsync(ResUtility::GetBundlePath(m_BundlesLoading[name]->BundleType(), name));
            co_await request;
            // Unloaded or overtaken meanwhile: the request goes unfinished, which closes its file.
            if (m_BundlesLoading.contains(name))
                bundle = request.Finish();
        } catch (const std::exception& error) {
            Console::Exception(error); // Those who wait for it are answered with null.
        }
        // Looked up again, since the record may have gone during the wait. It moves even with a
        // null bundle: left in m_BundlesLoading, it would keep its waiting routines polling
        // without end.
        if (const Record record = Find(m_BundlesLoading, name))
            MoveToLoaded(record, bundle);
    }
}

// Waits for the archives, then loads one asset and calls back once on whichever path ends the
// loop. The arguments are taken by value because the coroutine outlives the call that started it.
Routine ResLoader::DoLoadMainAssetAsync(std::string assetPath, Hold archives, IResManager::Callback callback) {
    QX_HOOK_ROUTINE(ResLoader, DoLoadMainAssetAsync, this, assetPath, archives, callback);
    // Records may be freed or replaced during any wait, so they are looked up afresh after each.
    std::optional<Archive::AssetRequest> request;
    while (true) {
        if (std::ranges::any_of(archives,
                                [this](const std::string& name) { return m_BundlesLoading.contains(name); })) {
            co_await NextFrame();
            continue;
        }
        const Record record = Find(m_BundlesLoaded, archives.back());
        // The main archive was unloaded during the wait, or its file did not open.
        if (!record || !record->IsLoaded())
            co_return CallIfSet(callback, nullptr);
        // Asked on each pass, as another load of the same asset may have finished in the meantime.
        if (EngineObject* cached = record->GetAsset(assetPath))
            co_return CallIfSet(callback, cached);

        // False on the first pass, when there is no request yet. It is false too when the archive
        // was unloaded and opened again during the wait: the old request belongs to the earlier
        // archive, so a new one is made below.
        if (request && request->archive.Get() == record->Bundle()) {
            EngineObject* asset = request->Finish();
            if (asset)
                record->SetAsset(assetPath, asset);
            co_return CallIfSet(callback, asset);
        }
        request = record->Bundle()->LoadAssetAsync(assetPath);
        co_await *request;
    }
}

// The routine runs on the framework entry and not on the loader, which must be owned by a
// shared_ptr by now.
RoutineId ResLoader::StartRoutine(Routine routine) {
    return FrameworkEntry::Instance().StartRoutine(Holding(shared_from_this(), std::move(routine)));
}

// Scripts read the loader's state here; its loading methods are not registered.
QX_CLASS(ResLoader, "qx.ResLoader") {
    c.Property<&ResLoader::GetResManager>("ResManager");
    c.Property<&ResLoader::Manifest>("Manifest");
    c.Property<&ResLoader::IsLoading>("IsLoading");
}

} // namespace qx
