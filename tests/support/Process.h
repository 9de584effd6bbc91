#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

namespace qx::test {

/// How long any wait of a test may last before it fails.
inline constexpr std::chrono::seconds PATIENCE{60};

/// A child process with its standard output and error gathered. It never outlives this object, or the test.
class Process {
public:
    struct Result {
        int status; ///< The exit status, or 128 and the signal that ended it.
        std::string output;
    };

    /// `environment` holds further "NAME=value" entries.
    explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
    Process(const Process&) = delete;
    ~Process();

    static Result Run(const std::vector<std::string>& command) { return Process(command).Wait(); }

    int Id() const { return m_Id; }

    /// Waits for the next whole line that holds `text`, and gives what follows it there. Throws, with all the output,
    /// when the process ends first or patience runs out.
    std::string WaitForLine(std::string_view text);

    /// Waits for the end; throws when patience runs out.
    Result Wait();

    /// Sends the signal, then waits for the end.
    Result Stop(int signal = SIGKILL);

    /// All that has been written so far.
    const std::string& Output();

private:
    /// False at the end of the output, and when nothing comes before the deadline.
    bool ReadMore(std::chrono::steady_clock::time_point deadline);

    std::string m_Name;
    int m_Id = 0;
    int m_Pipe = -1;
    std::string m_Output;
    std::size_t m_Searched = 0;
    std::optional<int> m_Status;
};

} // namespace qx::test
