#include "apps/player/QuitSignals.h"

#include "engine/core/Application.h"
#include "engine/script/LuaState.h"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>

namespace qx {
namespace {

using namespace std::chrono_literals;

constexpr auto INTERRUPT_AFTER = 1s;
constexpr auto END_AFTER = 3s;
constexpr int INSTRUCTIONS = 1000; ///< Between two looks of the interrupting hook.
constexpr int TIMER_SIGNAL = SIGALRM;

std::atomic<int> s_Signal{0}; ///< The first one that came.
std::atomic<bool> s_Interrupted{false};
std::atomic<bool> s_LoopEnded{false};  ///< From then on only a second signal cuts the quit short.
timer_t s_Timer;                       ///< Signals the main thread, for the hook has to be set there.
std::array<std::string, 2> s_EndLines; ///< For SIGTERM and SIGINT, written before a signal can come.

const char* NameOf(int signal) {
    return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

/// Async-signal-safe, and past any lock that a stuck main thread may hold.
void WriteLine(std::string_view line) {
    [[maybe_unused]] const auto written = ::write(STDOUT_FILENO, line.data(), line.size());
}

void Interrupt(lua_State* L, lua_Debug*) {
    lua_sethook(L, nullptr, 0, 0); // Once: OnApplicationQuit and the rest of the quit run as usual.
    const int signal = s_Signal;
    Application::Quit(128 + signal);
    luaL_error(L, "the script did not come back within a second of %s, and was interrupted here", NameOf(signal));
}

/// Async-signal-safe.
void RingIn(std::chrono::seconds delay) {
    itimerspec when{};
    when.it_value.tv_sec = delay.count();
    timer_settime(s_Timer, 0, &when, nullptr);
}

/// The first ring interrupts the interpreter, the second ends the process.
void OnTimer(int) {
    if (s_LoopEnded)
        return; // A ring that was on its way when the loop ended.
    if (!s_Interrupted.exchange(true)) {
        if (LuaState::Exists())
            lua_sethook(LuaState::Main(), Interrupt, LUA_MASKCOUNT, INSTRUCTIONS);
        RingIn(END_AFTER - INTERRUPT_AFTER);
        return;
    }
    const int signal = s_Signal;
    WriteLine(s_EndLines[signal == SIGINT]);
    _exit(128 + signal);
}

void OnQuitSignal(int signal) {
    if (int none = 0; !s_Signal.compare_exchange_strong(none, signal)) {
        WriteLine(signal == SIGINT ? "qx-player: SIGINT again: the player ends at once\n"
                                   : "qx-player: SIGTERM again: the player ends at once\n");
        _exit(128 + signal);
    }
    Application::Quit();
    if (!s_LoopEnded)
        RingIn(INTERRUPT_AFTER);
}

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void LetTheQuitRunWhole() {
    s_LoopEnded = true;
    RingIn(0s); // Disarms.
    if (s_Interrupted && LuaState::Exists())
        lua_sethook(LuaState::Main(), nullptr, 0, 0); // Set, but the script came back before it struck.
}

void QuitOnSignals() {
    for (const int signal : {SIGTERM, SIGINT})
        s_EndLines[signal == SIGINT] = fmt::format(
            "qx-player: the script did not come back within {} seconds of {}: the player ends without saving\n",
            END_AFTER.count(), NameOf(signal));
    sigevent toMainThread{};
    toMainThread.sigev_notify = SIGEV_THREAD_ID;
    toMainThread.sigev_signo = TIMER_SIGNAL;
    toMainThread._sigev_un._tid = gettid(); // sigev_notify_thread_id, which this C library does not name yet
    timer_create(CLOCK_MONOTONIC, &toMainThread, &s_Timer);
    Catch(SIGINT, OnQuitSignal);
    Catch(SIGTERM, OnQuitSignal);
    Catch(TIMER_SIGNAL, OnTimer);
    Catch(SIGPIPE, SIG_IGN);
}

} // namespace qx
