/*
 * Wires the clips of people into three graphs, for a visitor, a skeleton and a bad-tempered
 * person. Each graph is built on the first call and then shared, so what differs between two
 * animators lies in their parameters and not in the graph. States without a trigger or a source
 * are entered by name or through another state's then(). Blinking is added last, because it opens
 * a layer of its own.
 */
#include "content/animations/person_graphs.h"

#include "content/animations/person_clips.h"
#include "content/animations/person_poses.h"

namespace tocalune {
namespace {

using namespace person_clips;

void addBusiness(AnimationGraph& graph) {
    graph.state("Idle", sightsee())
        .fade(0.25f)
        .from({"Walk"}, {whenOn("isIdle")})
        .from({"Run"}, {whenOff("isRunning"), whenOn("isIdle")});
    // Scared also leads here, and Run is left for Idle once isRunning is off and isIdle is on; a
    // runner reaches Walk by way of Idle.
    graph.state("Run", flee()).from({"Idle", "Walk"}, {whenOn("isRunning")});
    graph.state("Walk", walk()).from({"Idle", "Tease"}, {whenOn("isWalking")});
    graph.state("Throw", throwFood()).then("Idle");
    graph.state("Tease", tease()).onTrigger("Tease");
    graph.state("Scared", startle()).fade(0.06f).onTrigger("Scared").then("Run");
}

void addMishaps(AnimationGraph& graph) {
    graph.layer();
    // This state has no clip, so the layer below shows through. Dance and StandUp come back to it.
    graph.state("Unharmed").from({"Dance"}, {whenOff("Dance")});
    // OnFire is uninterrupted, so it is named as a source here to let a death cut the burning
    // short.
    graph.state("Die", knockOut()).fade(0.06f).onTrigger("Die").from({"OnFire"}, {whenFired("Die")}).uninterrupted();
    graph.state("OnFire", burn()).onTrigger("OnFire").then("Charred").uninterrupted();
    graph.state("Charred", keelOver()).uninterrupted();
    // Nothing follows by itself, so the visitor stays on the ground until another trigger comes.
    graph.state("Fall", fallOnBottom()).fade(0.06f).onTrigger("Fall");
    graph.state("Angry", rageOnGround()).onTrigger("Angry");
    graph.state("StandUp", standUp()).onTrigger("StandUp").then("Unharmed");
    graph.state("Dance", dance()).from({"Unharmed"}, {whenOn("Dance")});
}

void addBlinking(AnimationGraph& graph) {
    graph.layer(AnimationGraph::Mix::Add);
    graph.state("Blink", blink());
}

}  // namespace

const AnimationGraphPtr& visitorGraph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        addBusiness(graph);
        addMishaps(graph);
        addBlinking(graph);
        return graph.compile();
    }();
    return shared;
}

const AnimationGraphPtr& skeletonGraph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state("Jolt", jolt()).then("Collapse");
        graph.state("Collapse", collapse()).fade(0.08f);
        return graph.compile();
    }();
    return shared;
}

const AnimationGraphPtr& grumblerGraph() {
    static const AnimationGraphPtr shared = [] {
        AnimationGraph graph;
        graph.state("Sulk", sulk()).fade(0.3f).from({"Stomp"}, {whenOff("isWalking")});
        // walk() returns a new clip on each call, so the frown added here does not reach the
        // visitor's walk. Fume starts from Sulk alone, so someone who stops walking sulks first,
        // even with an annoyance of 0.8.
        graph.state("Stomp", walk().with(person_poses::frown())).from({"Sulk", "Fume"}, {whenOn("isWalking")});
        graph.state("Fume", fume()).fade(0.3f).from({"Sulk"}, {whenAbove("annoyance", 0.75f)});
        graph.state("Ouch", startle()).fade(0.06f).then("Sulk");
        graph.state("StandUp", standUp()).then("Sulk");
        addBlinking(graph);
        return graph.compile();
    }();
    return shared;
}

}  // namespace tocalune
