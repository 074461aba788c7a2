/*
 * Finds the best configuration it can on a worker and delivers it on the main thread. bestValues()
 * tries the source, then the cached copy, then the defaults, and a failure is logged and leads to
 * the next. The downloads watch ending_, which the destructor sets before the worker is joined, so
 * that closing need not wait out a slow server.
 */
#include "platform/services/configuration_client.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/main_thread_queue.h"
#include "platform/files/whole_file.h"

namespace tocalune {
namespace {

// A number beyond the range of float, such as 1e39, is left out, since converting it would be
// undefined.
bool fitsFloat(const nlohmann::json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

ConfigValues parse(const std::string& text) {
    // With exceptions off, bad JSON comes back as a discarded value, which is no object, so one
    // test catches both.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
    ConfigValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) values[key] = value.get<bool>();
        if (fitsFloat(value)) values[key] = value.get<float>();
        if (value.is_string()) values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace

void ConfigurationClient::startCore(CoreStarted completed) {
    worker_.answer([completed = std::move(completed)] { completed(std::nullopt); });
}

void ConfigurationClient::request() {
    worker_.run([this, queue = mainThread()] {
        // bestValues() runs here on the worker, as the closure is made; only deliver() waits for
        // the main thread.
        queue.post([this, best = bestValues()] { deliver(best.first, best.second); });
    });
}

std::pair<ConfigOrigin, ConfigValues> ConfigurationClient::bestValues() const {
    if (settings_.source.empty()) return {ConfigOrigin::Default, settings_.defaults};
    try {
        const std::string text = download(settings_.source, settings_.limits, ending_);
        // Parsed before it is cached, so that an answer that is no JSON object cannot replace a
        // good copy.
        ConfigValues values = parse(text);
        cache(text);
        return {ConfigOrigin::Remote, std::move(values)};
    } catch (const std::exception& error) {
        logWarning("The remote configuration could not be fetched: {}", error.what());
    }
    try {
        return {ConfigOrigin::Cached, parse(download(settings_.cacheFile.string(), settings_.limits, ending_))};
    } catch (const std::exception& error) {
        logDebug("There is no cached configuration to use: {}", error.what());
    }
    return {ConfigOrigin::Default, settings_.defaults};
}

void ConfigurationClient::cache(const std::string& text) const {
    try {
        replaceWholeFile(settings_.cacheFile, text);
    } catch (const std::exception& error) {
        logWarning("The remote configuration could not be cached: {}", error.what());
    }
}

}  // namespace tocalune
