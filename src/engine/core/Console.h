#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace qx {

/// The engine's console: standard output, flushed line by line. Any thread may write.
class Console {
public:
    enum class Level { Info, Warning, Error };
    using Listener = std::function<void(Level, std::string_view)>;

    static const char* Prefix(Level level) {
        return level == Level::Error ? "[Error] " : level == Level::Warning ? "[Warning] " : "";
    }

    static void Write(Level level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Writes an error that its catcher has dealt with: its kind and its message. A SettingError only the first time:
    /// each later try would repeat it, since nothing changes the settings but a script.
    static void Exception(const std::exception& error);

    /// Writes what failed, then why: the text of `what`, ": " and the error's message. A SettingError, as above, only
    /// the first time.
    template <class... Args>
    static void Failure(const std::exception& error, fmt::format_string<const Args&...> what, const Args&... args) {
        if (IsNews(error))
            Write(Level::Error,
                  fmt::format("{}: {}", fmt::vformat(what, fmt::make_format_args(args...)), error.what()));
    }

    /// Writes an error that nobody dealt with. The run then ends with exit status 1.
    static void Escaped(std::string_view message);
    static int EscapedCount();

    /// Runs one handler. An exception ends that handler alone and is reported as escaped.
    template <class Handler>
    static void Guard(Handler&& handler) {
        try {
            handler();
        } catch (const std::exception& error) {
            Escaped(error.what());
        }
    }

    /// Sets the one listener that hears every line, on the writing thread and under the console's lock.
    static void Listen(Listener listener);

private:
    /// False for a SettingError that has been written before.
    static bool IsNews(const std::exception& error);
};

} // namespace qx
