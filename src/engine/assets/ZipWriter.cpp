#include "engine/assets/ZipWriter.h"

#include "engine/core/Error.h"

#include <zip.h>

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

bool Add(zip_t* archive, const ZipEntry& entry, int level) {
    zip_source_t* source = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0)
        zip_source_free(source);
    return index >= 0 &&
           zip_set_file_compression(archive, index, level > 0 ? ZIP_CM_DEFLATE : ZIP_CM_STORE, level) == 0 &&
           zip_file_set_dostime(archive, index, DosTime(entry.modified), DosDate(entry.modified), 0) == 0;
}

} // namespace

Bytes WriteZip(std::span<const ZipEntry> entries, int level) {
    if (entries.empty())
        return EmptyZip();

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    if (!archive)
        throw Error("cannot begin a zip file: out of memory");
    zip_source_keep(buffer.get()); // The archive took over the first reference.

    for (const ZipEntry& entry : entries)
        if (!Add(archive.get(), entry, level))
            throw Error("cannot add '{}' to a zip file: {}", entry.name, zip_strerror(archive.get()));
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
