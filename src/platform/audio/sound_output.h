#pragma once

#include <future>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"

namespace tocalune {

/// The sound card. It plays what the engine says there is to hear, and never makes a frame wait: the device is opened,
/// and each clip synthesised, on other threads. With no device it does nothing.
class SoundOutput {
public:
    SoundOutput();
    ~SoundOutput();

    /// Call once a frame.
    void follow(const std::vector<Voice>& voices, bool paused);

private:
    class Mixer;

    std::future<std::unique_ptr<Mixer>> opening_;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace tocalune
