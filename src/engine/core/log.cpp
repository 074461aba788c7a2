/*
 * Sends each line to standard error and then to the registered taps, under one mutex that also
 * guards the list of taps. The printer and the taps live in a single object made on first use, and
 * typeName() turns compiler type names into readable ones for fault messages.
 */
#include "engine/core/log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace tocalune {
namespace {

struct Log {
    Log() { printer.set_pattern("%T.%e %^%l%$ %v"); }

    std::mutex mutex;
    // The single-threaded sink does no locking of its own; writeLog() holds the mutex around it.
    spdlog::logger printer{"game", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
    std::vector<const LogTap::Listener*> taps;
};

Log& theLog() {
    static Log log;
    return log;
}

spdlog::level::level_enum printedAs(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Fault: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void writeLog(LogLevel level, const std::string& line) {
    Log& log = theLog();
    const std::scoped_lock lock(log.mutex);
    log.printer.log(printedAs(level), spdlog::string_view_t(line));
    // Listeners run with the mutex held, so one that logs, or makes or destroys a tap, would lock
    // it again on the same thread.
    for (const LogTap::Listener* tap : log.taps) (*tap)(level, line);
}

void setPrintedLogLevel(LogLevel level) {
    theLog().printer.set_level(printedAs(level));
}

std::string typeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free as the deleter. It returns null on failure,
    // and the raw name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = readable ? readable.get() : type.name();
    constexpr std::string_view ours = "tocalune::";
    for (auto at = name.find(ours); at != std::string::npos; at = name.find(ours)) name.erase(at, ours.size());
    return name;
}

LogTap::LogTap(Listener listener) : listener_(std::move(listener)) {
    const std::scoped_lock lock(theLog().mutex);
    // The list holds the address of this member, so a tap has to stay where it was built.
    theLog().taps.push_back(&listener_);
}

LogTap::~LogTap() {
    // Waits for a line in progress, so the listener is not destroyed while another thread is
    // calling it.
    const std::scoped_lock lock(theLog().mutex);
    std::erase(theLog().taps, &listener_);
}

}  // namespace tocalune
