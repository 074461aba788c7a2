#pragma once

#include <stdexcept>

namespace tocalune {

/// Base of the engine's systems: one of each exists at a time, and free functions such as physics() reach it.
template <class T>
class Current {
public:
    Current(const Current&) = delete;
    Current& operator=(const Current&) = delete;

    static bool exists() { return current_ != nullptr; }
    static T& current() {
        if (!current_) throw std::logic_error("no engine is running");
        return static_cast<T&>(*current_);
    }

protected:
    Current() {
        if (current_) throw std::logic_error("an engine is already running");
        current_ = this;
    }
    ~Current() { current_ = nullptr; }

private:
    static inline Current* current_ = nullptr;
};

}  // namespace tocalune
