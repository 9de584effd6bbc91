#include "engine/core/Console.h"

#include "engine/core/Error.h"
#include "engine/core/Immortal.h"
#include "engine/core/Type.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <set>

namespace qx {
namespace {

std::mutex s_Mutex;
Immortal<Console::Listener> s_Listener;
std::atomic<int> s_EscapedCount;
Immortal<std::set<std::string, std::less<>>> s_WrittenSettingErrors; ///< Under s_Mutex.

} // namespace

void Console::Write(Level level, std::string_view line) {
    const std::string text = fmt::format("{}{}\n", Prefix(level), line);
    const std::lock_guard lock(s_Mutex);
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
    if (*s_Listener)
        (*s_Listener)(level, line);
}

void Console::Exception(const std::exception& error) {
    if (IsNews(error))
        Error("{}: {}", FullName(typeid(error)), error.what());
}

bool Console::IsNews(const std::exception& error) {
    if (dynamic_cast<const SettingError*>(&error) == nullptr)
        return true;
    const std::lock_guard lock(s_Mutex);
    return s_WrittenSettingErrors->emplace(error.what()).second;
}

void Console::Escaped(std::string_view message) {
    ++s_EscapedCount;
    Write(Level::Error, message);
}

int Console::EscapedCount() {
    return s_EscapedCount;
}

void Console::Listen(Listener listener) {
    const std::lock_guard lock(s_Mutex);
    *s_Listener = std::move(listener);
}

} // namespace qx
