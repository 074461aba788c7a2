#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"

namespace tocalune {

JointPose blended(const JointPose& from, const JointPose& to, float share);

/// An AnimationGraph as animators read it: names turned into indices, and clips into evenly spaced poses.
struct CompiledGraph {
    /// An animator writes only the channels that some clip moves, and leaves the others to whoever else sets them.
    struct Joint {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Parameter {
        std::string name;
        AnimationGraph::Kind kind;
    };

    struct Clip {
        float blendValue = 0;
        float duration = 1;
        bool loops = false;
        std::size_t frameCount = 0;
        std::vector<std::size_t> joints;
        std::vector<JointPose> frames;  ///< frame after frame, one pose for each of `joints`
        std::vector<AnimationClip::NamedEvent> events;

        /// Overwrites the entries of `pose` that it moves. `time` counts in lengths of the clip.
        void sample(float time, std::span<JointPose> pose) const;
    };

    struct Test {
        Condition::Test test;
        std::size_t parameter;
        float threshold;
    };

    struct Transition {
        std::size_t target;
        std::vector<Test> tests;
    };

    struct State {
        std::string name;
        std::vector<Clip> clips;
        std::optional<std::size_t> blendParameter;
        std::vector<Transition> exits;
        std::optional<std::size_t> next;
        float fade = 0;  ///< seconds
    };

    struct Layer {
        AnimationGraph::Mix mix;
        float weight;
        std::vector<State> states;

        std::optional<std::size_t> findState(std::string_view name) const;
    };

    std::vector<Joint> joints;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    std::optional<std::size_t> findParameter(std::string_view name, AnimationGraph::Kind kind) const;
};

}  // namespace tocalune
