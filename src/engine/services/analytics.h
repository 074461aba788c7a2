#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/current.h"

namespace tocalune {

enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

constexpr const char* nameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// The analytics service's client.
class Analytics : public Current<Analytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::variant<std::string, double>>>;

    struct CheckResult {
        DependencyStatus status = DependencyStatus::UnavailableOther;
        std::optional<std::string> error;  ///< set when the check itself failed
    };

    virtual ~Analytics() = default;

    /// Checks, and mends where it can, what the client needs. Completes on the main thread, in a later frame.
    virtual void checkDependencies(std::function<void(const CheckResult&)> completed) = 0;
    virtual void enableCollection() = 0;
    void logEvent(const std::string& name, const Parameters& parameters = {}) { send(name, parameters); }

private:
    virtual void send(const std::string& name, const Parameters& parameters) = 0;
};

/// What one impression earned.
struct AdRevenue {
    enum class NetworkType { Mediation, Second };

    std::string networkName;
    NetworkType networkType = NetworkType::Mediation;
    double revenue = 0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> extras;
};

/// The attribution service's client.
class Attribution : public Current<Attribution> {
public:
    virtual ~Attribution() = default;

    virtual void reportAdRevenue(const AdRevenue& revenue) = 0;
};

inline Analytics& analytics() {
    return Analytics::current();
}

inline Attribution& attribution() {
    return Attribution::current();
}

}  // namespace tocalune
