#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/current.h"
#include "engine/core/event.h"

namespace tocalune {

using ConfigValues = std::map<std::string, std::variant<bool, float, std::string>>;

enum class ConfigOrigin { Default = 0, Cached = 1, Remote = 2 };

struct ConfigResponse {
    ConfigOrigin origin = ConfigOrigin::Default;
};

/// The remote-configuration service and the services core under it. Both answer on the main thread, in a later frame.
class RemoteConfiguration : public Current<RemoteConfiguration> {
public:
    using CoreStarted = std::function<void(const std::optional<std::string>& error)>;

    virtual ~RemoteConfiguration() = default;

    Event<const ConfigResponse&> fetchCompleted;

    virtual void startCore(CoreStarted completed) = 0;
    /// Every fetch completes, with remote, cached or default values. Nothing about the player is sent with it.
    template <class User, class App>
    void fetch(const User& /*attributes*/, const App& /*attributes*/) {
        static_assert(std::is_empty_v<User> && std::is_empty_v<App>);
        request();
    }

    /// A bool, float or string of the configuration delivered last. A value of another type counts as missing.
    template <class T>
    T get(const std::string& key, T fallback = {}) const {
        const auto found = values_.find(key);
        const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

protected:
    void deliver(ConfigOrigin origin, ConfigValues values) {
        values_ = std::move(values);
        fetchCompleted.raise({origin});
    }

private:
    virtual void request() = 0;

    ConfigValues values_;
};

inline RemoteConfiguration& remoteConfiguration() {
    return RemoteConfiguration::current();
}

}  // namespace tocalune
