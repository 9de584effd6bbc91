#include "engine/core/Files.h"

#include "engine/core/Error.h"
#include "engine/core/Immortal.h"
#include "engine/core/Strings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

namespace qx {
namespace {

namespace fs = std::filesystem;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags)
        : OpenFile(Adopt{}, path, open(Files::Checked(path).c_str(), flags | O_CLOEXEC, 0666)) {}
    /// Takes what open() gave, and fails when that is -1.
    struct Adopt {};
    OpenFile(Adopt, const std::string& path, int descriptor) : m_Path(path), m_Descriptor(descriptor) {
        if (m_Descriptor < 0)
            FailOnFile("open", path);
    }
    OpenFile(OpenFile&& other) noexcept
        : m_Path(std::move(other.m_Path)), m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
    ~OpenFile() {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
    }

    /// Waits for a lock that nobody else holds. False when whoever held it meanwhile has removed the file.
    bool Lock() {
        if (TEMP_FAILURE_RETRY(flock(m_Descriptor, LOCK_EX)) != 0)
            FailOnFile("lock", m_Path);
        return IsLinked();
    }

    /// Takes the lock unless another holds it; whether it did.
    bool TryLock() {
        if (flock(m_Descriptor, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK)
            FailOnFile("lock", m_Path);
        return false;
    }

    /// Whether a name still leads to the file.
    bool IsLinked() const {
        struct stat status {};
        return fstat(m_Descriptor, &status) == 0 && status.st_nlink > 0;
    }

    Files::Hold Keep() && { return Files::Hold(std::exchange(m_Descriptor, -1)); }

    /// 0 at the end.
    std::size_t ReadSome(std::span<std::uint8_t> buffer) {
        const ssize_t count = TEMP_FAILURE_RETRY(read(m_Descriptor, buffer.data(), buffer.size()));
        if (count < 0)
            FailOnFile("read", m_Path);
        return count;
    }

    Bytes ReadAll() {
        struct stat status {};
        if (fstat(m_Descriptor, &status) != 0)
            FailOnFile("read", m_Path);
        // One byte more than expected, so that the end shows without growing.
        Bytes content(static_cast<std::size_t>(status.st_size) + 1);
        std::size_t size = 0;
        while (const std::size_t count = ReadSome(std::span(content).subspan(size))) {
            size += count;
            if (size == content.size())
                content.resize(size * 2);
        }
        content.resize(size);
        return content;
    }

    void WriteAll(ByteView content) {
        while (!content.empty()) {
            const ssize_t count = write(m_Descriptor, content.data(), content.size());
            if (count < 0 && errno != EINTR)
                FailOnFile("write", m_Path);
            content = content.subspan(std::max<ssize_t>(count, 0));
        }
    }

    void FlushToDisk() {
        if (fsync(m_Descriptor) != 0)
            FailOnFile("flush", m_Path);
    }

private:
    std::string m_Path;
    int m_Descriptor;
};

/// The early flushes of temporary files, by path: how many are under way, and what a failed one met until the Commit
/// of its file reports it. Like the cleaned folders below, an Immortal: a thread that a static joins at exit may still
/// flush, write or commit.
class EarlyFlushes {
public:
    void Begin(const std::string& path) {
        const std::lock_guard lock(m_Mutex);
        ++m_Files[path].running;
    }

    void End(const std::string& path, int error) {
        {
            const std::lock_guard lock(m_Mutex);
            const auto state = m_Files.find(path);
            --state->second.running;
            if (!state->second.error)
                state->second.error = error;
            if (state->second.running == 0 && !state->second.error)
                m_Files.erase(state);
        }
        m_Ended.notify_all();
    }

    /// Waits for those under way, then gives the errno value of a failure, or 0, and forgets it.
    int Take(const std::string& path) {
        std::unique_lock lock(m_Mutex);
        m_Ended.wait(lock, [&] {
            const auto state = m_Files.find(path);
            return state == m_Files.end() || state->second.running == 0;
        });
        const auto taken = m_Files.extract(path);
        return taken ? taken.mapped().error : 0;
    }

private:
    struct State {
        int running = 0;
        int error = 0;
    };

    std::mutex m_Mutex;
    std::condition_variable m_Ended;
    std::map<std::string, State> m_Files;
};
Immortal<EarlyFlushes> s_EarlyFlushes;

const std::string WRITING = ".writing-";

/// A new temporary file of Write in `folder`, held while it is open. Its name holds the process number and a serial,
/// so that it seldom meets another's, and a cleaner tells it by the name alone.
OpenFile CreateTemporary(const fs::path& folder, std::string& path) {
    static std::atomic<unsigned> serial;
    for (;;) {
        const std::string name = folder / fmt::format("{}{}-{}", WRITING, getpid(), ++serial);
        const int descriptor = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor < 0 && errno == EEXIST) // A dead process of the same number left it.
            continue;
        // A cleaner that locked it between the open and the lock has removed it.
        if (OpenFile file(OpenFile::Adopt{}, name, descriptor); file.Lock())
            return path = name, std::move(file);
    }
}

/// The folders that this process has written into. Before the first write into each, the copies that dead writers
/// left there go: so every folder that is written is cleaned once a run, when it is first written, and a start pays
/// nothing for the folders that it only reads.
class CleanedFolders {
public:
    void CleanOnce(const std::string& folder) {
        {
            const std::lock_guard lock(m_Mutex);
            if (!m_Folders.insert(folder).second)
                return;
        }
        Files::RemoveLeftovers(folder.empty() ? "." : folder);
    }

private:
    std::mutex m_Mutex;
    std::set<std::string> m_Folders;
};
Immortal<CleanedFolders> s_CleanedFolders;

bool AreSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

void Replace(const std::string& temporaryPath, const std::string& path) {
    if (rename(temporaryPath.c_str(), Files::Checked(path).c_str()) != 0)
        FailOnFile("replace", path);
}

} // namespace

bool Files::IsTemporaryName(std::string_view name) {
    if (!name.starts_with(WRITING))
        return false;
    name.remove_prefix(WRITING.size());
    const std::size_t dash = name.find('-');
    return dash != std::string_view::npos && ParseInteger<unsigned>(name.substr(0, dash)) &&
           ParseInteger<unsigned>(name.substr(dash + 1));
}

const std::string& Files::Checked(const std::string& path) {
    if (path.find('\0') != std::string::npos)
        throw ArgumentError("the path '{}' goes on after a NUL character", path.c_str());
    return path;
}

bool Files::Exists(const std::string& path) {
    struct stat status {};
    return path.find('\0') == std::string::npos && stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

Bytes Files::Read(const std::string& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::optional<Bytes> Files::ReadIfExists(const std::string& path) {
    return Exists(path) ? std::optional(Read(path)) : std::nullopt;
}

void Files::ReadBlocks(const std::string& path, const std::function<void(ByteView)>& consume) {
    OpenFile file(path, O_RDONLY);
    Bytes block(std::size_t{64} << 10);
    while (const std::size_t count = file.ReadSome(block))
        consume(ByteView(block).first(count));
}

Files::Hold& Files::Hold::operator=(Hold other) noexcept {
    std::swap(m_Descriptor, other.m_Descriptor);
    return *this;
}

Files::Hold::~Hold() {
    if (m_Descriptor >= 0)
        close(m_Descriptor);
}

bool Files::Hold::IsAt(const std::string& path) const {
    struct stat held {};
    struct stat named {};
    return fstat(m_Descriptor, &held) == 0 && stat(Checked(path).c_str(), &named) == 0 && AreSameFile(held, named);
}

void Files::Hold::RemoveAt(const std::string& path) const {
    if (IsAt(path))
        unlink(path.c_str());
}

std::optional<Files::Hold> Files::HoldAlone(const std::string& path) {
    CreateParentFolder(path);
    for (;;) {
        OpenFile file(path, O_RDONLY | O_CREAT);
        if (!file.TryLock())
            return std::nullopt;
        if (file.IsLinked())
            return std::move(file).Keep();
        // Its last holder removed it between the open and the lock: make another.
    }
}

Files::Hold Files::Write(const std::string& path, ByteView content, Flush flush, const std::string& scratchFolder) {
    // Renaming would put a plain file in the place of a device, a pipe or a link.
    std::error_code missing;
    const fs::file_status target = fs::status(Checked(path), missing);
    if (fs::is_other(target)) {
        OpenFile(path, O_WRONLY).WriteAll(content);
        return {};
    }
    if (fs::is_regular_file(target) && fs::is_symlink(path, missing))
        return Write(fs::canonical(path), content, flush);

    CreateParentFolder(path);
    const std::string folder = scratchFolder.empty() ? fs::path(path).parent_path().string() : scratchFolder;
    s_CleanedFolders->CleanOnce(folder);
    std::string temporaryPath;
    try {
        // Open, and so held, until it has taken its place.
        OpenFile file = CreateTemporary(folder, temporaryPath);
        file.WriteAll(content);
        if (flush == Flush::ToDisk)
            file.FlushToDisk();
        Replace(temporaryPath, path);
        return std::move(file).Keep();
    } catch (const Error& error) {
        if (!temporaryPath.empty())
            unlink(temporaryPath.c_str());
        const std::string message = fmt::format("cannot write '{}': {}", path, error.what());
        if (dynamic_cast<const DiskFullError*>(&error))
            throw DiskFullError(message);
        throw Error(message);
    }
}

int Files::RemoveLeftovers(const std::string& folder) {
    std::error_code absent;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(Checked(folder), absent))
        if (IsTemporaryName(entry.path().filename().native()))
            removed += RemoveUnlessHeld(entry.path());
    return removed;
}

bool Files::RemoveUnlessHeld(const std::string& path) {
    // Neither a link nor a pipe, which would wait for a writer.
    const int descriptor = open(Checked(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const Hold candidate(descriptor);
    // Removed while locked, so that a writer that locks it next sees that it is gone.
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 && candidate.IsAt(path) && unlink(path.c_str()) == 0;
}

void Files::FlushEarly(const std::string& temporaryPath) {
    s_EarlyFlushes->Begin(Checked(temporaryPath));
    int error = 0;
    // A file removed meanwhile is nobody's concern any more.
    if (const int descriptor = open(temporaryPath.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        // The data and the length; the name is the Commit's.
        error = fdatasync(descriptor) == 0 ? 0 : errno;
        close(descriptor);
    }
    s_EarlyFlushes->End(temporaryPath, error);
}

void Files::Commit(const std::string& temporaryPath, const std::string& path) {
    s_CleanedFolders->CleanOnce(fs::path(Checked(path)).parent_path());
    OpenFile(temporaryPath, O_RDONLY).FlushToDisk();
    if (const int error = s_EarlyFlushes->Take(temporaryPath))
        FailOnFile("flush", temporaryPath, error);
    Replace(temporaryPath, path);
}

void Files::Append(const std::string& path, ByteView content) {
    OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).WriteAll(content);
}

void Files::CreateParentFolder(const std::string& path) {
    const fs::path folder = fs::path(Checked(path)).parent_path();
    std::error_code error;
    if (!folder.empty())
        fs::create_directories(folder, error);
    if (error)
        throw Error("cannot create the folder '{}': {}", folder.string(), error.message());
}

} // namespace qx
