/*
 * Counts equal lines together and keeps faults in order, fed by a tap from whichever thread logs.
 */
#include "engine/core/log_record.h"

#include <utility>

namespace tocalune {

// tap_ is declared last, so lines arrive only once the other members exist, and it is destroyed
// before them.
LogRecord::LogRecord()
    : tap_([this](LogLevel level, const std::string& line) {
          const std::scoped_lock lock(mutex_);
          ++timesLogged_[line];
          if (level == LogLevel::Fault) faults_.push_back(line);
      }) {}

int LogRecord::count(std::string_view text) const {
    const std::scoped_lock lock(mutex_);
    int total = 0;
    for (const auto& [line, times] : timesLogged_) {
        if (line.find(text) != std::string::npos) total += times;
    }
    return total;
}

std::vector<std::string> LogRecord::takeFaults() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(faults_, {});
}

}  // namespace tocalune
