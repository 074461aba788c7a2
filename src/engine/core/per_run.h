#pragma once

#include <utility>

namespace tocalune {

/// Counts the engines made so far in this process.
int runNumber();

/// A static value that starts over with each new engine. A static Ref needs none: it empties by itself.
template <class T>
class PerRun {
public:
    PerRun(T initial = T{}) : initial_(initial), value_(std::move(initial)) {}

    PerRun& operator=(T value) {
        get() = std::move(value);
        return *this;
    }
    operator const T&() { return get(); }
    T& get() {
        if (std::exchange(run_, runNumber()) != runNumber()) value_ = initial_;
        return value_;
    }

private:
    T initial_;
    T value_;
    int run_ = 0;
};

}  // namespace tocalune
