#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace tocalune {

struct CompiledGraph;
using AnimationGraphPtr = std::shared_ptr<const CompiledGraph>;

/// A test of one of an animator's parameters. Naming a parameter in one declares it.
struct Condition {
    enum class Test { On, Off, Fired, Above, Below };

    Test test;
    std::string parameter;
    float threshold = 0;
};

Condition whenOn(std::string boolName);
Condition whenOff(std::string boolName);
Condition whenFired(std::string triggerName);
Condition whenAbove(std::string floatName, float threshold);
Condition whenBelow(std::string floatName, float threshold);

/// The states of an animator and the ways between them. Build one once, and share it among all who move alike.
///
///     AnimationGraph graph;
///     graph.state("Idle", idle()).from({"Walk"}, {whenOff("isWalking")});
///     graph.state("Walk", walk()).from({"Idle"}, {whenOn("isWalking")});
///     graph.state("Wave", wave()).onTrigger("Wave").then("Idle");
///     static const AnimationGraphPtr shared = graph.compile();
///
/// A layer begins in its first state. Of the transitions that are open, the first that was declared is taken.
class AnimationGraph {
public:
    enum class Kind { Bool, Float, Trigger };
    /// What a layer does to the joints that its clip moves; it leaves the others to the layers below.
    enum class Mix { Replace, Add };

    struct BlendPoint {
        float value;
        AnimationClip clip;
    };

    class State {
    public:
        /// Entered from those states while all the conditions hold.
        State& from(std::vector<std::string> states, std::vector<Condition> conditions);
        /// Entered from every other state of its layer; with a trigger among the conditions, from itself too.
        State& fromAny(std::vector<Condition> conditions) { return from({}, std::move(conditions)); }
        State& onTrigger(std::string trigger) { return fromAny({whenFired(std::move(trigger))}); }
        /// Left for that state when its clip has played through.
        State& then(std::string state);
        /// The cross-fade into it.
        State& fade(float seconds);
        /// Not left by fromAny or onTrigger.
        State& uninterrupted();

    private:
        friend class AnimationGraph;
        friend class GraphCompiler;

        struct Entry {
            std::vector<std::string> from;
            std::vector<Condition> conditions;
        };

        std::string name_;
        std::string blendParameter_;
        std::vector<BlendPoint> points_;
        std::vector<Entry> entries_;
        std::string next_;
        float fade_ = 0.15f;
        bool uninterrupted_ = false;
    };

    State& state(std::string name, AnimationClip clip = AnimationClip::still());
    /// A state that mixes, in step, the two clips on either side of a float's value. The values must rise.
    State& blend(std::string name, std::string floatName, std::vector<BlendPoint> points);
    /// Begins the next layer; the states that follow belong to it. Those before the first call make layer 0.
    void layer(Mix mix = Mix::Replace, float weight = 1);
    /// For parameters that are set but that no state reads.
    void declare(Kind kind, const std::vector<std::string>& names);

    /// A transition that names a missing state is logged as a fault.
    AnimationGraphPtr compile() const;

private:
    friend class GraphCompiler;

    struct Layer {
        Mix mix = Mix::Replace;
        float weight = 1;
        std::deque<State> states;
    };

    std::deque<Layer> layers_ = std::deque<Layer>(1);
    std::vector<std::pair<Kind, std::string>> declared_;
};

/// A graph of one state, for something that only ever does one thing.
AnimationGraphPtr graphOf(AnimationClip clip, std::string stateName = "Idle");

}  // namespace tocalune
