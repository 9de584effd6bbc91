/*
 * Runs a program with its output and errors in one pipe. ReadMore is the one place that reads it;
 * Output, WaitForLine and Wait call it in loops and add to the same text. Wait also reaps the
 * child and keeps its status, which tells Stop and the destructor whether there is still a process
 * to signal.
 */
#include "support/Process.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qx::test {
namespace {

using Clock = std::chrono::steady_clock;

// The pointers borrow from `texts`, which must outlive them.
void AppendPointers(std::vector<char*>& pointers, const std::vector<std::string>& texts) {
    for (const std::string& text : texts)
        pointers.push_back(const_cast<char*>(text.c_str()));
}

} // namespace

Process::Process(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : m_Name(command.at(0)) {
    // Both lists are ready before the fork, so the child need not allocate. Given variables stand
    // before the inherited ones, as getenv takes the first match.
    std::vector<char*> arguments, variables;
    AppendPointers(arguments, command);
    arguments.push_back(nullptr);
    AppendPointers(variables, environment);
    for (char** variable = environ; *variable; ++variable)
        variables.push_back(*variable);
    variables.push_back(nullptr);

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (m_Id = fork()) < 0)
        throw Error("cannot start {}", m_Name);
    if (m_Id == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvpe(arguments[0], arguments.data(), variables.data());
        // Reached only when exec fails. _exit keeps the child from flushing buffers copied from
        // the test.
        _exit(127);
    }
    // As long as the parent held a writing end, the pipe would never report its end.
    close(ends[1]);
    m_Pipe = ends[0];
    fcntl(m_Pipe, F_SETPIPE_SZ, 1 << 20); // So that a talkative child does not block while the test looks elsewhere.
}

Process::~Process() {
    if (!m_Status) {
        kill(m_Id, SIGKILL);
        waitpid(m_Id, nullptr, 0);
    }
    close(m_Pipe);
}

bool Process::ReadMore(Clock::time_point deadline) {
    // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning. The max below turns a passed
    // deadline into 0, as poll takes a negative time for no limit.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd readable{m_Pipe, POLLIN, 0};
    char buffer[65536];
    const bool isReady = poll(&readable, 1, static_cast<int>(std::max<long long>(left, 0))) > 0;
    const ssize_t count = isReady ? read(m_Pipe, buffer, sizeof buffer) : 0;
    m_Output.append(buffer, std::max<ssize_t>(count, 0));
    return count > 0;
}

const std::string& Process::Output() {
    while (ReadMore(Clock::now())) {
    }
    return m_Output;
}

std::string Process::WaitForLine(std::string_view text) {
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    do {
        const std::size_t found = m_Output.find(text, m_Searched);
        // A text not found gives npos, from which this search finds nothing either. With "port
        // 80\n" and the text "port ", the result is "80", and the next search starts behind the
        // newline.
        if (const std::size_t end = m_Output.find('\n', found); end != std::string::npos) {
            m_Searched = end + 1;
            return m_Output.substr(found + text.size(), end - found - text.size());
        }
    } while (Clock::now() < deadline && ReadMore(deadline));
    throw Error("{} did not write '{}'. It wrote:\n{}", m_Name, text, m_Output);
}

Process::Result Process::Wait() {
    const Clock::time_point deadline = Clock::now() + PATIENCE;
    while (Clock::now() < deadline && ReadMore(deadline)) {
    }
    if (Clock::now() >= deadline)
        throw Error("{} did not end. It wrote:\n{}", m_Name, m_Output);
    // The child is reaped once, and later calls give the kept status. After SIGKILL that is 128 +
    // 9 = 137.
    if (int status = 0; !m_Status && waitpid(m_Id, &status, 0) == m_Id)
        m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return {m_Status.value_or(-1), m_Output};
}

Process::Result Process::Stop(int signal) {
    if (!m_Status)
        kill(m_Id, signal);
    return Wait();
}

} // namespace qx::test
