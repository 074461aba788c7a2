/*
 * Writes each event as a line of JSON at the end of a file. record() puts the line in waiting_,
 * and once collection is enabled flush() turns the waiting lines into worker jobs that run
 * append() in the order of recording. The jobs use only the constant path and cap, never waiting_
 * or collecting_, so no lock is needed.
 */
#include "platform/services/analytics_file.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/device.h"
#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

/// The whole lines among a file's last `bytes`.
std::string lastLines(const std::filesystem::path& file, std::uintmax_t bytes) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(-static_cast<std::streamoff>(bytes), std::ios::end);
    // The cut can fall inside a line, so the text up to the first newline is thrown away.
    std::string cutLine;
    std::getline(in, cutLine);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

void AnalyticsFile::checkDependencies(std::function<void(const CheckResult&)> completed) {
    worker_.answer([completed = std::move(completed)] { completed({.status = DependencyStatus::Available}); });
}

void AnalyticsFile::enableCollection() {
    collecting_ = true;
    flush();
}

void AnalyticsFile::reportAdRevenue(const AdRevenue& revenue) {
    Parameters parameters{
        {"network", revenue.networkName},
        {"network_type", revenue.networkType == AdRevenue::NetworkType::Mediation ? "mediation" : "second"},
        {"revenue", revenue.revenue},
        {"currency", revenue.currency}};
    parameters.insert(parameters.end(), revenue.extras.begin(), revenue.extras.end());
    record("attribution", "ad_revenue", parameters);
}

void AnalyticsFile::send(const std::string& name, const Parameters& parameters) {
    record("analytics", name, parameters);
}

void AnalyticsFile::record(const std::string& service, const std::string& name, const Parameters& parameters) {
    nlohmann::ordered_json entry{
        {"time_ms", device().utcNow().time_since_epoch().count()}, {"service", service}, {"event", name}};
    for (const auto& parameter : parameters) {
        // A later parameter of the same name replaces the earlier one, so an ad's extras can
        // override its fixed fields.
        std::visit([&](const auto& value) { entry["parameters"][parameter.first] = value; }, parameter.second);
    }
    waiting_.push_back(entry.dump() + '\n');
    if (collecting_) flush();
}

void AnalyticsFile::flush() {
    for (std::string& line : waiting_) worker_.run([this, line = std::move(line)] { append(line); });
    waiting_.clear();
}

void AnalyticsFile::append(const std::string& line) const {
    try {
        // With the default cap, a file of 262100 bytes and a line of 100 would pass 262144, so the
        // file is first cut to the whole lines in its last 131072.
        if (std::filesystem::exists(file_) && file_size(file_) + line.size() > cap_)
            replaceWholeFile(file_, lastLines(file_, cap_ / 2));
        std::ofstream out(file_, std::ios::binary | std::ios::app);
        // The flush makes a full disk show here, and not unseen when the stream closes.
        if (!(out << line << std::flush)) throw std::runtime_error("the write failed");
    } catch (const std::exception& error) {
        logError("An event could not be added to {}: {}", file_.string(), error.what());
    }
}

}  // namespace tocalune
