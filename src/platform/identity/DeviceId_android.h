#pragma once

#include "platform/identity/DeviceId.h"

namespace qx {

/// Takes the id from the preferences, the id file, the MAC address or a new GUID, in that order. The file lies on the
/// external storage, where it outlasts a reinstall.
class DeviceId_android final : public DeviceId {
private:
    static constexpr const char* SAVE_MAC = "qx_deviceId_android_mac";
    static constexpr const char* SAVE_GUID = "qx_deviceId_android_guid";
    static constexpr const char* SAVE_LOAD_GUID = "qx_deviceId_android_load_guid";

    void GetFromNative(const Callback& callback) override;

    /// Empty when the device keeps its address to itself.
    static std::string GetMacAddress();
    std::string GenCustomGuid();

    /// The file is read at most once in a process and written at most once. Without a file the text is empty.
    void LoadGuidWithPermission(const Callback& callback);
    void SaveGuidWithPermission(const std::string& id);

    void ResolvePermission(const std::function<void(bool granted)>& callback);
    const std::string& GetSavePath();

    bool _hasResolvePermission = false, _granted = false;
    bool _hasLoad = false, _hasSave = false;
    std::string _loadGuid;
    std::string m_SavePath;
};

} // namespace qx
