/*
 * Checks the order in which components hear their callbacks, from the building of a scene to its
 * unloading, and then the hierarchy and events. A Witness writes each callback into one shared
 * list, and may also run a planned action in the middle of it. Tests trigger something, run a
 * frame where the effect is deferred, and compare the list with the exact order expected.
 */
#include <gmock/gmock.h>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/per_run.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all the tests here, so withScene clears it before a new run begins.
std::vector<std::string> heard;

std::vector<std::string> takeHeard() {
    return std::exchange(heard, {});
}

/// Notes its callbacks as "name.callback", and then does what the test has planned for them.
class Witness : public Behaviour {
public:
    std::map<std::string, std::function<void()>> plans;
    // Off by default, so that a test's expected list need not include callbacks that come with
    // every frame.
    bool hearsFrames = false;

private:
    void note(const std::string& callback) {
        // The note is written before the plan runs, so callbacks set off by the plan appear after
        // the one that caused them.
        heard.push_back(object().name + "." + callback);
        if (plans.contains(callback)) plans[callback]();
    }
    void noteFrame(const std::string& callback) {
        if (hearsFrames) note(callback);
    }
    void onCreate() override { note("create"); }
    void onEnable() override { note("enable"); }
    void onSceneLoaded() override { note("loaded"); }
    void onStart() override { note("start"); }
    void onPhysicsStep() override { noteFrame("step"); }
    void onUpdate() override { noteFrame("update"); }
    void onLateUpdate() override { noteFrame("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

Catalogue withScene(std::function<void(Scene&)> build) {
    heard.clear();
    // The third value is another name for the scene: loading "Again" makes "First" the active one.
    return {.scenes = {{"First", std::move(build), "Again"}, {"Empty", [](Scene&) {}}}};
}

TEST(Life, ASceneIsBuiltWholeThenCreatedNotifiedAndStarted) {
    TestRun run(withScene([](Scene& scene) {
        Object& a = scene.add("a");
        // Gets its Witness before a does, although a is the older object. The expected order shows
        // that callbacks follow the components and not the objects.
        scene.add("b").add<Witness>();
        a.add<Witness>();
        scene.add("hidden").add<Witness>().object().setActive(false);
        scene.add("off").add<Witness>().setEnabled(false);
        EXPECT_THAT(heard, IsEmpty());
    }));
    run.load("Again");
    EXPECT_EQ(activeSceneName(), "First");
    // The disabled component is created but not enabled, loaded or started, and the inactive
    // object hears nothing until it is first activated.
    EXPECT_THAT(takeHeard(), ElementsAre("b.create", "b.enable", "a.create", "a.enable", "off.create", "b.loaded",
                                         "a.loaded", "b.start", "a.start"));

    EXPECT_FALSE(findByName("hidden"));
    findByName("hidden", Among::All)->setActive(true);
    EXPECT_THAT(takeHeard(), ElementsAre("hidden.create", "hidden.enable"));
}

TEST(Life, ACopyIsEnabledAtOnceAndStartsBeforeItsFirstStep) {
    TestRun run(withScene({}));
    // Makes one frame exactly as long as one physics step, so a single "step" is due in it.
    run.frameTime = physicsStep;
    instantiate(Template("copy", [](Object& copy) { copy.add<Witness>().hearsFrames = true; }));
    EXPECT_THAT(takeHeard(), ElementsAre("copy.create", "copy.enable"));
    run.frame();
    EXPECT_THAT(takeHeard(), ElementsAre("copy.start", "copy.step", "copy.update", "copy.late"));

    setTimeScale(0);
    run.frame();
    // With time stopped no physics step falls due, but the two updates still come, with a delta of
    // zero.
    EXPECT_THAT(takeHeard(), ElementsAre("copy.update", "copy.late"));
    EXPECT_EQ(deltaTime(), 0);
}

TEST(Life, ActivationFromInsideACallbackKeepsEnablesAndDisablesPaired) {
    TestRun run(withScene({}));
    // Inactive from the start, so that adding components sets off no callbacks before the plan is
    // in place.
    Object& parent = createObject("parent").setActive(false);
    parent.add<Witness>().plans["enable"] = [&parent] { parent.setActive(false); };
    parent.addChild("child").add<Witness>();
    parent.setActive(true);
    run.frame();
    // The parent switches itself off while being enabled. It hears the matching disable, and the
    // child, which was not yet reached, hears nothing.
    EXPECT_THAT(takeHeard(), ElementsAre("parent.create", "parent.enable", "parent.disable"));
}

TEST(Life, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    TestRun run(withScene({}));
    const Ref<Object> parent = createObject("parent");
    const Ref<Witness> below = parent->addChild("child").add<Witness>();
    const Ref<Witness> alone = createObject("alone").add<Witness>();
    run.frame();
    heard.clear();

    // The child is marked for destruction both by itself and through its parent, yet it must hear
    // disable and destroy just once.
    below->object().destroy();
    parent->destroy();
    // Removes the component alone, after a delay: the object "alone" is still there at the end.
    alone->destroyComponent(0.5f);
    EXPECT_TRUE(below);
    run.frame();
    EXPECT_THAT(takeHeard(), ElementsAre("child.disable", "child.destroy"));
    EXPECT_FALSE(parent || below);
    EXPECT_TRUE(alone);
    run.wait(0.5f);
    EXPECT_FALSE(alone);
    EXPECT_TRUE(findByName("alone"));
}

TEST(Life, AnObjectDestroyedWhileBeingCreatedNeverTakesPart) {
    TestRun run(withScene([](Scene& scene) {
        Object& twin = scene.add("twin");
        // Destroyed in the middle of its own creation, the twin still gets its enable and later
        // the matching disable. Its child is not created, and by the time seeker starts, the twin
        // can no longer be found, even among inactive objects.
        twin.add<Witness>().plans["create"] = [&twin] { twin.destroy(); };
        twin.addChild("below").add<Witness>();
        scene.add("seeker").add<Witness>().plans["start"] = [] { EXPECT_FALSE(findByName("twin", Among::All)); };
    }));
    run.load("First");
    EXPECT_THAT(takeHeard(), ElementsAre("twin.create", "twin.enable", "seeker.create", "seeker.enable",
                                         "seeker.loaded", "seeker.start", "twin.disable", "twin.destroy"));
}

TEST(Life, UnloadingDisablesAllBeforeItDestroysAnyAndSparesTheKept) {
    TestRun run(withScene([](Scene& scene) {
        Object& hidden = scene.add("hidden").setActive(false);
        hidden.add<Witness>();
        // Wakes a hidden object in the middle of unloading. It must not be created then, so the
        // expected list has no entry for it.
        scene.add("a").add<Witness>().plans["disable"] = [&hidden] { hidden.setActive(true); };
        scene.add("b").add<Witness>();
        scene.add("kept").add<Witness>().object().keepAcrossScenes();
    }));
    run.load("First");
    heard.clear();
    loadScene("Empty");
    // loadScene only makes a request; the change happens in the next frame.
    EXPECT_THAT(heard, IsEmpty());
    run.frame();
    // Both disables come before the first destroy, so a component being disabled can still reach
    // its neighbours. The kept object is not disabled, and hears that the new scene has loaded.
    EXPECT_THAT(takeHeard(), ElementsAre("a.disable", "b.disable", "a.destroy", "b.destroy", "kept.loaded"));
}

TEST(Life, AnEmptyReferenceIsAFaultOfItsComponentAndTheFrameGoesOn) {
    TestRun run(withScene({}));
    createObject("careless").add<Witness>().plans["start"] = [] { Ref<Object>()->setActive(true); };
    createObject("next").add<Witness>();
    run.frame();
    // The fault is logged under the class of the component that caused it, and the start of "next"
    // still follows in the same frame.
    EXPECT_THAT(run.log.takeFaults(), ElementsAre(testing::HasSubstr("Witness: used an empty Ref<Object>")));
    EXPECT_EQ(heard.back(), "next.start");
}

TEST(Life, InspectingATemplateWakesNothing) {
    TestRun run(withScene({}));
    bool found = false;
    // The copy made for inspection has its components, but it hears no callbacks and does not
    // appear in the scene.
    Template("sample", [](Object& copy) { copy.add<Witness>(); }).inspect([&found](Object& copy) {
        found = static_cast<bool>(copy.get<Witness>());
    });
    run.frame();
    EXPECT_TRUE(found);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(findByName("sample", Among::All));
}

TEST(Life, RunLongStaticsStartOverWithANewEngine) {
    // Being static, the object itself outlives the restart; only its value goes back to 5.
    static PerRun<int> visits{5};
    TestRun run;
    visits = 9;
    EXPECT_EQ(visits.get(), 9);
    run.restart();
    EXPECT_EQ(visits.get(), 5);
}

TEST(Hierarchy, ReparentingKeepsTheWorldPoseAndScaleUnlessToldNotTo) {
    TestRun run;
    Object& anchor = createObject("anchor", {1, 2, 3}).setLocalEuler({0, 90, 0}).setLocalScale(2);
    Object& item = createObject("item", {5, 0, 0}).setLocalScale(0.5f);
    item.setParent(anchor);
    EXPECT_TRUE(near(item.position(), {5, 0, 0}));
    EXPECT_TRUE(near(item.forward(), worldForward));
    // Keeping a world scale of 0.5 under a parent scaled by 2 takes a local scale of 0.25.
    EXPECT_TRUE(near(item.localScale(), Vec3(0.25f)));

    item.setLocalPosition(worldForward);
    anchor.setLocalPosition({});
    // One unit forward is doubled by the anchor's scale and turned to the right by its yaw of 90,
    // which gives x 2.
    EXPECT_TRUE(near(item.position(), {2, 0, 0}));
    item.setParent(nullptr, Keep::LocalPose);
    EXPECT_TRUE(near(item.position(), worldForward));

    // A parent of scale zero has no inverse, so the world pose cannot be kept, but the local
    // values must still stay finite.
    item.setParent(anchor.setLocalScale(0));
    EXPECT_TRUE(isFinite(item.localPosition()) && isFinite(item.localScale()));
    // The anchor is already the item's parent, so this would close a loop in the hierarchy.
    EXPECT_THROW(anchor.setParent(item), std::logic_error);
}

TEST(Events, ListenersMayComeAndGoDuringARaise) {
    TestRun run;
    Event<int> event;
    std::string calls;
    Object& first = createObject("first");
    Object& removed = createObject("removed");
    Object& late = createObject("late");
    event.add(first, [&](int round) {
        calls += 'f';
        // Keeps the second round from adding the late listener again.
        if (round > 1) return;
        event.remove(removed);
        event.add(late, [&](int) { calls += 'l'; });
    });
    event.add(removed, [&](int) { calls += 'r'; });

    event.raise(1);
    event.raise(2);
    first.destroy();
    run.frame();
    event.raise(3);
    // In round 1 the removed listener is skipped and the late one has to wait, which gives "f".
    // Round 2 calls both, "fl". Destroying first takes its listener away, so round 3 adds only
    // "l".
    EXPECT_EQ(calls, "ffll");
}

}  // namespace
}  // namespace tocalune
