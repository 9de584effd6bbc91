/*
 * Takes the records from memory to disk and from disk to the endpoint, in two routines. DoSave
 * waits a period, packs what has gathered into an archive, writes it to the BI folder and starts
 * DoSend, which uploads the files there one by one and deletes those accepted. The folder is the
 * queue between them, so archives left by an earlier run are sent too. A flag for each routine,
 * set by StartOnce and cleared at the routine's end, keeps a second copy from starting.
 */
#include "analytics/bi/VEMOBI.h"
#include "engine/assets/ZipWriter.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Files.h"
#include "engine/core/FixedText.h"
#include "engine/core/Json.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/SceneObject.h"
#include "engine/script/HotFix.h"
#include "framework/FileUtils.h"
#include "startup/StartUp.h"

#include <algorithm>

namespace qx {
namespace {

constexpr int COMPRESSION_LEVEL = 3;

// Records "a" and "b" become "a\nb". There must be at least one message, since the last line break
// is removed unasked. The result points into `text`, which must stay unchanged while the view is
// in use.
ByteView JoinLines(const std::vector<VEMOBI::Message>& messages, std::string& text) {
    text.clear();
    for (const VEMOBI::Message& message : messages)
        text.append(message.memory) += '\n';
    text.pop_back();
    return AsBytes(text);
}

} // namespace

void VEMOBI::StartOnce(bool& isRunning, Routine (VEMOBI::*routine)()) {
    StartUp* host = StartUp::Instance.Get();
    // The exchange stands last, so the flag is set only when the host can really run the routine;
    // otherwise a later call may try again.
    if (host && host->GetSceneObject().IsActiveInHierarchy() && !std::exchange(isRunning, true))
        host->StartRoutine((this->*routine)());
}

Routine VEMOBI::DoSave() {
    QX_HOOK_ROUTINE(VEMOBI, DoSave, this);
    // Keeps the object alive while the routine is suspended.
    const auto self = SharedFrom(this);
    while (CheckSendZip() || !m_Unwritten.empty()) {
        // Waits before writing, so that all records of the period share one archive.
        co_await Seconds(SAVE_PERIOD);
        WriteArchives();
        // Tried in each round, and without effect while a sweep is still going on.
        if (!m_Url.empty())
            StartOnce(m_IsSending, &VEMOBI::DoSend);
        else if (!std::exchange(m_HasWarned, true))
            Console::Warning("[BI] qx_settings.json has no \"biHost\": the archives stay in '{}'", m_SaveDir);
    }
    // Nothing suspends between the failed loop test and this line, so no record can slip in
    // between: a later one finds the flag cleared and starts the routine anew.
    m_IsSaving = false;
}

void VEMOBI::WriteArchives() {
    QX_HOOK(VEMOBI, WriteArchives);
    try {
        // The new archive joins the end of the queue, behind those that an earlier round could not
        // write.
        if (std::optional<Bytes> archive = GetSendZip())
            m_Unwritten.push_back(std::move(*archive));
        // The temporary file lies outside the BI folder, since a sweep uploads everything in there.
        while (!m_Unwritten.empty()) {
            // Chosen anew for each archive, since the file just written has taken the previous
            // name.
            const std::string path = m_SaveDir + "/" + GetZipFileName();
            Files::Write(path, m_Unwritten.front(), Files::Flush::ToDisk, Application::DataFolder());
            // Reached only when the write succeeded. After an error the archive stays in front,
            // and DoSave goes on for another round because the queue is not empty.
            m_Unwritten.pop_front();
        }
    } catch (const Error& error) {
        Console::Error("[BI] {}", error.what());
    }
}

bool VEMOBI::CheckSendZip() const {
    QX_HOOK(VEMOBI, CheckSendZip);
    return std::ranges::any_of(m_SaveList, [](const LogFile& file) { return !file.messages.empty(); });
}

std::optional<Bytes> VEMOBI::GetSendZip() {
    QX_HOOK(VEMOBI, GetSendZip);
    if (!CheckSendZip())
        return std::nullopt;

    // One time for all entries of the archive.
    const std::tm now = Calendar(DeviceInfo::Now());
    // The entries hold views into each file's `_buffer`, so the buffers must not change until
    // WriteZip is done.
    std::vector<ZipEntry> entries;
    for (LogFile& file : m_SaveList)
        if (!file.messages.empty())
            entries.push_back({file.name, JoinLines(file.messages, file._buffer), now});
    // The records are released only after this, so if packing throws they still wait for the next
    // round.
    Bytes archive = WriteZip(entries, COMPRESSION_LEVEL);

    // In this order the next record finds a record's buffer on top, and its label the label's.
    for (LogFile& file : m_SaveList) {
        for (Message& message : file.messages) {
            DespawnMemory(message.code);
            DespawnMemory(message.memory);
        }
        file.messages.clear();
    }
    return archive;
}

std::string VEMOBI::GetZipFileName() const {
    QX_HOOK(VEMOBI, GetZipFileName);
    // A taken name moves the stamp on by a millisecond until one is free, so two archives of the
    // same moment do not overwrite each other.
    for (DeviceInfo::LocalTime moment = DeviceInfo::Now();; moment += std::chrono::milliseconds(1)) {
        std::string name = fmt::format("MBI001_{}_{}_{}.zip", appKey(), ZipTimeAt(moment), zipversion());
        if (!Files::Exists(m_SaveDir + "/" + name))
            return name;
    }
}

Routine VEMOBI::DoSend() {
    QX_HOOK_ROUTINE(VEMOBI, DoSend, this);
    const auto self = SharedFrom(this);
    while (FileUtils::ExistsDirectory(m_SaveDir)) {
        // A snapshot: archives written during the sweep are picked up in the next one, together
        // with those that were refused. An empty folder ends the routine, and DoSave starts it
        // again when needed.
        const std::vector<std::string> paths = FileUtils::GetFiles(m_SaveDir);
        if (paths.empty())
            break;
        for (const std::string& path : paths)
            co_await Upload(path);
        co_await Seconds(SEND_PAUSE);
    }
    m_IsSending = false;
}

// The path is taken by value, as the routine outlives the call that passed it.
Routine VEMOBI::Upload(std::string path) {
    QX_HOOK_ROUTINE(VEMOBI, Upload, this, path);
    // A path found here was accepted earlier but could not be deleted, so the upload is skipped
    // and just the deletion tried again. The set lives in memory, so after a restart such a file
    // is uploaded once more.
    if (!m_Undeleted.erase(path)) {
        std::optional<Bytes> content = FileUtils::ExistsFile(path) ? FileUtils::ReadAllBytes(path) : std::nullopt;
        // A file that is gone or cannot be read is passed over; if it is still there, the next
        // sweep tries it again.
        if (!content)
            co_return;
        // Drops the folder part. Without a slash, npos + 1 wraps to 0 and the whole path is the
        // name.
        const std::string name = path.substr(path.rfind('/') + 1);
        WebRequest::Form form;
        form.push_back({name, name, "application/octet-stream", std::move(*content)});
        const auto request = WebRequest::Post(m_Url, std::move(form));
        request->Send();
        co_await request;
        // A refused file stays in the folder, which is all that a retry needs.
        if (!IsAccepted(*request))
            co_return;
    }
    if (!FileUtils::DeleteFile(path))
        m_Undeleted.insert(path);
}

bool VEMOBI::IsAccepted(const WebRequest& request) {
    QX_HOOK_STATIC(VEMOBI, IsAccepted, request);
    const std::string body = request.Text();
    // Text that is no JSON becomes a null value, which the dictionary test below turns down before
    // "success" is looked up. A transport error is reported first, whatever the body holds.
    const Value reply = Json::TryParse(body).value_or(Value());
    if (request.ErrorText())
        Console::Error(FixedText("[BI] error: {}"), *request.ErrorText());
    else if (body.empty())
        Console::Error(FixedText("[BI] txt = null"));
    else if (!reply.IsDict())
        Console::Error(FixedText("[BI] json error: {}"), body);
    else if (reply["success"] != Value(true))
        Console::Error(FixedText("[BI] result error: {}"), body);
    else
        return true;
    return false;
}

} // namespace qx
