/*
 * Finds or creates the Android device id and keeps copies in the preferences and in a file on
 * external storage. A stored preference answers directly. Otherwise the file is tried once the
 * permission is resolved, then the MAC address, then a new GUID. Load and save share one
 * permission answer, and flags limit each to one pass per process.
 */
#include "platform/identity/DeviceId_android.h"

#include "engine/core/FixedText.h"
#include "engine/core/Guid.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Permissions.h"
#include "engine/script/HotFix.h"
#include "framework/FileUtils.h"

namespace qx {
namespace {

std::string AskTools(std::string_view method) {
    return JavaClass("com.vemo.qx.Tools").CallStatic(method).ToText();
}

void Store(const char* key, const std::string& id) {
    Preferences::SetString(key, id);
    // Saved at once, so the id does not depend on a later write of the preferences.
    Preferences::Save();
}

} // namespace

void DeviceId_android::GetFromNative(const Callback& callback) {
    QX_HOOK(DeviceId_android, GetFromNative, callback);
    // The first key with a text wins, so a stored MAC address goes before a generated GUID, and
    // that before an id loaded from the file.
    for (const char* key : {SAVE_MAC, SAVE_GUID, SAVE_LOAD_GUID})
        if (const std::string id = Preferences::GetString(key); !id.empty()) {
            // Writes a known id to the file again, which restores a file that was deleted or could
            // not be written in an earlier run.
            SaveGuidWithPermission(id);
            return callback(id);
        }

    LoadGuidWithPermission([this, callback](const std::string& loaded) {
        if (!loaded.empty()) {
            // Not written back, as it came from the file. The next start finds it under this key.
            Store(SAVE_LOAD_GUID, loaded);
            return callback(loaded);
        }
        const std::string address = GetMacAddress();
        if (address.empty())
            return callback(GenCustomGuid());
        Store(SAVE_MAC, address);
        SaveGuidWithPermission(address);
        callback(address);
    });
}

std::string DeviceId_android::GetMacAddress() {
    QX_HOOK_STATIC(DeviceId_android, GetMacAddress);
    const std::string address(Trim(AskTools("getMacAddress")));
    // These two addresses are shared by many devices and identify none, so they count as empty and
    // GetFromNative generates a GUID instead. Trimming comes first, so surrounding blanks cannot
    // defeat the comparison.
    return address == "02:00:00:00:00:00" || address == "00:00:00:00:00:00" ? "" : address;
}

std::string DeviceId_android::GenCustomGuid() {
    QX_HOOK(DeviceId_android, GenCustomGuid);
    std::string guid = NewGuid();
    Store(SAVE_GUID, guid);
    SaveGuidWithPermission(guid);
    return guid;
}

void DeviceId_android::LoadGuidWithPermission(const Callback& callback) {
    QX_HOOK(DeviceId_android, LoadGuidWithPermission, callback);
    if (_hasLoad)
        return callback(_loadGuid);
    ResolvePermission([this, callback](bool granted) {
        // A refusal, a missing file and a failed read all leave the text empty, which sends
        // GetFromNative on to the MAC address.
        if (granted) {
            const std::string path = GetSavePath();
            if (FileUtils::ExistsFile(path))
                _loadGuid = FileUtils::ReadAllText(path).value_or("");
            Console::Info(FixedText("[deviceId] guidFile read: {}, path: {}"), _loadGuid, path);
        } else {
            Console::Info(FixedText("[deviceId] guidFile read no permission"));
        }
        // Only now: a look-up that failed on the way must not make the next one overlook the file, and overwrite it.
        _hasLoad = true;
        callback(_loadGuid);
    });
}

void DeviceId_android::SaveGuidWithPermission(const std::string& id) {
    QX_HOOK(DeviceId_android, SaveGuidWithPermission, id);
    // Set before the permission is resolved, unlike _hasLoad, so a refusal or failed write also
    // uses up this process's attempt. The next start tries again with the stored id.
    if (std::exchange(_hasSave, true))
        return;
    ResolvePermission([this, id](bool granted) {
        if (!granted)
            Console::Info(FixedText("[deviceId] guidFile save no permission"));
        else if (FileUtils::WriteAllText(GetSavePath(), id))
            Console::Info(FixedText("[deviceId] guidFile save: {}, path: {}"), id, GetSavePath());
    });
}

void DeviceId_android::ResolvePermission(const std::function<void(bool granted)>& callback) {
    QX_HOOK(DeviceId_android, ResolvePermission, callback);
    // A refusal is remembered like a grant, so the player is not asked again in this process.
    if (_hasResolvePermission)
        return callback(_granted);
    Permissions::Request(
        {Permissions::READ_EXTERNAL_STORAGE, Permissions::WRITE_EXTERNAL_STORAGE, Permissions::MANAGE_EXTERNAL_STORAGE},
        [this, callback](bool granted) {
            // Both fields are set before the callback, because that may come back here: after an
            // empty load, GetFromNative saves the new id from inside it and would otherwise
            // request the permission again.
            _hasResolvePermission = true;
            _granted = granted;
            callback(granted);
        });
}

const std::string& DeviceId_android::GetSavePath() {
    QX_HOOK(DeviceId_android, GetSavePath);
    // Java is asked once; later calls return the stored path.
    if (m_SavePath.empty())
        m_SavePath = AskTools("getExternalStoragePath") + "/.com.vemo.zizurorir.googleplay/guid.bin";
    return m_SavePath;
}

} // namespace qx
