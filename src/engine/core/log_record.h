#pragma once

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace tocalune {

/// Remembers what is logged while it lives, for tests and the pilot to ask about.
class LogRecord {
public:
    LogRecord();

    /// How many lines so far contain `text`.
    int count(std::string_view text) const;
    /// The faults since the last call.
    std::vector<std::string> takeFaults();

private:
    mutable std::mutex mutex_;
    std::map<std::string, int> timesLogged_;
    std::vector<std::string> faults_;
    LogTap tap_;
};

}  // namespace tocalune
