/*
 * Drives routines, delayed calls, tweens and the thread queue through simulated frames. Most tests
 * share a fixture whose actor appends characters to one string, so a single comparison checks
 * which events happened, how often and in what order. A routine writes its first character as soon
 * as it is started, and the rest follows as the run advances its frames.
 */
#include <thread>

#include "engine/core/behaviour.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/tween.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

class Actor : public Behaviour {
public:
    std::string trace;
    RoutineHandle own;

    void ring() { trace += 'r'; }
    void knock() { trace += 'k'; }

    Routine around(Wait wait) {
        trace += '(';
        co_await wait;
        trace += ')';
    }
    // Waiting on a handle ends once that routine has ended, whether it finished, was stopped or
    // threw.
    Routine after(RoutineHandle other) {
        co_await other;
        trace += '!';
    }
    // Stopping itself does not cut the body off at once: it runs on to its next wait, so 's' is
    // written and 'x' is not. The handle is stored after the first wait is reached, in time for
    // the next frame.
    Routine stopsItself() {
        co_await nextFrame();
        own.stop();
        trace += 's';
        co_await nextFrame();
        trace += 'x';
    }
    // Each step runs the inner routine up to its next wait, which is then passed outwards so that
    // the outer routine sleeps just as long. A false step means the inner one has finished.
    Routine stepsByHand(Routine inner) {
        while (inner.step()) co_await inner.waitingFor();
        trace += '.';
    }
    Routine throws() {
        co_await nextFrame();
        Ref<Object>()->destroy();
    }
};

struct Timing : testing::Test {
    // Members are initialised in order, so the run exists before the actor is created in it.
    TestRun run;
    Actor& actor = createObject("actor").add<Actor>();
};

TEST_F(Timing, ARoutineBeginsAtOnceAndWaitsExactly) {
    actor.startRoutine(actor.around(seconds(1)));
    // A default frame lasts 1/60 second, so one second is up on frame 60 and not on frame 59.
    run.frame(59);
    EXPECT_EQ(actor.trace, "(");
    run.frame();
    EXPECT_EQ(actor.trace, "()");
}

TEST_F(Timing, OnlyRealTimeWaitsGoOnWhileTimeStandsStill) {
    {
        const TimeHold hold;
        // Setting the scale during a hold does not start time again, so the scaled wait and the
        // call stay pending.
        setTimeScale(1);
        actor.startRoutine(actor.around(seconds(0.1f)));
        actor.startRoutine(actor.around(realSeconds(0.5f)));
        actor.callAfter(0.1f, &Actor::ring);
        run.wait(1);
        EXPECT_EQ(actor.trace, "(()");
    }
    run.wait(0.1f);
    EXPECT_EQ(actor.trace, "(()r)");
}

TEST_F(Timing, RoutinesOutliveDisablingButNotDeactivation) {
    const RoutineHandle routine = actor.startRoutine(actor.around(seconds(1)));
    actor.setEnabled(false);
    run.frame();
    EXPECT_TRUE(routine.running());

    actor.object().setActive(false);
    // Starting on an inactive object gives a handle that is not running, and the body does not
    // begin: the trace ends with a single bracket.
    EXPECT_FALSE(actor.startRoutine(actor.around(nextFrame())).running());
    actor.object().setActive(true);
    run.wait(2);
    EXPECT_EQ(actor.trace, "(");
}

TEST_F(Timing, ARoutineThatStopsOrThrowsCountsAsEnded) {
    actor.own = actor.startRoutine(actor.stopsItself());
    actor.startRoutine(actor.after(actor.own));
    actor.startRoutine(actor.after(actor.startRoutine(actor.throws())));
    run.frame(5);
    EXPECT_EQ(actor.trace, "s!!");
    EXPECT_EQ(run.log.takeFaults().size(), 1U);
}

TEST_F(Timing, ARoutineCanStepAnotherByHand) {
    bool open = false;
    actor.startRoutine(actor.stepsByHand(actor.around(until([&open] { return open; }))));
    run.frame(3);
    EXPECT_EQ(actor.trace, "(");
    open = true;
    run.frame();
    EXPECT_EQ(actor.trace, "().");
}

TEST_F(Timing, TheEndOfTheFrameComesAfterDrawing) {
    actor.startRoutine(actor.around(endOfFrame()));
    run.engine().frame(0.01f, [this] { actor.trace += 'd'; });
    EXPECT_EQ(actor.trace, "(d)");
}

TEST_F(Timing, DelayedCallsRunWhileInactiveAndAreCancelledByName) {
    actor.callAfter(0.2f, &Actor::ring);
    actor.callAfter(0.1f, &Actor::knock);
    actor.callAfter(0.3f, &Actor::knock);
    // Takes away both pending knocks, at 0.1 and 0.3, and leaves the ring.
    actor.cancelCalls(&Actor::knock);
    actor.object().setActive(false);
    run.wait(1);
    EXPECT_EQ(actor.trace, "r");
}

TEST_F(Timing, TweensEaseOutAndEndSilentlyWithTheirTarget) {
    Object& doomed = createObject("doomed");
    tweenPosition(doomed, worldUp, 1).onComplete([this] { actor.knock(); });
    tweenPosition(actor.object(), {4, 0, 0}, 1).onComplete([this] { actor.ring(); });
    tweenSpin(actor.object(), {360, 0, 0}, 1).ease(Ease::Linear);
    run.wait(0.5f);
    // The default ease covers 3 of 4 units in half the time, as 1 - 0.5 * 0.5 = 0.75. The linear
    // spin is at 180 degrees, so up points down.
    EXPECT_TRUE(near(actor.object().position(), {3, 0, 0}));
    EXPECT_TRUE(near(actor.object().up(), -worldUp));
    doomed.destroy();
    run.wait(1);
    EXPECT_EQ(actor.object().position(), Vec3(4, 0, 0));
    EXPECT_EQ(actor.trace, "r");
}

TEST_F(Timing, AStallCountsAsOneLongestFrame) {
    run.engine().frame(5);
    EXPECT_FLOAT_EQ(gameTime(), Engine::longestFrame);
}

TEST(ThreadedQueue, WorkFromOtherThreadsRunsInTheNextFrame) {
    TestRun run;
    int done = 0;
    // The queue is fetched here on the test's own thread and copied into the worker. The counter
    // is changed just by the queued functions, which run inside frames, so it needs no lock.
    std::jthread worker([queue = mainThread(), &done] {
        for (int i = 0; i < 100; ++i) queue.post([&done] { ++done; });
    });
    run.frame(5);
    worker.join();
    // After the join no more posts can come, so one frame runs whatever the first five missed.
    run.frame();
    EXPECT_EQ(done, 100);
}

}  // namespace
}  // namespace tocalune
