#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/compiled_graph.h"

namespace tocalune {

/// Plays one layer of an animator: the state that it is in, over those that are still fading out.
class LayerPlayer {
public:
    /// The values of the graph's parameters; a bool or a trigger is 0 or 1.
    using Values = std::vector<float>;
    using Pose = std::vector<JointPose>;

    explicit LayerPlayer(const CompiledGraph::Layer& layer);

    float weight;

    const CompiledGraph::State& state() const { return *playing_.back().state; }
    float time() const { return playing_.back().time; }

    void cutTo(std::size_t state, float time = 0);
    void fadeTo(std::size_t state);
    void finishFade();

    /// Takes the first open transition, and lists the triggers that it has used up.
    void followTransitions(const Values& values, std::vector<std::size_t>& usedTriggers);
    /// Lists the events that it passes.
    void advance(float elapsed, const Values& values, std::vector<std::string_view>& events);
    /// Lays this layer over the pose that those below it have made.
    void apply(const Values& values, Pose& pose);

private:
    struct Playback {
        const CompiledGraph::State* state;
        float time = 0;   ///< lengths of its clip
        float faded = 0;  ///< how far it has faded in, 0..1
    };

    void sample(const Playback& playback, const Values& values, Pose& pose);

    const CompiledGraph::Layer* layer_;
    std::vector<Playback> playing_;  ///< the current state comes last
    Pose mixed_;                     ///< working space, kept to spare allocations
    Pose incoming_;
    Pose neighbour_;
};

}  // namespace tocalune
