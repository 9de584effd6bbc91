/*
 * Reads entries through libzip from a zip file on disk or from one stored inside another zip. A
 * constructor opens the archive or throws, and the reading methods then take the mutex, because a
 * libzip handle must not be used by two threads at once.
 */
#include "engine/assets/ZipReader.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <zip.h>

#include <algorithm>

namespace qx {
namespace {

/// The index's word on an entry's size is trusted only this far ahead of the bytes that really come.
constexpr zip_uint64_t READ_AHEAD = 16 << 20;

[[noreturn]] void ThrowCannotOpen(const std::string& path, zip_error_t& error) {
    // Copied before zip_error_fini, which frees the text.
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    throw Error("cannot open the archive '{}': {}", path, reason);
}

} // namespace

ZipReader::ZipReader(std::string path) : m_Path(std::move(path)), m_Zip(nullptr, zip_discard) {
    int code = 0;
    m_Zip.reset(zip_open(Files::Checked(m_Path).c_str(), ZIP_RDONLY, &code));
    if (m_Zip)
        return;
    zip_error_t error;
    // zip_open gives a bare code; this turns it into an error that can supply a message.
    zip_error_init_with_code(&error, code);
    ThrowCannotOpen(m_Path, error);
}

ZipReader::ZipReader(const std::string& outerPath, const std::string& entry)
    : m_Path(outerPath + "/" + entry), m_Outer(std::make_unique<ZipReader>(outerPath)), m_Zip(nullptr, zip_discard) {
    // The source reads through the outer archive, so m_Outer keeps that open for this reader's
    // use.
    zip_t* outer = m_Outer->m_Zip.get();
    zip_source_t* source = zip_source_zip(outer, outer, zip_name_locate(outer, entry.c_str(), 0), 0, 0, -1);
    zip_error_t error;
    zip_error_init(&error);
    m_Zip.reset(zip_open_from_source(source, ZIP_RDONLY, &error));
    if (m_Zip)
        return;
    // A successful open takes over the source; after a failed one it is still the caller's to
    // free.
    zip_source_free(source);
    ThrowCannotOpen(m_Path, error);
}

bool ZipReader::Contains(const std::string& name) const {
    const std::lock_guard lock(m_Mutex);
    return zip_name_locate(m_Zip.get(), name.c_str(), 0) >= 0;
}

std::vector<std::string> ZipReader::Names() const {
    const std::lock_guard lock(m_Mutex);
    std::vector<std::string> names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(m_Zip.get(), 0); ++i)
        names.emplace_back(zip_get_name(m_Zip.get(), i, 0));
    return names;
}

Bytes ZipReader::Read(const std::string& name) const {
    const std::lock_guard lock(m_Mutex);
    const auto failure = [&](const char* reason) {
        return Error("cannot read '{}' from '{}': {}", name, m_Path, reason);
    };

    zip_stat_t entry;
    // Declared after the lock, so that the entry is closed before the lock is released.
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(m_Zip.get(), name.c_str(), 0), zip_fclose);
    if (!file || zip_stat(m_Zip.get(), name.c_str(), 0, &entry) != 0)
        throw failure(zip_strerror(m_Zip.get()));

    // Reads one byte past the end, which is what makes the library check the CRC.
    Bytes content;
    // For an entry of 5 bytes the buffer grows to 6, the first read gives 5, and the second gives
    // 0 and ends the loop. Data longer than the index says also ends it, with a size above
    // entry.size that the check below refuses.
    for (zip_int64_t count = 1; count > 0 && content.size() <= entry.size;) {
        const std::size_t size = content.size();
        // The loop condition keeps size within entry.size, so the subtraction cannot wrap.
        content.resize(size + static_cast<std::size_t>(std::min(entry.size - size, READ_AHEAD)) + 1);
        count = zip_fread(file.get(), content.data() + size, content.size() - size);
        if (count < 0)
            throw failure(zip_file_strerror(file.get()));
        content.resize(size + static_cast<std::size_t>(count));
    }
    if (content.size() != entry.size)
        throw failure("its length is not the one in the index");
    return content;
}

} // namespace qx
