#include "engine/assets/ZipWriter.h"

#include "engine/core/Error.h"
#include "engine/core/Unicode.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace qx {
namespace {

zip_uint16_t DosDate(const std::tm& time) {
    return static_cast<zip_uint16_t>(std::max(time.tm_year - 80, 0) << 9 | (time.tm_mon + 1) << 5 | time.tm_mday);
}

zip_uint16_t DosTime(const std::tm& time) {
    return static_cast<zip_uint16_t>(time.tm_hour << 11 | time.tm_min << 5 | time.tm_sec / 2);
}

/// The library writes nothing for an archive without entries; this is one, just its end record.
Bytes EmptyZip() {
    Bytes record{'P', 'K', 5, 6};
    record.resize(22);
    return record;
}

/// An entry's content, deflated here in one call and handed to the library as it is. The library's own deflate takes
/// zlib's largest memory level, which cost a large text entry a fifth more time for a tenth of a percent of its size.
struct Deflated {
    Bytes data;
    zip_uint64_t size = 0; ///< Bytes before compression.
    zip_uint32_t crc = 0;
    zip_uint64_t offset = 0; ///< How far the library has read.
    zip_error_t error{};
};

Deflated Deflate(ByteView content, int level) {
    Deflated deflated{.size = content.size(),
                      .crc = static_cast<zip_uint32_t>(crc32_z(0, content.data(), content.size()))};
    z_stream stream{};
    // Raw deflate, as a zip entry holds it, at zlib's usual memory level.
    if (deflateInit2(&stream, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw Error("cannot deflate a zip entry: {}", stream.msg ? stream.msg : "out of memory");
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, deflateEnd);

    // zlib counts in 32 bits, so both sides go in pieces of at most 1 GB. Text deflates to a tenth or less; the output
    // grows when it does not, without touching what it will not need.
    constexpr std::size_t PIECE = std::size_t{1} << 30;
    std::size_t read = 0, written = 0;
    deflated.data.resize(content.size() / 8 + 1024);
    for (int status = Z_OK; status != Z_STREAM_END;) {
        if (stream.avail_in == 0 && read < content.size()) {
            stream.next_in = const_cast<Bytef*>(content.data() + read);
            stream.avail_in = static_cast<uInt>(std::min(content.size() - read, PIECE));
            read += stream.avail_in;
        }
        if (written == deflated.data.size())
            deflated.data.resize(deflated.data.size() * 2);
        stream.next_out = deflated.data.data() + written;
        stream.avail_out = static_cast<uInt>(std::min(deflated.data.size() - written, PIECE));
        const uInt room = stream.avail_out;
        status = deflate(&stream, read == content.size() ? Z_FINISH : Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
            throw Error("cannot deflate a zip entry: {}", stream.msg ? stream.msg : "stream error");
        written += room - stream.avail_out;
    }
    deflated.data.resize(written);
    return deflated;
}

/// Hands the library a deflated entry, which it then writes as it is.
zip_int64_t ReadDeflated(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command) {
    Deflated& entry = *static_cast<Deflated*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        entry.offset = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t count = std::min<zip_uint64_t>(length, entry.data.size() - entry.offset);
        std::copy_n(entry.data.data() + entry.offset, count, static_cast<std::uint8_t*>(data));
        entry.offset += count;
        return static_cast<zip_int64_t>(count);
    }
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE: // The entry belongs to WriteZip.
        return 0;
    case ZIP_SOURCE_STAT: {
        zip_stat_t* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &entry.error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->valid |= ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
        stat->size = entry.size;
        stat->comp_size = entry.data.size();
        stat->comp_method = ZIP_CM_DEFLATE;
        stat->crc = entry.crc;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&entry.error, data, length);
    case ZIP_SOURCE_SUPPORTS:
        return ZIP_SOURCE_SUPPORTS_READABLE;
    default:
        zip_error_set(&entry.error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

/// Stored when `deflated` is null.
bool Add(zip_t* archive, const ZipEntry& entry, Deflated* deflated) {
    zip_source_t* source = deflated ? zip_source_function(archive, ReadDeflated, deflated)
                                    : zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        zip_source_free(source);
    return index >= 0 && (deflated || zip_set_file_compression(archive, index, ZIP_CM_STORE, 0) == 0) &&
           zip_file_set_dostime(archive, index, DosTime(entry.modified), DosDate(entry.modified), 0) == 0;
}

} // namespace

Bytes WriteZip(std::span<const ZipEntry> entries, int level) {
    if (entries.empty())
        return EmptyZip();

    std::vector<Deflated> deflated; // Before the archive, which reads them until it is closed or discarded.
    if (level > 0)
        for (const ZipEntry& entry : entries)
            deflated.push_back(Deflate(entry.content, level));

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    if (!archive)
        throw Error("cannot begin a zip file: out of memory");
    zip_source_keep(buffer.get()); // The archive took over the first reference.

    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!Unicode::IsValidUtf8(entries[i].name))
            throw Error("cannot add '{}' to a zip file: a name in a zip file is UTF-8 text, and this one is not",
                        entries[i].name);
        else if (!Add(archive.get(), entries[i], deflated.empty() ? nullptr : &deflated[i]))
            throw Error("cannot add '{}' to a zip file: {}", entries[i].name, zip_strerror(archive.get()));
    if (zip_close(archive.get()) != 0)
        throw Error("cannot write a zip file: {}", zip_strerror(archive.get()));
    static_cast<void>(archive.release());

    zip_stat_t written;
    if (zip_source_stat(buffer.get(), &written) != 0 || zip_source_open(buffer.get()) != 0)
        throw Error("cannot read back a zip file that was just written");
    Bytes content(static_cast<std::size_t>(written.size));
    zip_source_read(buffer.get(), content.data(), content.size());
    zip_source_close(buffer.get());
    return content;
}

} // namespace qx
