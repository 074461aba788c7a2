/*
 * Keeps a stack of playing states for one layer and turns it into a pose. fadeTo puts a state on
 * top, advance moves the clocks and drops what a fully faded state covers, and apply blends the
 * stack from the bottom up before laying it over the pose below. Clip times count in clip lengths,
 * so the clips of a blended state stay in step although their durations differ.
 */
#include "engine/animation/layer_player.h"

namespace tocalune {
namespace {

/// The two clips that a state mixes at the moment, and the share of the second.
struct ClipMix {
    const CompiledGraph::Clip& low;
    const CompiledGraph::Clip& high;
    float share;

    float duration() const { return lerp(low.duration, high.duration, share); }
    const CompiledGraph::Clip& leading() const { return share < 0.5f ? low : high; }
};

ClipMix mixOf(const CompiledGraph::State& state, const LayerPlayer::Values& values) {
    const auto& clips = state.clips;
    if (!state.blendParameter || clips.size() == 1) return {clips[0], clips[0], 0};
    const float value = values[*state.blendParameter];
    // Looks for the first clip above the value, but stops at the last one. With clips at 0, 2 and
    // 6, a value of 3 mixes the second and third with a share of (3 - 2) / (6 - 2) = 0.25.
    std::size_t high = 1;
    while (high + 1 < clips.size() && clips[high].blendValue <= value) ++high;
    return {clips[high - 1], clips[high], inverseLerp(clips[high - 1].blendValue, clips[high].blendValue, value)};
}

bool holds(const CompiledGraph::Test& test, const LayerPlayer::Values& values) {
    const float value = values[test.parameter];
    if (test.test == Condition::Test::Off) return value == 0;
    return test.test == Condition::Test::Below ? value < test.threshold : value > test.threshold;
}

void listEvents(const CompiledGraph::Clip& clip, float from, float to, std::vector<std::string_view>& events) {
    for (const AnimationClip::NamedEvent& event : clip.events) {
        // Moves the event of a loop to its first pass at or after `from`: one at 0.2, with a step
        // from 1.9 to 2.3, is due at 0.2 + ceil(1.7) = 2.2. The range excludes `to`, so an event
        // on the border of two steps is listed once.
        const float due = event.time + (clip.loops ? std::ceil(from - event.time) : 0);
        if (due >= from && due < to) events.emplace_back(event.name);
    }
}

void blendInto(LayerPlayer::Pose& pose, const LayerPlayer::Pose& other, float share) {
    for (std::size_t joint = 0; joint < pose.size(); ++joint) pose[joint] = blended(pose[joint], other[joint], share);
}

}  // namespace

// Playbacks point into the layer, so the compiled graph must outlive this player. The weight is a
// copy that can change for this player alone.
LayerPlayer::LayerPlayer(const CompiledGraph::Layer& layer) : weight(layer.weight), layer_(&layer) {
    cutTo(0);
}

void LayerPlayer::cutTo(std::size_t state, float time) {
    playing_.assign(1, {&layer_->states[state], time, 1});
}

void LayerPlayer::fadeTo(std::size_t state) {
    playing_.push_back({&layer_->states[state]});
}

void LayerPlayer::finishFade() {
    playing_.erase(playing_.begin(), playing_.end() - 1);
    playing_.back().faded = 1;
}

// Exits are tried in order and one at most is taken; an exit without tests is open at once. The
// values stay as they are, so clearing the used triggers is up to the caller.
void LayerPlayer::followTransitions(const Values& values, std::vector<std::size_t>& usedTriggers) {
    for (const CompiledGraph::Transition& exit : state().exits) {
        if (!std::ranges::all_of(exit.tests, [&](const auto& test) { return holds(test, values); })) continue;
        for (const CompiledGraph::Test& test : exit.tests) {
            if (test.test == Condition::Test::Fired) usedTriggers.push_back(test.parameter);
        }
        fadeTo(exit.target);
        return;
    }
    if (state().next && time() >= 1) fadeTo(*state().next);
}

void LayerPlayer::advance(float elapsed, const Values& values, std::vector<std::string_view>& events) {
    const float before = time();
    auto covering = playing_.begin();
    for (auto playback = playing_.begin(); playback != playing_.end(); ++playback) {
        playback->time += elapsed / mixOf(*playback->state, values).duration();
        const float fade = playback->state->fade;
        // The absolute value lets a fade go on when time runs backwards.
        playback->faded = fade > 0 ? std::min(playback->faded + std::abs(elapsed) / fade, 1.0f) : 1;
        // The last state that is fully in hides those before it, which are erased after the loop.
        if (playback->faded == 1) covering = playback;
    }
    playing_.erase(playing_.begin(), covering);
    if (weight > 0) listEvents(mixOf(state(), values).leading(), before, time(), events);
}

void LayerPlayer::apply(const Values& values, Pose& pose) {
    if (weight <= 0) return;
    const bool adds = layer_->mix == AnimationGraph::Mix::Add;
    for (const Playback& playback : playing_) {
        const bool first = &playback == &playing_.front();
        Pose& sampled = first ? mixed_ : incoming_;
        if (adds) {
            sampled.assign(pose.size(), {});
        } else {
            // Starting from the pose below leaves joints that the clip does not move as the lower
            // layers set them.
            sampled = pose;
        }
        sample(playback, values, sampled);
        if (!first) blendInto(mixed_, incoming_, smoothStep(0, 1, playback.faded));
    }
    if (adds) {
        for (std::size_t joint = 0; joint < pose.size(); ++joint) {
            const JointPose& below = pose[joint];
            JointPose& own = mixed_[joint];
            own = {below.offset + own.offset, below.turn * own.turn, below.scale * own.scale};
        }
    }
    if (weight < 1) {
        blendInto(pose, mixed_, weight);
    } else {
        // At full weight the result replaces the pose. The swap leaves the old one in mixed_,
        // which the next apply overwrites.
        pose.swap(mixed_);
    }
}

void LayerPlayer::sample(const Playback& playback, const Values& values, Pose& pose) {
    const ClipMix mix = mixOf(*playback.state, values);
    if (mix.share == 0 || mix.share == 1) {
        mix.leading().sample(playback.time, pose);
        return;
    }
    // Copied before the first clip writes to pose, so that both clips start from the same base and
    // a joint moved by just one of them blends with that base.
    neighbour_ = pose;
    mix.low.sample(playback.time, pose);
    mix.high.sample(playback.time, neighbour_);
    blendInto(pose, neighbour_, mix.share);
}

}  // namespace tocalune
