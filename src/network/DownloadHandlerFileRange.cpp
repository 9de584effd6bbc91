/*
 * Resumes a partly downloaded file over HTTP. The constructor measures the file and asks for the
 * rest, Begin checks that the reply fits that request, ReceiveData opens the file at the first
 * data and writes each piece, and Clean closes it. Receive buffers come from a pool shared by all
 * handlers, and a second shared set records which of them a handler is using.
 */
#include "network/DownloadHandlerFileRange.h"

#include "engine/core/Console.h"
#include "engine/core/FixedText.h"
#include "engine/core/Strings.h"
#include "engine/script/HotFix.h"
#include "engine/script/Registry.h"

#include <algorithm>

namespace qx {
namespace {

constexpr int PARTIAL_CONTENT = 206;
constexpr int LARGEST_FILE = std::numeric_limits<int>::max();

/// Where "bytes 1000-4999/5000" begins.
std::optional<int> FirstByteOf(std::string_view contentRange) {
    constexpr std::string_view UNIT = "bytes ";
    if (!ToLower(contentRange).starts_with(UNIT))
        return std::nullopt;
    // From "bytes 1000-4999/5000" this leaves "1000-4999/5000"; the text before the first '-' then
    // gives 1000.
    contentRange.remove_prefix(UNIT.size());
    return ParseInteger<int>(Trim(contentRange.substr(0, contentRange.find('-'))));
}

} // namespace

std::shared_ptr<DownloadHandlerFileRange> DownloadHandlerFileRange::Create(const std::string& path, int totalFileSize,
                                                                           WebRequest& request) {
    QX_HOOK_STATIC(DownloadHandlerFileRange, Create, path, totalFileSize, request);
    return std::make_shared<DownloadHandlerFileRange>(path, totalFileSize, request, GetBuffer());
}

DownloadHandlerFileRange::DownloadHandlerFileRange(std::string filePath, int totalSize, WebRequest& request,
                                                   const Buffer& receiveBuffer)
    : DownloadHandlerBuffered(receiveBuffer), path(std::move(filePath)), totalFileSize(totalSize) {
    const std::int64_t length = OutputFile::LengthOf(path);
    // The sizes are kept as int, so the length is checked before it is narrowed.
    if (length > LARGEST_FILE)
        throw Error("cannot resume '{}': it is 2 GiB or longer", path);
    curFileSize = startFileSize = static_cast<int>(length);
    // Offsets count from 0: a file of 1000 bytes holds 0 to 999 and asks for "bytes=1000-".
    request.SetRequestHeader("Range", fmt::format("bytes={}-", startFileSize));
    // Comes last because a constructor that throws runs no destructor, and the pointer would stay
    // in the set.
    s_BuffersInUse->insert(buffer.get());
}

// Covers a handler dropped without Clean: its buffer leaves the set but does not return to the
// pool. After Clean the pointer is null and nothing is erased.
DownloadHandlerFileRange::~DownloadHandlerFileRange() {
    s_BuffersInUse->erase(buffer.get());
}

void DownloadHandlerFileRange::Begin(const WebRequest& request) {
    QX_HOOK(DownloadHandlerFileRange, Begin, request);
    // Only noted here; OpenFile acts on it when data arrives, so a reply without a body leaves the
    // old file as it was.
    m_StartsAgain = request.ResponseCode() == 200;
    const std::string range = request.ResponseHeader("Content-Range").value_or("");
    // A missing or unreadable range gives nullopt, which equals no offset. With 1000 bytes on
    // disk, a 206 for "bytes 0-4999/5000" is refused, as appending it would repeat the start.
    if (!m_StartsAgain && (request.ResponseCode() != PARTIAL_CONTENT || FirstByteOf(range) != startFileSize))
        throw Error("asked for the bytes from {} on, but got status {} with the range '{}'", startFileSize,
                    request.ResponseCode(), range);
}

bool DownloadHandlerFileRange::ReceiveData(const Buffer& data, int dataLength) {
    QX_HOOK(DownloadHandlerFileRange, ReceiveData, data, dataLength);
    try {
        if (!fileStream)
            OpenFile();
        // Subtracting avoids overflow: at 2147483000 bytes, another 1000 exceeds the limit of
        // 2147482647 and is refused, while the sum would not fit an int.
        if (curFileSize > LARGEST_FILE - dataLength)
            throw Error("'{}' would reach 2 GiB", path);
        fileStream->Write(ByteView(data->data).first(dataLength));
        // Counted after the write, so a piece whose write threw is not included. HttpTask reads
        // this as its progress.
        curFileSize += dataLength;
        return true;
    } catch (const Error& error) {
        Console::Error(FixedText("[DownloadHandlerFileRange] ReceiveData error. {}"), error.what());
        m_Refusal = std::current_exception();
        return false;
    }
}

void DownloadHandlerFileRange::OpenFile() {
    QX_HOOK(DownloadHandlerFileRange, OpenFile);
    // A whole reply counts from 0 and replaces the file. Otherwise the length is measured again,
    // since the offset was fixed when the request was made.
    if (m_StartsAgain)
        curFileSize = startFileSize = 0;
    else if (OutputFile::LengthOf(path) != startFileSize)
        throw Error("'{}' has changed since the rest of it was asked for", path);
    fileStream =
        std::make_shared<OutputFile>(path, m_StartsAgain ? OutputFile::Mode::Replace : OutputFile::Mode::Append);
}

void DownloadHandlerFileRange::CompleteContent() {
    QX_HOOK_OVERRIDE(DownloadHandlerFileRange, DownloadHandler, CompleteContent);
    Clean();
}

void DownloadHandlerFileRange::Clean() {
    QX_HOOK(DownloadHandlerFileRange, Clean);
    if (const Buffer released = std::exchange(buffer, nullptr)) {
        // Must precede ReleaseBuffer, which ignores a buffer still in the set.
        s_BuffersInUse->erase(released.get());
        ReleaseBuffer(released);
    }
    try {
        if (fileStream)
            fileStream->Close();
        fileStream = nullptr;
    } catch (const Error& error) {
        Console::Error(FixedText("[DownloadHandlerFileRange] fileStream close error. {}"), error.what());
    }
}

DownloadHandlerFileRange::Buffer DownloadHandlerFileRange::GetBuffer() {
    QX_HOOK_STATIC(DownloadHandlerFileRange, GetBuffer);
    // The pool comes into being at the first call; until then ReleaseBuffer keeps nothing.
    std::deque<Buffer>& pool = *_buffers ? **_buffers : _buffers->emplace();
    if (pool.empty())
        return std::make_shared<ByteArray>(Bytes(bufferLength));
    Buffer head = std::move(pool.front());
    pool.pop_front();
    return head;
}

void DownloadHandlerFileRange::ReleaseBuffer(const Buffer& buf) {
    QX_HOOK_STATIC(DownloadHandlerFileRange, ReleaseBuffer, buf);
    auto& pool = *_buffers;
    // Pooling a buffer twice, or while in use, would let two handlers receive into the same
    // memory.
    if (pool && buf && std::ssize(buf->data) == bufferLength && !s_BuffersInUse->contains(buf.get()) &&
        std::ranges::find(*pool, buf) == pool->end())
        pool->push_back(buf);
}

// Drops the idle buffers only; those in use can still come back, because the pool itself remains.
void DownloadHandlerFileRange::ReleaseAllBuffer() {
    QX_HOOK_STATIC(DownloadHandlerFileRange, ReleaseAllBuffer);
    if (auto& pool = *_buffers)
        pool->clear();
}

QX_CLASS(DownloadHandlerFileRange, "qx.DownloadHandlerFileRange", DownloadHandler) {
    using Handler = DownloadHandlerFileRange;
    c.Static<&Handler::Create>("Create");
    c.Static<&Handler::GetBuffer>("GetBuffer");
    c.Static<&Handler::ReleaseBuffer>("ReleaseBuffer");
    c.Static<&Handler::ReleaseAllBuffer>("ReleaseAllBuffer");
    c.Method<&Handler::Clean>("Clean");
    c.Field<&Handler::path>("path");
    c.Field<&Handler::startFileSize>("startFileSize");
    c.Field<&Handler::totalFileSize>("totalFileSize");
    c.Field<&Handler::curFileSize>("curFileSize");
    c.ReadOnlyField<&Handler::fileStream>("fileStream");
    c.ReadOnlyField<&Handler::buffer>("buffer");
    c.ReadOnlyField<&Handler::bufferLength>("bufferLength");
    // Scripts get a list built from the pool, or nothing before the first GetBuffer; changing the
    // list does not change the pool.
    c.Property("_buffers", [] {
        const auto& pool = *Handler::_buffers;
        return pool ? std::optional(std::vector(pool->begin(), pool->end())) : std::nullopt;
    });
}

} // namespace qx
