/*
 * Pins down the order of phases within a single frame. One behaviour asks for everything that can
 * wait, then notes each callback in a list held by the fixture; the draw callback and the scene
 * loader write to the same list. Each test runs one frame and compares the whole list, so a phase
 * that moves, repeats or drops out shows up.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/tween.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using testing::ElementsAre;

/// Takes part in every phase of a frame, and notes each in a list that outlives it.
class PhaseWitness : public Behaviour {
public:
    explicit PhaseWitness(std::vector<std::string>& phases) : phases_(phases) {}

    void note(const char* phase) { phases_.emplace_back(phase); }
    /// Asks for each thing that can wait, in the reverse of the order that they are to come in.
    void plan() {
        preferences().setInt("Planned", 1);
        loadScene("Next");
        // Destruction waits for the end of the frame, so the witness still goes through the other
        // phases first.
        object().destroy();
        startRoutine(noteAfter(endOfFrame(), "end of frame"));
        // A tween of no length still calls back once, in the tween phase.
        tween(this, 0, [this](float) { note("tween"); });
        startRoutine(noteAfter(nextFrame(), "routine"));
        callAfter(0, &PhaseWitness::noteCall);
        mainThread().post([this] { note("queued"); });
        input().queueKey(Key::E, true);
    }

private:
    Routine noteAfter(Wait wait, const char* phase) {
        co_await wait;
        note(phase);
    }
    void noteCall() { note("call"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { note("step"); }
    void onTriggerEnter(Collider& /*other*/) override { note("trigger"); }
    void onUpdate() override { note("update"); }
    void onAnimationEvent(std::string_view /*name*/) override { note("animation"); }
    void onLateUpdate() override { note("late"); }
    void onDestroy() override { note("destroy"); }

    std::vector<std::string>& phases_;
};

struct Frame : testing::Test {
    Frame() {
        Object& object = createObject("Witness");
        witness = object.add<PhaseWitness>(phases);
        object.add<SphereCollider>();
        object.add<RigidBody>();
        // The clip lasts two steps, so a frame of one step plays half of it and passes the event a
        // quarter of the way in.
        object.add<Animator>(graphOf(AnimationClip::loop(physicsStep * 2).event(0.25f, "Cue"), "Clip"));
        // Both spheres sit at the default position, so they overlap from the first physics step.
        createObject("Zone").add<SphereCollider>().setTrigger(true);

        auto& button = createObject("Screen").add<Canvas>().object().addChild("Button").add<Button>();
        button.key = Key::E;
        button.onClick.add(witness, &PhaseWitness::note, "input");
        witness->plan();
    }

    void runOne() {
        // A frame as long as one physics step makes exactly one step, so "step" appears once.
        run.engine().frame(physicsStep, [this] { phases.emplace_back("draw"); });
    }

    // Declared before the run, so it is destroyed after it and can still take notes during
    // teardown.
    std::vector<std::string> phases;
    // The loader looks at the number of writes when the scene loads: "load" means that preferences
    // had not been written yet. They are written later in the same frame.
    TestRun run{
        {.scenes = {{"Next", [this](Scene&) { phases.emplace_back(run.store.writes == 0 ? "load" : "late load"); }}}}};
    Ref<PhaseWitness> witness;
};

TEST_F(Frame, GoesThroughItsPhasesInOrder) {
    runOne();
    EXPECT_THAT(phases, ElementsAre("input", "queued", "start", "step", "trigger", "update", "call", "routine", "tween",
                                    "animation", "late", "draw", "end of frame", "destroy", "load"));
    EXPECT_EQ(run.store.writes, 1);
}

TEST_F(Frame, AtTimeScaleZeroLeavesOutOnlyWhatNeedsTimeToPass) {
    setTimeScale(0);
    runOne();
    // Without time there is no step, hence no trigger, and the clip does not reach its event.
    // Waits of zero length still end.
    EXPECT_THAT(phases, ElementsAre("input", "queued", "start", "update", "call", "routine", "tween", "late", "draw",
                                    "end of frame", "destroy", "load"));
}

}  // namespace
}  // namespace tocalune
