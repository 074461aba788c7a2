/*
 * Feeds raw key and finger events into the input queue and reads the result back as keys and axes.
 * Queued events take effect when the next frame runs, passing through the on-screen stick, look
 * area and button that the fixture builds. Most tests press something, take it away in some
 * manner, and check that nothing stays held.
 */
#include "engine/input/input.h"

#include "content/widgets/touch_widgets.h"
#include "content/widgets/widgets.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using Phase = FingerEvent::Phase;

class InputTest : public testing::Test {
protected:
    static constexpr Vec2 onStick{150, 150};
    // Serves both as the place of the button and as the point where a finger presses it.
    static constexpr Vec2 onJump{1180, 100};
    static constexpr Vec2 onNothing{800, 400};

    InputTest() {
        run.build([this](Scene& scene) {
            controls = addCanvas(scene, "Controls");
            addLookArea(*controls);
            addStick(*controls);
            addKeyButton(*controls, "Jump", at(anchor::bottomLeft, onJump, {100, 100}), {.key = Key::Space});
        });
    }

    /// One finger pushes the stick forward, another holds the button, and a key is down.
    void holdEverything() {
        input().queueFinger({Phase::Down, 1, onStick});
        // Pushes far enough for the stick to reach its full value of 1.
        input().queueFinger({Phase::Move, 1, onStick + Vec2(0, 300)});
        input().queueFinger({Phase::Down, 2, onJump});
        input().queueKey(Key::A, true);
        run.frame();
    }

    static bool idle() {
        return input().rawAxis("Vertical") == 0 && input().rawAxis("Horizontal") == 0 && !input().keyHeld(Key::Space);
    }

    TestRun run;
    Ref<Object> controls;
};

TEST_F(InputTest, APressWithinOneFrameIsSeenOnce) {
    input().queueKey(Key::E, true);
    // The release arrives before the frame has run, yet the press must still be reported for that
    // one frame.
    input().queueKey(Key::E, false);
    input().queueFinger({Phase::Down, 1, onJump});
    input().queueFinger({Phase::Up, 1, onJump});
    run.frame();
    EXPECT_TRUE(input().keyPressed(Key::E) && input().keyPressed(Key::Space));
    run.frame();
    for (const Key key : {Key::E, Key::Space}) EXPECT_FALSE(input().keyPressed(key) || input().keyHeld(key));
}

TEST_F(InputTest, AButtonThatHoldsItsOwnKeyLetsGoWithTheKeyboard) {
    input().queueKey(Key::Space, true);
    // The second frame gives the button, now held through the keyboard, a chance to press its own
    // key. If it did, Space would stay down after the keyboard lets go.
    run.frame(2);
    EXPECT_TRUE(findByName("Jump")->get<Button>()->held());
    input().queueKey(Key::Space, false);
    run.frame();
    EXPECT_TRUE(idle());
}

TEST_F(InputTest, SeveralFingersWorkAtOnce) {
    input().queueFinger({Phase::Down, 3, onNothing});
    // A drag of 40 across and 80 down reads as 1 and -2, so 40 units make one unit of look.
    input().queueFinger({Phase::Move, 3, onNothing + Vec2(40, -80)});
    holdEverything();
    EXPECT_FLOAT_EQ(input().rawAxis("Vertical"), 1);
    EXPECT_FLOAT_EQ(input().rawAxis("Horizontal"), -1);
    EXPECT_FLOAT_EQ(input().rawAxis("Mouse X"), 1);
    EXPECT_FLOAT_EQ(input().rawAxis("Mouse Y"), -2);
    EXPECT_TRUE(input().keyHeld(Key::Space));
    // The smoothed axis lags behind the raw one: under half after one frame, full after another
    // 0.3 seconds.
    EXPECT_LT(input().axis("Vertical"), 0.5f);

    run.wait(0.3f);
    EXPECT_FLOAT_EQ(input().axis("Vertical"), 1);
    // Look is movement within a frame, so a resting finger gives zero.
    EXPECT_EQ(input().rawAxis("Mouse X"), 0);
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    holdEverything();
    run.engine().setFocus(false);
    run.frame(2);
    EXPECT_TRUE(idle());
}

TEST_F(InputTest, HiddenControlsLetGo) {
    holdEverything();
    // Hiding the controls does not touch the keyboard, so this key must be let go by hand for the
    // axis to return to zero.
    input().queueKey(Key::A, false);
    controls->setActive(false);
    run.frame();
    EXPECT_TRUE(idle());
}

TEST_F(InputTest, ABlockMutesKeysAndEndsTouches) {
    holdEverything();
    {
        const InputBlock block;
        input().queueKey(Key::W, true);
        run.frame();
        EXPECT_TRUE(idle());
        EXPECT_FALSE(input().keyPressed(Key::W));
        input().queueKey(Key::W, false);
    }
    run.frame();
    // Neither the fingers nor A were released, so being idle here shows that the block ended them
    // and did not just pause them.
    EXPECT_TRUE(idle());
}

TEST(KeyTest, EveryKeyIsFoundByItsName) {
    for (std::size_t i = 0; i < keyCount; ++i) EXPECT_EQ(keyNamed(keyName(static_cast<Key>(i))), static_cast<Key>(i));
    EXPECT_EQ(keyNamed("space"), Key::Space);
    // An unknown name gives Key::None instead of failing.
    EXPECT_EQ(keyNamed("Hyper"), Key::None);
}

}  // namespace
}  // namespace tocalune
