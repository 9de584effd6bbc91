#pragma once

#include "engine/core/Bytes.h"

#include <functional>
#include <optional>
#include <utility>

namespace qx {

/// Whole files. A failure is an Error that names the file and the reason. Any thread.
class Files {
public:
    enum class Flush { No, ToDisk };

    /// A file that this process keeps open and locked while it works on it. The system lets go of the lock when the
    /// process ends, however it ends, and only then: so a live writer's file is told from a dead one's by the file
    /// itself, not by a process number that another program may own by now, or that names another in another PID
    /// namespace.
    class Hold {
    public:
        Hold() = default;
        explicit Hold(int descriptor) : m_Descriptor(descriptor) {}
        Hold(Hold&& other) noexcept : m_Descriptor(std::exchange(other.m_Descriptor, -1)) {}
        Hold& operator=(Hold other) noexcept;
        ~Hold();

        /// Whether `path` names the held file now.
        bool IsAt(const std::string& path) const;

        /// Removes the file at `path` when that is the held one, while it is still held.
        void RemoveAt(const std::string& path) const;

    private:
        int m_Descriptor = -1;
    };

    /// Holds the file at `path`, made with its folder when missing, unless a running process holds it already: then
    /// nothing. A lock that lasts while the Hold does, or until the process dies. Whoever removes the file removes it
    /// while still holding it (Hold::RemoveAt), so that the next holder makes a new one and never shares it.
    static std::optional<Hold> HoldAlone(const std::string& path);

    /// Whether a file, not a folder, is there.
    static bool Exists(const std::string& path);

    static Bytes Read(const std::string& path);
    static std::optional<Bytes> ReadIfExists(const std::string& path);

    /// In constant memory, for a file of any size.
    static void ReadBlocks(const std::string& path, const std::function<void(ByteView)>& consume);

    /// Replaces the file in one step, so that it is wholly old or wholly new whenever the process dies; with
    /// Flush::ToDisk also when the power fails. Makes the folder when it is missing. The temporary file is made in
    /// `scratchFolder` (same file system), by default beside the file. The file comes back held, so that the caller
    /// may keep it from RemoveUnlessHeld for as long as it needs; most let the Hold go at once.
    static Hold Write(const std::string& path, ByteView content, Flush flush = Flush::ToDisk,
                      const std::string& scratchFolder = {});

    /// Removes the temporary files that a Write into `folder` (or with it as the scratch folder) left behind when its
    /// process ended before the file took its place, and gives their number. Those of processes still running stay.
    /// Best effort: a folder that is not there has none, and one that cannot be removed is left alone. Write and Commit
    /// call it themselves before their first write into a folder in a run.
    static int RemoveLeftovers(const std::string& folder);

    /// Whether `name` is that of a temporary file of Write, whether its writer still runs or not.
    static bool IsTemporaryName(std::string_view name);

    /// Removes the file unless a running process holds it (see Hold); whether it went. Best effort, as above.
    static bool RemoveUnlessHeld(const std::string& path);

    /// Flushes to disk what the temporary file holds so far, so that its Commit waits only for the rest. The system
    /// reports a write error to one flush alone, so a failure is not thrown but kept for the next Commit of the file.
    static void FlushEarly(const std::string& temporaryPath);

    /// Flushes a finished temporary file to disk and renames it over `path`. On a failure, an early flush's too, both
    /// stay as they were.
    static void Commit(const std::string& temporaryPath, const std::string& path);

    /// Creates the file, but not its folder.
    static void Append(const std::string& path, ByteView content);

    static void CreateParentFolder(const std::string& path);

    /// Throws for a path that holds a NUL, which the system would silently cut short.
    static const std::string& Checked(const std::string& path);
};

} // namespace qx
