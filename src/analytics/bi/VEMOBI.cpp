/*
 * Turns the start, events and purchases into one-line text records, grouped by log file. Records
 * need a device id: until SetDeviceId brings one, the start is remembered as a flag and the rest
 * in a list, and SetDeviceId then plays both back, the start first. After that each report takes a
 * buffer from the pool, writes the shared fields and its own in a fixed order, and hands it to
 * Save, which queues it and starts the saving routine.
 */
#include "analytics/bi/VEMOBI.h"

#include "analytics/EventValues.h"
#include "engine/core/Application.h"
#include "engine/core/CompositeFormat.h"
#include "engine/core/Files.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Unicode.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {

std::string VEMOBI::Message::ToString() const {
    // The middle part is the record's length in bytes: a 120-byte "login" event reads
    // "gameevent.log - 120 - login".
    return Compose("{0} - {1} - {2}", fileName, memory.size(), code);
}

// The static makes the connection on the first call only, however often the instance is asked for.
VEMOBI& VEMOBI::instance() {
    // Later than the start-up component's quit event, so that what the scripts report at quit is in the last archive.
    [[maybe_unused]] static const auto atQuit =
        FrameStages::s_Shutdown.Connect([] { Single<VEMOBI>().WriteArchives(); });
    return Single<VEMOBI>();
}

VEMOBI::VEMOBI() : m_SaveDir(Application::DataFolder() + "/qx_bi") {
    Files::RemoveLeftovers(Application::DataFolder()); // The archives' scratch folder, after a kill mid-write.
    // Without a host `m_Url` stays empty; DoSave then still writes archives but starts no upload.
    if (const std::string host = Application::SettingText("biHost"); !host.empty())
        m_Url = fmt::format("https://{}/SDKServer", host);
}

void VEMOBI::InitPre() {
    QX_HOOK(VEMOBI, InitPre);
    EventSDKStart();
}

void VEMOBI::SetUserId(const std::string& userId) {
    QX_HOOK(VEMOBI, SetUserId, userId);
    m_UserId = userId;
}

void VEMOBI::SetDeviceId(const std::string& deviceId) {
    QX_HOOK(VEMOBI, SetDeviceId, deviceId);
    // Must be set before the replay below, whose calls test it and would otherwise put everything
    // off again.
    s_DeviceId = deviceId;
    // Clearing the flag keeps a second device id from sending a second start record.
    if (std::exchange(m_EventSDKStart, false))
        EventSDKStart();
    // The member is emptied first, so the loop walks a detached list that nothing called from it
    // can change. The records carry the time of the replay, since NewRecord reads the clock.
    for (const EarlyEvent& event : std::exchange(m_EventList, {})) {
        // Tests whether there is an amount, not its value, so a purchase of 0 is still a purchase.
        // The empty currency loses nothing, as purchase records do not contain one.
        if (event.amount)
            EventPurchase(*event.amount, "", std::nullopt);
        else
            Event(event.name);
    }
}

void VEMOBI::EventSDKStart() {
    QX_HOOK(VEMOBI, EventSDKStart);
    if (!s_DeviceId) {
        m_EventSDKStart = true;
        return;
    }
    std::string memory = NewRecord();
    AddField(memory, code_sdkstart());
    AddField(memory, version());
    AddField(memory, ip());
    AddField(memory, timezone());
    AddField(memory, memorytotal());
    Save("sdkstart.log", memory, "sdkstart");
}

void VEMOBI::Event(const std::string& eventName) {
    QX_HOOK(VEMOBI, Event, eventName);
    if (!s_DeviceId)
        return m_EventList.push_back({.name = eventName});
    std::string memory = NewRecord();
    AddField(memory, eventName);
    AddField(memory, version());
    AddField(memory, ip());
    AddField(memory, timezone());
    // Can be left out because it is the last field: the record has 15 fields without a user and 16
    // with one, and no other field moves.
    if (!m_UserId.empty())
        AddField(memory, m_UserId);
    Save("gameevent.log", memory, eventName);
}

void VEMOBI::Event(const std::string& eventName, const EventData& data) {
    QX_HOOK(VEMOBI, Event, eventName, data);
    // The record has no place for the values; just the name is kept.
    Event(eventName);
}

void VEMOBI::EventPurchase(float amount, const std::string& currency, const EventData& param) {
    QX_HOOK(VEMOBI, EventPurchase, amount, currency, param);
    if (!s_DeviceId)
        return m_EventList.push_back({.amount = amount});
    std::string memory = NewRecord();
    AddField(memory, "1004");
    AddField(memory, version());
    AddField(memory, ip());
    AddField(memory, "1");
    AddField(memory, ToCultureText(amount));
    // Written even when empty, unlike in Event: the time zone follows it and would slip into its
    // place. A purchase thus has 18 fields in any case.
    AddField(memory, m_UserId);
    AddField(memory, timezone());
    Save("rechargebut.log", memory, "rechargebut");
}

std::string VEMOBI::NewRecord() {
    constexpr std::string_view UUID = "-1";
    std::string memory = SpawnMemory();
    // The first field is written without AddField, which would put a separator in front of it.
    // Eleven shared fields come from here, and each kind of record appends its own after them.
    Write(memory, time());
    AddField(memory, appKey());
    AddField(memory, *s_DeviceId);
    AddField(memory, gameChannel());
    AddField(memory, gameVersion());
    AddField(memory, UUID);
    AddField(memory, system());
    AddField(memory, device());
    AddField(memory, resolution());
    AddField(memory, network());
    AddField(memory, "0");
    return memory;
}

void VEMOBI::AddField(std::string& stream, std::string_view text) {
    stream += _split;
    Write(stream, text);
}

void VEMOBI::Write(std::string& stream, std::string_view text) {
    QX_HOOK_STATIC(VEMOBI, Write, stream, text);
    // Taken before the append, so that the replacement below touches this field alone and spares
    // the separators already in the record. A field "a\nb" ends up as "a b".
    const auto start = std::ssize(stream);
    if (Unicode::IsValidUtf8(text))
        stream += text;
    else
        stream += Unicode::DecodeUtf8(AsBytes(text));
    // The format knows no escapes, so a separator inside a field would shift the record or forge another.
    std::replace_if(
        stream.begin() + start, stream.end(), [](char c) { return c == _split || c == '\r' || c == '\n'; }, ' ');
}

void VEMOBI::Save(std::string_view fileName, std::string& memory, std::string_view code) {
    QX_HOOK(VEMOBI, Save, fileName, memory, code);
    std::string label = SpawnMemory(); // From the pool too, so that a long event name allocates nothing either.
    label = code;
    // An entry stays in the list after its records are archived, so a name is added once and keeps
    // its place and its join buffer.
    auto file = std::ranges::find(m_SaveList, fileName, &LogFile::name);
    if (file == m_SaveList.end())
        file = m_SaveList.insert(file, {std::string(fileName)});
    file->messages.push_back({file->name, std::move(memory), std::move(label)});
    // Does nothing while the routine runs. If it cannot start now, the record stays queued, and
    // the next Save tries again.
    StartOnce(m_IsSaving, &VEMOBI::DoSave);
}

std::string VEMOBI::SpawnMemory() {
    QX_HOOK(VEMOBI, SpawnMemory);
    if (m_UnusedMemory.empty())
        return {};
    // Last in, first out: the buffer given back most recently is used first.
    std::string memory = std::move(m_UnusedMemory.back());
    m_UnusedMemory.pop_back();
    memory.clear(); // Here, where it is about to be touched anyway: for a whole batch at once it costs cache misses.
    return memory;
}

void VEMOBI::DespawnMemory(std::string& memory) {
    // No hook: a script that reported an event from here would change the lists that are being emptied.
    m_UnusedMemory.push_back(std::move(memory));
}

QX_CLASS(VEMOBI, "qx.VEMOBI", AnalyticsBackEnd) {
    c.Property<&VEMOBI::instance>("instance");
    c.Method<&VEMOBI::EventSDKStart>("EventSDKStart");
    c.Property<&VEMOBI::time>("time");
    c.Property<&VEMOBI::appKey>("appKey");
    c.Property<&VEMOBI::gameChannel>("gameChannel");
    c.Property<&VEMOBI::gameVersion>("gameVersion");
    c.Property<&VEMOBI::system>("system");
    c.Property<&VEMOBI::device>("device");
    c.Property<&VEMOBI::resolution>("resolution");
    c.Property<&VEMOBI::network>("network");
    c.Property<&VEMOBI::code_sdkstart>("code_sdkstart");
    c.Property<&VEMOBI::version>("version");
    c.Property<&VEMOBI::ip>("ip");
    c.Property<&VEMOBI::timezone>("timezone");
    c.Property<&VEMOBI::memorytotal>("memorytotal");
    c.Property<&VEMOBI::ziptime>("ziptime");
    c.Property<&VEMOBI::zipversion>("zipversion");
}

} // namespace qx
