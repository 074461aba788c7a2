#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/analytics.h"
#include "platform/services/worker.h"

namespace tocalune {

/// Analytics and attribution that stay on the machine: one JSON object a line, in a file that drops its older half
/// when it is full. What is sent before collection is enabled waits for that.
class AnalyticsFile : public Analytics, public Attribution {
public:
    static constexpr std::uintmax_t defaultCap = 262144;  ///< bytes

    AnalyticsFile(std::filesystem::path file, Threading threading, std::uintmax_t cap = defaultCap)
        : file_(std::move(file)), cap_(cap), worker_(threading) {}

    void checkDependencies(std::function<void(const CheckResult&)> completed) override;
    void enableCollection() override;
    void reportAdRevenue(const AdRevenue& revenue) override;

private:
    void send(const std::string& name, const Parameters& parameters) override;
    void record(const std::string& service, const std::string& name, const Parameters& parameters);
    void flush();
    void append(const std::string& line) const;

    const std::filesystem::path file_;
    const std::uintmax_t cap_;
    bool collecting_ = false;
    std::vector<std::string> waiting_;
    Worker worker_;
};

}  // namespace tocalune
