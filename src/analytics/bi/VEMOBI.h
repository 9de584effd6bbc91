#pragma once

#include "analytics/AnalyticsBackEnd.h"
#include "engine/core/Bytes.h"
#include "engine/device/DeviceInfo.h"
#include "engine/scene/Routine.h"

#include <deque>
#include <set>

namespace qx {

class WebRequest;

/// The maker's BI reporter. The start, events and purchases become one-line records; those of ten seconds become a zip
/// archive in the BI folder; and each archive is uploaded until the endpoint accepts it, in this process or a later
/// one.
class VEMOBI final : public AnalyticsBackEnd {
public:
    /// A saved record.
    struct Message {
        std::string fileName;
        std::string memory; ///< The fields, joined by _split.
        std::string code;   ///< Its label.

        std::string ToString() const;
    };

    static VEMOBI& instance();

    VEMOBI();

    // The records, in VEMOBI.cpp. They wait until there is a device id.
    void InitPre() override;
    void SetUserId(const std::string& userId) override;
    void SetDeviceId(const std::string& deviceId) override;
    void Event(const std::string& eventName) override;
    void Event(const std::string& eventName, const EventData& data) override;
    void EventPurchase(float amount, const std::string& currency, const EventData& param) override;
    void EventSDKStart();

    // What the records and the archives' names say, in VEMOBIFields.cpp.
    static const std::string& time();
    static const std::string& appKey();
    static std::string gameChannel();
    static const std::string& gameVersion();
    static const std::string& system();
    static const std::string& device();
    static const std::string& resolution();
    static std::string network();
    static std::string code_sdkstart();
    static std::string version();
    static std::string ip();
    static const std::string& timezone();
    static const std::string& memorytotal();
    static std::string ziptime();
    static std::string zipversion();

    // Batching and upload, in VEMOBIUpload.cpp.
    bool CheckSendZip() const;

    /// The archive of all waiting records, which then wait no more; null when there are none.
    std::optional<Bytes> GetSendZip();

    /// A name that no file of the BI folder has.
    std::string GetZipFileName() const;

private:
    static constexpr char _split = '\x01';
    static constexpr float SAVE_PERIOD = 10; ///< Game seconds.
    static constexpr float SEND_PAUSE = 60;  ///< Game seconds between two sweeps of the folder.

    /// A game event, or with an amount a purchase, that came before the device id.
    struct EarlyEvent {
        std::string name;
        std::optional<float> amount;
    };

    struct LogFile {
        std::string name;
        std::vector<Message> messages;
        std::string _buffer; ///< Where they are joined for the archive; kept for its capacity.
    };

    /// A record buffer with the fields that all kinds share.
    std::string NewRecord();
    /// Add each field before reading the next: the text that a hot fix gives lasts only until another gives one.
    static void AddField(std::string& stream, std::string_view text);
    static void Write(std::string& stream, std::string_view text);
    void Save(std::string_view fileName, std::string& memory, std::string_view code); ///< Takes the buffer.
    std::string SpawnMemory();
    void DespawnMemory(std::string& memory); ///< Takes the buffer.

    static std::tm Calendar(DeviceInfo::LocalTime moment);
    static std::string ZipTimeAt(DeviceInfo::LocalTime moment);

    /// Sets the flag and starts the routine on the start-up component, unless the flag is set or that component gone.
    void StartOnce(bool& isRunning, Routine (VEMOBI::*routine)());
    Routine DoSave();
    void WriteArchives();
    Routine DoSend();
    Routine Upload(std::string path);
    static bool IsAccepted(const WebRequest& request);

    static inline std::optional<std::string> s_DeviceId;

    std::string m_UserId;
    bool m_EventSDKStart = false;
    std::vector<EarlyEvent> m_EventList;
    std::vector<std::string> m_UnusedMemory;
    std::vector<LogFile> m_SaveList; ///< In the order of each file's first record.

    std::string m_SaveDir;
    std::string m_Url; ///< Empty when the build has no BI host.
    bool m_IsSaving = false, m_IsSending = false, m_HasWarned = false;
    std::deque<Bytes> m_Unwritten;     ///< Archives that the disk refused, oldest first.
    std::set<std::string> m_Undeleted; ///< Accepted files that could not be deleted.

    static inline Sole<VEMOBI> s_Instance;
};

} // namespace qx
