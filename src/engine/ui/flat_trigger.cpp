/*
 * Detects circles that meet, even between two frames. For each frame detect() samples the poses of
 * every trigger in the roster, from its object up to the canvas, and replays the way from the
 * previous sample in small steps. At each step the centres are rebuilt from interpolated poses and
 * compared pair by pair. A pair that did not overlap one step earlier is an entry, and entries are
 * announced to both sides after the last step.
 */
#include "engine/ui/flat_trigger.h"

#include "engine/core/behaviour.h"
#include "engine/ui/canvas.h"

namespace tocalune {
namespace {

constexpr float degreesPerStep = 1;
constexpr float unitsPerStep = 4;
constexpr float mostSteps = 720;

/// Adds the poses from the canvas down to the object, and gives the object's size.
Vec2 collectPoses(const Object& object, std::vector<UiPose>& poses) {
    // The canvas ends the walk without adding a pose, so centres come out in canvas coordinates.
    if (!object.parent() || object.get<Canvas>()) return canvasSize();
    const Vec2 parentSize = collectPoses(*object.parent(), poses);
    return poses.emplace_back(uiPose(object, parentSize)).size;
}

/// A rotation only repeats itself after two full turns, which tells a turn of 300 degrees from one of -60.
float turnBetween(const UiPose& from, const UiPose& to) {
    // From 350 to 370 gives 20, but from 350 to a wrapped 10 gives -340.
    return std::remainder(to.angle - from.angle, 720.0f);
}

void announce(const Ref<FlatTrigger>& trigger, const Ref<FlatTrigger>& other) {
    notifyBehaviours(trigger->object(), [&](Behaviour& behaviour) { behaviour.onFlatTriggerEnter(*other); });
}

}  // namespace

void FlatTrigger::onEnable() {
    // Forgets the poses from before it was disabled, so that it does not sweep from its old place
    // to the new one.
    posesNow_.clear();
    FlatTriggers::current().triggers_.add(*this);
}

void FlatTrigger::onDisable() {
    FlatTriggers::current().triggers_.remove(*this);
}

void FlatTrigger::samplePoses() {
    posesBefore_ = std::exchange(posesNow_, {});
    collectPoses(object(), posesNow_);
    // Collected from the canvas down, but centreAt climbs from the object up.
    std::ranges::reverse(posesNow_);
    // On the first sample, or after a move to another depth, the poses cannot be matched one to
    // one, so the trigger counts as standing still.
    if (posesBefore_.size() != posesNow_.size()) posesBefore_ = posesNow_;
}

int FlatTrigger::stepsNeeded() const {
    float steps = 1;
    for (std::size_t i = 0; i < posesNow_.size(); ++i) {
        // A turn of 30 degrees and a move of 20 units need 1 + 30 + 5 = 36 steps. Every level adds
        // its own, as a parent's motion carries the child along.
        steps += std::abs(turnBetween(posesBefore_[i], posesNow_[i])) / degreesPerStep;
        steps += glm::distance(posesBefore_[i].position, posesNow_[i].position) / unitsPerStep;
    }
    return static_cast<int>(std::min(steps, mostSteps));
}

Vec2 FlatTrigger::centreAt(float shareOfWay) const {
    Vec2 point = posesNow_.empty() ? Vec2{} : posesNow_.front().size / 2.0f;
    for (std::size_t i = 0; i < posesNow_.size(); ++i) {
        const UiPose& before = posesBefore_[i];
        UiPose pose = posesNow_[i];
        pose.angle = before.angle + turnBetween(before, pose) * shareOfWay;
        pose.position = lerp(before.position, pose.position, shareOfWay);
        point = pose.toParent(point);
    }
    return point;
}

void FlatTriggers::detect() {
    std::vector<FlatTrigger*> triggers;
    int steps = 1;
    triggers_.forEach([&](FlatTrigger& trigger) {
        trigger.samplePoses();
        // All triggers share the largest count, so that each step compares them at the same
        // moment.
        steps = std::max(steps, trigger.stepsNeeded());
        triggers.push_back(&trigger);
    });

    std::vector<Pair> entries;
    // Share 0 is left out, because overlaps_ still holds the result for the end of the last frame.
    for (int step = 1; step <= steps; ++step) {
        std::vector<Pair> overlaps = overlapsAt(triggers, static_cast<float>(step) / static_cast<float>(steps));
        for (const Pair& pair : overlaps) {
            if (std::ranges::find(overlaps_, pair) == overlaps_.end()) entries.push_back(pair);
        }
        overlaps_ = std::move(overlaps);
    }
    for (const auto& [first, second] : entries) {
        announce(first, second);
        announce(second, first);
    }
}

std::vector<FlatTriggers::Pair> FlatTriggers::overlapsAt(const std::vector<FlatTrigger*>& triggers, float shareOfWay) {
    std::vector<Vec2> centres;
    for (const FlatTrigger* trigger : triggers) centres.push_back(trigger->centreAt(shareOfWay));

    std::vector<Pair> overlaps;
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        for (std::size_t j = i + 1; j < triggers.size(); ++j) {
            if (glm::distance(centres[i], centres[j]) <= triggers[i]->radius + triggers[j]->radius) {
                overlaps.emplace_back(triggers[i], triggers[j]);
            }
        }
    }
    return overlaps;
}

}  // namespace tocalune
