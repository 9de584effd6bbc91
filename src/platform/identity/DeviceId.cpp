/*
 * Supplies the device id, looked up once and then kept in memory. The instance is the variant for
 * the running platform; the iOS and default ones keep a generated GUID in the preferences. Get
 * starts the look-up and queues requests that arrive before it ends.
 */
#include "platform/identity/DeviceId.h"

#include "engine/core/Application.h"
#include "engine/core/Guid.h"
#include "engine/core/Preferences.h"
#include "engine/script/HotFix.h"
#include "platform/identity/DeviceId_android.h"

namespace qx {

class DeviceId_ios final : public DeviceId {
    static constexpr const char* SAVE_GUID = "qx_deviceId_ios_guid";

    void GetFromNative(const Callback& callback) override {
        QX_HOOK(DeviceId_ios, GetFromNative, callback);
        if (Preferences::GetString(SAVE_GUID).empty()) {
            Preferences::SetString(SAVE_GUID, NewGuid());
            Preferences::Save();
        }
        callback(Preferences::GetString(SAVE_GUID));
    }
};

/// Desktops and the editor.
class DeviceId_default final : public DeviceId {
    static constexpr const char* SAVE_KEY = "qx_deviceId_default_pc";

    void GetFromNative(const Callback& callback) override {
        QX_HOOK(DeviceId_default, GetFromNative, callback);
        if (Preferences::GetString(SAVE_KEY).empty())
            Preferences::SetString(SAVE_KEY, "pc_" + NewGuid());
        callback(Preferences::GetString(SAVE_KEY));
    }
};

DeviceId& DeviceId::instance() {
    return _instance.Get([]() -> std::shared_ptr<DeviceId> {
        if (Application::Platform() == RuntimePlatform::Android)
            return std::make_shared<DeviceId_android>();
        if (Application::Platform() == RuntimePlatform::IPhonePlayer)
            return std::make_shared<DeviceId_ios>();
        return std::make_shared<DeviceId_default>();
    });
}

void DeviceId::Get(const Callback& callback) {
    QX_HOOK(DeviceId, Get, callback);
    // A null callback becomes an empty function, so the call still looks the id up and keeps it.
    const Callback answer = callback ? callback : [](const std::string&) {};
    if (!_deviceId.empty())
        return answer(_deviceId);
    // The lock succeeds only while a look-up still holds the signal; otherwise this request starts
    // one.
    if (const auto latecomers = m_Latecomers.lock()) {
        latecomers->Connect(answer);
        return;
    }

    const auto latecomers = std::make_shared<Latecomers>();
    m_Latecomers = latecomers;
    // The lambda's copy of the pointer keeps the signal alive. Once the callback is released, the
    // weak pointer expires.
    GetFromNative([this, answer, latecomers](const std::string& id) {
        // Set before anyone is answered, so a Get made from inside an answer returns at once.
        _deviceId = id;
        try {
            answer(id);
        } catch (...) {
            // An exception from the first requester must not cost the queued ones their answer;
            // they get the id, then it travels on.
            latecomers->Emit(id);
            throw;
        }
        latecomers->Emit(id);
    });
}

} // namespace qx
