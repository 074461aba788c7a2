#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace tocalune {

struct DownloadLimits {
    std::chrono::milliseconds time{5000};
    std::size_t bytes = 65536;
};

/// The whole of a file, or of the answer from an http or https URL, whose certificate is checked. Throws, with the
/// reason, for anything less. Setting `cancelled` from another thread ends the wait.
std::string download(const std::string& source, const DownloadLimits& limits, const std::atomic<bool>& cancelled);

}  // namespace tocalune
