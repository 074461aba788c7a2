/*
 * Collects the description of an animator's states, layers and transitions, which compile turns
 * into the form that animators share. States go into the newest layer, and each carries its own
 * entry rules, fade and follower. The condition helpers only fill in plain records; nothing is
 * tested here.
 */
#include "engine/animation/animation_graph.h"

namespace tocalune {

Condition whenOn(std::string boolName) {
    return {Condition::Test::On, std::move(boolName)};
}

Condition whenOff(std::string boolName) {
    return {Condition::Test::Off, std::move(boolName)};
}

Condition whenFired(std::string triggerName) {
    return {Condition::Test::Fired, std::move(triggerName)};
}

Condition whenAbove(std::string floatName, float threshold) {
    return {Condition::Test::Above, std::move(floatName), threshold};
}

Condition whenBelow(std::string floatName, float threshold) {
    return {Condition::Test::Below, std::move(floatName), threshold};
}

AnimationGraph::State& AnimationGraph::State::from(std::vector<std::string> states, std::vector<Condition> conditions) {
    // Each call adds a separate way in, so several calls are alternatives, while the conditions
    // within one call must all hold.
    entries_.push_back({std::move(states), std::move(conditions)});
    return *this;
}

AnimationGraph::State& AnimationGraph::State::then(std::string state) {
    next_ = std::move(state);
    return *this;
}

AnimationGraph::State& AnimationGraph::State::fade(float seconds) {
    fade_ = seconds;
    return *this;
}

AnimationGraph::State& AnimationGraph::State::uninterrupted() {
    uninterrupted_ = true;
    return *this;
}

AnimationGraph::State& AnimationGraph::state(std::string name, AnimationClip clip) {
    // A plain state is a blend with one point and no parameter name.
    return blend(std::move(name), "", {{0, std::move(clip)}});
}

AnimationGraph::State& AnimationGraph::blend(std::string name, std::string floatName, std::vector<BlendPoint> points) {
    // Layers and states are kept in deques, so the returned reference stays valid while more are
    // appended, and an earlier state can still be extended.
    State& added = layers_.back().states.emplace_back();
    added.name_ = std::move(name);
    added.blendParameter_ = std::move(floatName);
    added.points_ = std::move(points);
    return added;
}

void AnimationGraph::layer(Mix mix, float weight) {
    layers_.push_back({mix, weight, {}});
}

void AnimationGraph::declare(Kind kind, const std::vector<std::string>& names) {
    for (const std::string& name : names) declared_.emplace_back(kind, name);
}

AnimationGraphPtr graphOf(AnimationClip clip, std::string stateName) {
    AnimationGraph graph;
    graph.state(std::move(stateName), std::move(clip));
    return graph.compile();
}

}  // namespace tocalune
