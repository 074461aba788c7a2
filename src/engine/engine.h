#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/scene.h"

namespace tocalune {

class PreferenceStore;

/// One run of the game: makes the systems, and takes them through each frame in order. Components never see it;
/// they reach the systems through free functions such as world() and physics().
class Engine {
public:
    static constexpr float longestFrame = 0.1f;  ///< seconds

    /// The Device must exist first, and outlive the engine, as must `store`.
    Engine(Catalogue catalogue, PreferenceStore& store, std::uint64_t seed);
    ~Engine();

    /// `draw`, when given, is called once everything stands where the player is to see it.
    void frame(float elapsed, const std::function<void()>& draw = {});
    void setFocus(bool focused);

private:
    struct Systems;

    void receiveInput();
    void stepPhysics();
    void runBehaviours();
    void animate();
    void present(const std::function<void()>& draw);
    void finishFrame();

    std::unique_ptr<Systems> systems_;
};

}  // namespace tocalune
