/*
 * Turns a declared animation graph into a CompiledGraph, in which states, parameters and joints
 * are indices and clips are rows of evenly spaced poses. One GraphCompiler walks the layers and
 * gathers joints and parameters into lists that the layers share, so an index means the same in
 * each of them. The states of a layer are compiled before its transitions, which refer to them by
 * position. At playback, Clip::sample reads the rows back and mixes two neighbouring ones with
 * blended.
 */
#include "engine/animation/compiled_graph.h"

#include "engine/core/log.h"

namespace tocalune {
namespace {

constexpr float framesPerSecond = 60;

template <class List, class Matches>
std::optional<std::size_t> indexWhere(const List& list, Matches matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    if (found == list.end()) return std::nullopt;
    return found - list.begin();
}

// The test alone decides the kind, and parameters are matched by name and kind, so one name tested
// with both On and Fired yields two parameters.
AnimationGraph::Kind kindTestedBy(Condition::Test test) {
    if (test == Condition::Test::Fired) return AnimationGraph::Kind::Trigger;
    if (test == Condition::Test::On || test == Condition::Test::Off) return AnimationGraph::Kind::Bool;
    return AnimationGraph::Kind::Float;
}

}  // namespace

/// Makes the CompiledGraph of an AnimationGraph.
class GraphCompiler {
public:
    CompiledGraph compile(const AnimationGraph& source) {
        for (const auto& [kind, name] : source.declared_) parameter(name, kind);
        for (const AnimationGraph::Layer& layer : source.layers_) graph_.layers.push_back(compileLayer(layer));
        // graph_ is a member and would be copied without the move. The compiler is spent
        // afterwards, so it serves for one graph.
        return std::move(graph_);
    }

private:
    CompiledGraph::Layer compileLayer(const AnimationGraph::Layer& source) {
        CompiledGraph::Layer layer{source.mix, source.weight, {}};
        for (const AnimationGraph::State& state : source.states) layer.states.push_back(compileState(state));
        // A second pass, because next_ and the entries may name states that come later in the
        // list. Its order also sets priority: exits are appended target by target, and
        // followTransitions takes the first that holds.
        for (std::size_t target = 0; target < source.states.size(); ++target) {
            const AnimationGraph::State& state = source.states[target];
            if (!state.next_.empty()) layer.states[target].next = stateNamed(layer, state.next_);
            for (const auto& entry : state.entries_) addTransition(source, layer, entry, target);
        }
        // LayerPlayer starts on state 0 and reads its first clip, so a layer without states gets a
        // still one.
        if (layer.states.empty()) layer.states.emplace_back().clips.push_back(bake({0, AnimationClip::still()}));
        return layer;
    }

    CompiledGraph::State compileState(const AnimationGraph::State& source) {
        CompiledGraph::State state;
        state.name = source.name_;
        state.fade = source.fade_;
        if (!source.blendParameter_.empty()) {
            state.blendParameter = parameter(source.blendParameter_, AnimationGraph::Kind::Float);
        }
        for (const AnimationGraph::BlendPoint& point : source.points_) state.clips.push_back(bake(point));
        return state;
    }

    void addTransition(const AnimationGraph::Layer& source, CompiledGraph::Layer& layer,
                       const AnimationGraph::State::Entry& entry, std::size_t target) {
        CompiledGraph::Transition transition{target, {}};
        bool triggered = false;
        for (const auto& [test, name, threshold] : entry.conditions) {
            transition.tests.push_back({test, parameter(name, kindTestedBy(test)), threshold});
            triggered |= test == Condition::Test::Fired;
        }
        for (const std::string& name : entry.from) {
            if (const auto from = stateNamed(layer, name)) layer.states[*from].exits.push_back(transition);
        }
        // Entries that name their origins stop here, even if none of the names was found;
        // otherwise they would open from other states too.
        if (!entry.from.empty()) return;
        for (std::size_t from = 0; from < layer.states.size(); ++from) {
            // Without a trigger, a state does not lead to itself: under a lasting condition such
            // as On it would begin again at each check. A trigger is reported as used when its
            // transition is taken, so it can ask for a restart.
            if (source.states[from].uninterrupted_ || (from == target && !triggered)) continue;
            layer.states[from].exits.push_back(transition);
        }
    }

    CompiledGraph::Clip bake(const AnimationGraph::BlendPoint& point) {
        const AnimationClip& source = point.clip;
        CompiledGraph::Clip clip;
        clip.blendValue = point.value;
        clip.duration = std::max(source.duration(), 1 / framesPerSecond);
        clip.loops = source.loops();
        clip.events = source.events();
        // A clip of 0.5 s gets 30 steps and so 31 frames, counting both ends. The minimum duration
        // gives even an empty clip 2 frames, the pair that sample needs.
        clip.frameCount = static_cast<std::size_t>(std::ceil(clip.duration * framesPerSecond)) + 1;
        for (const AnimationClip::Track& track : source.tracks()) {
            const std::size_t joint = jointMovedBy(track);
            // Separate tracks may move, turn and scale the same joint, which still gets one entry
            // per frame.
            if (std::ranges::count(clip.joints, joint) == 0) clip.joints.push_back(joint);
        }
        clip.frames.reserve(clip.frameCount * clip.joints.size());
        for (std::size_t frame = 0; frame < clip.frameCount; ++frame) {
            const float time = static_cast<float>(frame) / static_cast<float>(clip.frameCount - 1);
            for (const std::size_t joint : clip.joints) {
                clip.frames.push_back(source.poseOf(graph_.joints[joint].name, time));
            }
        }
        return clip;
    }

    std::size_t jointMovedBy(const AnimationClip::Track& track) {
        const auto known = indexWhere(graph_.joints, [&](const auto& joint) { return joint.name == track.joint; });
        if (!known) graph_.joints.push_back({track.joint});
        const std::size_t index = known.value_or(graph_.joints.size() - 1);
        graph_.joints[index].moves |= track.channel == AnimationClip::Channel::Offset;
        graph_.joints[index].turns |= track.channel == AnimationClip::Channel::Turn;
        graph_.joints[index].scales |= track.channel == AnimationClip::Channel::Scale;
        return index;
    }

    std::size_t parameter(const std::string& name, AnimationGraph::Kind kind) {
        if (const auto known = graph_.findParameter(name, kind)) return *known;
        graph_.parameters.push_back({name, kind});
        return graph_.parameters.size() - 1;
    }

    static std::optional<std::size_t> stateNamed(const CompiledGraph::Layer& layer, const std::string& name) {
        const auto found = layer.findState(name);
        if (!found) logFault("A transition names the state \"{}\", which its layer lacks", name);
        return found;
    }

    CompiledGraph graph_;
};

AnimationGraphPtr AnimationGraph::compile() const {
    return std::make_shared<const CompiledGraph>(GraphCompiler().compile(*this));
}

JointPose blended(const JointPose& from, const JointPose& to, float share) {
    // A quaternion and its negative are the same rotation, so a negative dot product flips the
    // sign of `to` and the mix takes the shorter arc.
    const float shorterWay = glm::dot(from.turn, to.turn) < 0 ? -share : share;
    return {glm::mix(from.offset, to.offset, share), glm::normalize(from.turn * (1 - share) + to.turn * shorterWay),
            glm::mix(from.scale, to.scale, share)};
}

void CompiledGraph::Clip::sample(float time, std::span<JointPose> pose) const {
    // With 31 frames, a looping clip at time 2.25 is at place 0.25 * 30 = 7.5, halfway between
    // frames 7 and 8.
    const float place = (loops ? time - std::floor(time) : clamp01(time)) * static_cast<float>(frameCount - 1);
    // At the end of a clip that does not loop, place is 30; the cap picks frame 29 with a share of
    // 1, so frame + 1 stays in range.
    const std::size_t frame = std::min(static_cast<std::size_t>(place), frameCount - 2);
    const float share = place - static_cast<float>(frame);
    const std::size_t count = joints.size();
    for (std::size_t i = 0; i < count; ++i) {
        pose[joints[i]] = blended(frames[frame * count + i], frames[(frame + 1) * count + i], share);
    }
}

std::optional<std::size_t> CompiledGraph::Layer::findState(std::string_view name) const {
    return indexWhere(states, [name](const State& state) { return state.name == name; });
}

std::optional<std::size_t> CompiledGraph::findParameter(std::string_view name, AnimationGraph::Kind kind) const {
    return indexWhere(parameters, [=](const Parameter& known) { return known.kind == kind && known.name == name; });
}

}  // namespace tocalune
