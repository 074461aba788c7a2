/*
 * Builds a seated rider from one animator and a figure for each entry of monkeyDolls. All figures
 * hang under the same Rider object, so the one animator there serves whichever is shown. Riders
 * without a graph of their own share a single compiled one.
 */
#include "content/templates/ride_dummies.h"

#include "content/animations/monkey_clips.h"
#include "content/models/monkey_figure.h"

namespace tocalune {
namespace {

AnimationGraphPtr rideGraph() {
    // Compiled on the first call and kept, so further riders cost no new graph.
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state("Sit", monkey_clips::sit());
        graph.state("Airplane",
                    monkey_clips::sit().turn("upperArmL", {30, 0, -85}).mirror().swing("chest", {0, 0, 12}));
        graph.state("Spin", monkey_clips::sit().swing("head", {14, 0, 0}, 2).swing("head", {0, 0, 14}, 2, 0.25f));
        graph.state("DanceRoller", monkey_clips::sitAndCheer());
        monkey_clips::addSignsOfLife(graph);
        return graph.compile();
    }();
    return shared;
}

}  // namespace

RV_DummyPlayerSetting& addRideDummy(Object& ride, Vec3 seat, RV_DummyPlayerSetting::DummyType type,
                                    AnimationGraphPtr graph) {
    Object& rider = ride.addChild("Rider", seat);
    Animator& animator = rider.add<Animator>(graph ? std::move(graph) : rideGraph());
    auto& dummy = rider.add<RV_DummyPlayerSetting>();
    dummy.DummPlayertype = type;
    dummy.anim = animator;
    for (const MonkeyLook& look : monkeyDolls) {
        // Both lists grow in step, so one index means the same monkey in each.
        dummy.playersDummy.emplace_back(addMonkeyFigure(rider, look));
        dummy.avatar.push_back({dummy.playersDummy.back()});
    }
    return dummy;
}

}  // namespace tocalune
