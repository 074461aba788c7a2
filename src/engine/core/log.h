#pragma once

#include <exception>
#include <functional>
#include <string>
#include <typeinfo>

#include <fmt/core.h>

namespace tocalune {

/// An Error is a trouble that the game expects and survives. A Fault is a defect in our own code or content:
/// it fails a test or a pilot run.
enum class LogLevel { Debug, Info, Warning, Error, Fault };

/// Safe from any thread.
void writeLog(LogLevel level, const std::string& line);
/// Lines below this level stay off standard error; taps still hear them.
void setPrintedLogLevel(LogLevel level);

template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void logFault(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Fault, fmt::vformat(format, fmt::make_format_args(args...)));
}

std::string typeName(const std::type_info& type);

/// The edge of a callback: what it throws is logged as a fault of `culprit`, and the frame goes on.
template <class Callback>
void guarded(const std::type_info& culprit, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        writeLog(LogLevel::Fault, typeName(culprit) + ": " + error.what());
    }
}

/// Hears every line for as long as it lives, one line at a time.
class LogTap {
public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    explicit LogTap(Listener listener);
    LogTap(const LogTap&) = delete;
    LogTap& operator=(const LogTap&) = delete;
    ~LogTap();

private:
    Listener listener_;
};

}  // namespace tocalune
