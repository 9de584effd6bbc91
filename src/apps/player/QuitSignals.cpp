#include "apps/player/QuitSignals.h"

#include "engine/core/Application.h"
#include "engine/script/LuaState.h"

#include <fmt/format.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

namespace qx {
namespace {

using namespace std::chrono_literals;

constexpr auto INTERRUPT_AFTER = 1s;
constexpr auto END_AFTER = 3s;
constexpr int INSTRUCTIONS = 1000; ///< Between two looks of the interrupting hook.
constexpr int INTERRUPT = SIGALRM; ///< Sent to the main thread, for the hook has to be set there.

std::atomic<int> s_Signal{0}; ///< The first one that came.
sem_t s_Received;
pthread_t s_MainThread;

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

void OnInterrupt(int) {
    if (LuaState::Exists())
        lua_sethook(LuaState::Main(), Interrupt, LUA_MASKCOUNT, INSTRUCTIONS);
}

void OnQuitSignal(int signal) {
    if (int none = 0; !s_Signal.compare_exchange_strong(none, signal)) {
        WriteLine(signal == SIGINT ? "qx-player: SIGINT again: the player ends at once\n"
                                   : "qx-player: SIGTERM again: the player ends at once\n");
        _exit(128 + signal);
    }
    Application::Quit();
    sem_post(&s_Received);
}

void Watch() {
    while (sem_wait(&s_Received) != 0) { // Only a signal interrupts the wait.
    }
    std::this_thread::sleep_for(INTERRUPT_AFTER);
    pthread_kill(s_MainThread, INTERRUPT);
    std::this_thread::sleep_for(END_AFTER - INTERRUPT_AFTER);
    const int signal = s_Signal;
    WriteLine(fmt::format("qx-player: the script did not come back within {} seconds of {}: the player ends without "
                          "saving\n",
                          END_AFTER.count(), NameOf(signal)));
    _exit(128 + signal);
}

void Catch(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

} // namespace

void QuitOnSignals() {
    s_MainThread = pthread_self();
    sem_init(&s_Received, 0, 0);
    std::thread(Watch).detach();
    Catch(SIGINT, OnQuitSignal);
    Catch(SIGTERM, OnQuitSignal);
    Catch(INTERRUPT, OnInterrupt);
    Catch(SIGPIPE, SIG_IGN);
}

} // namespace qx
