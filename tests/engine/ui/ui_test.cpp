/*
 * Tests the user interface from the outside: fingers and keys are queued as raw input, a frame
 * runs, and the tests look at what the controls heard. Buttons made by addButton write their
 * presses, releases and clicks into one shared string, which shows their order across controls.
 * Other tests ask directly for positions, covered controls and layouts. Pixel positions suppose a
 * screen of 1280 by 720 unless a test sets another.
 */
#include "engine/ui/ui.h"

#include "engine/core/game_time.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

using Phase = FingerEvent::Phase;

// The centre of the 1280 by 720 screen, where a button placed without an offset lies.
constexpr Vec2 middle{640, 360};

// Sums the drag it receives and keeps the number of fingers currently down on it, which must
// return to 0 once each press has had its release.
class DragRecorder : public Component, public PointerHandler {
public:
    Vec2 dragged;
    int fingers = 0;

private:
    void onPointerDown(const Pointer&) override { ++fingers; }
    void onPointerDrag(const Pointer& pointer) override { dragged += pointer.delta; }
    void onPointerUp(const Pointer&) override { --fingers; }
};

class UiTest : public testing::Test {
protected:
    static Object& addCanvas(int sortOrder) {
        Object& object = createObject("Canvas");
        object.add<Canvas>().sortOrder = sortOrder;
        return object;
    }

    /// It writes what happens to it into `heard`.
    Button& addButton(const std::string& name, const Placement& placement = centred({100, 100})) {
        auto& button = addRect(canvas, name, placement).add<Button>();
        // The name is captured by value, because the parameter may be gone when the button is
        // pressed. The string belongs to the fixture.
        button.onPress.add(button, [this, name] { heard += name + " down, "; });
        button.onRelease.add(button, [this, name] { heard += name + " up, "; });
        button.onClick.add(button, [this, name] { heard += name + " click, "; });
        return button;
    }

    static Object& addCover(Object& parent) {
        Object& cover = addRect(parent, "Cover");
        // An image without this flag lets touches through to what lies below it.
        cover.add<Image>().blocksTouches = true;
        return cover;
    }

    // Each event gets a frame of its own, so a press and its release are not handled together.
    void finger(Phase phase, Vec2 pixel, int id = 0) {
        input().queueFinger({phase, id, pixel});
        run.frame();
    }
    void key(Key pressed, bool down) {
        input().queueKey(pressed, down);
        run.frame();
    }
    static Vec3 centreOf(const Object& object) { return {ui().screenCentre(object), 0}; }

    // Declared first, so the run exists before the canvas is created and is destroyed after the
    // other members.
    TestRun run;
    Object& canvas = addCanvas(0);
    std::string heard;
};

TEST_F(UiTest, ControlsKeepToTheirAnchorsOnEveryScreenShape) {
    // The layout is scaled by the smaller of width / 1280 and height / 720. At 640 by 480 that is
    // 0.5, so the offset of -100, -50 becomes -50, -25 and the centre 590, 455. At 3360 by 1440 it
    // is 2, which gives 3160, 1340.
    const Object& corner = addRect(canvas, "Corner", at(anchor::topRight, {-100, -50}, {80, 80}));
    const std::pair<glm::ivec2, Vec3> cases[] = {
        {{1280, 720}, {1180, 670, 0}}, {{640, 480}, {590, 455, 0}}, {{3360, 1440}, {3160, 1340, 0}}};
    for (const auto& [screen, expected] : cases) {
        graphics().screenSize = screen;
        // No frame runs after the change of screen size, so the position must be worked out when
        // it is asked for.
        EXPECT_TRUE(near(centreOf(corner), expected));
    }
}

TEST_F(UiTest, TouchesFollowRotationAndScale) {
    Object& bar = addButton("bar", centred({200, 20})).object().setLocalEuler({0, 0, 45}).setLocalScale(2);
    // Scaled by 2, the bar reaches 200 from its centre along the diagonal but just 20 across it.
    // The point lies about 184 out along the bar; the next one is as far out across it.
    EXPECT_EQ(ui().topmostAt(middle + Vec2(130, 130)), Ref(bar));
    EXPECT_FALSE(ui().topmostAt(middle + Vec2(130, -130)));
    // A scale of zero leaves no area to hit and cannot be inverted, so the answer must be nothing.
    bar.setLocalScale(0);
    EXPECT_FALSE(ui().topmostAt(middle));
}

TEST_F(UiTest, OnlyBlockingGraphicsAboveAControlCoverIt) {
    Button& button = addButton("a");
    // Its centre lies at 640 + 700 = 1340 and its left edge at 1290, past the right edge of the
    // screen.
    Button& offScreen = addButton("b", centred({100, 100}, {700, 0}));
    addRect(canvas, "Decoration").add<Image>();
    // This cover blocks touches but lies on a canvas sorted below the buttons, and the decoration
    // lies above them but does not block. Neither takes the button away.
    addCover(addCanvas(-1));
    EXPECT_EQ(ui().pressableButtons(), std::vector{Ref(button)});
    EXPECT_FALSE(ui().reachable(offScreen.object()));

    addCover(addCanvas(1));
    EXPECT_FALSE(ui().reachable(button.object()));
    EXPECT_TRUE(ui().pressableButtons().empty());
}

TEST_F(UiTest, APressIsAlwaysReleasedButClicksOnlyWhenLiftedOnTheButton) {
    Button& button = addButton("a");
    const auto pressAnd = [&](const std::function<void()>& meanwhile, Phase end = Phase::Up, Vec2 where = middle) {
        finger(Phase::Down, middle);
        meanwhile();
        finger(end, where);
        EXPECT_FALSE(button.held());
        // Hands back what was heard and empties the string, so each expectation below sees its own
        // press alone.
        return std::exchange(heard, {});
    };
    // Buttons must keep working while the game's time stands still.
    setTimeScale(0);
    EXPECT_EQ(pressAnd([] {}), "a down, a up, a click, ");
    EXPECT_EQ(pressAnd([] {}, Phase::Up, {10, 10}), "a down, a up, ");
    EXPECT_EQ(pressAnd([] {}, Phase::Cancel), "a down, a up, ");
    // A button disabled during the press still gets its release, so listeners are not left with a
    // press that has no end, but no click.
    EXPECT_EQ(pressAnd([&] { button.interactable = false; }), "a down, a up, ");
    EXPECT_EQ(pressAnd([] {}), "");
    button.interactable = true;
    // The finger has not moved, but the new cover now lies over the button, so the lift no longer
    // counts as being on it.
    EXPECT_EQ(pressAnd([&] { addCover(canvas); }), "a down, a up, ");
}

TEST_F(UiTest, AHeldButtonIsReleasedWhenHiddenAndForgottenWhenDestroyed) {
    Object& button = addButton("a").object();
    finger(Phase::Down, middle);
    button.setActive(false);
    // The release comes in the next frame, without the finger having been lifted.
    run.frame();
    EXPECT_EQ(heard, "a down, a up, ");

    button.setActive(true);
    // This lift belongs to the press that hiding has already ended, so it adds neither a release
    // nor a click.
    finger(Phase::Up, middle);
    finger(Phase::Down, middle);
    button.destroy();
    run.frame();
    finger(Phase::Up, middle);
    EXPECT_EQ(heard, "a down, a up, a down, ");
}

TEST_F(UiTest, EachFingerStaysWithTheControlItCameDownOn) {
    graphics().screenSize = {2560, 1440};
    const auto& area = addRect(canvas, "Area").add<DragRecorder>();
    addButton("a");
    // The screen is twice as large in both directions, so the middle moves to pixel 1280, 720.
    const Vec2 onButton = middle * 2.0f;

    finger(Phase::Down, {80, 120}, 1);
    finger(Phase::Down, onButton, 2);
    finger(Phase::Down, onButton, 3);
    finger(Phase::Move, onButton, 1);
    finger(Phase::Move, onButton + 10.0f, 2);
    // Finger 1 moved by 1200, 600 pixels, which is 600, 300 in layout units at scale 2. Ending
    // above the button does not stop its drag, and the 10 pixels of finger 2 are not added.
    EXPECT_EQ(area.dragged, Vec2(600, 300));

    finger(Phase::Up, onButton, 1);
    finger(Phase::Up, onButton, 2);
    EXPECT_EQ(area.fingers, 0);
    // Fingers 2 and 3 hold the same button. It is pressed once, and lifting the first of them
    // releases nothing.
    EXPECT_EQ(heard, "a down, ");
    finger(Phase::Up, onButton, 3);
    EXPECT_EQ(heard, "a down, a up, a click, ");
}

TEST_F(UiTest, AKeyPressesTheTopmostUncoveredButtonThatCarriesIt) {
    addButton("a", centred({100, 100}, {-200, 0})).key = Key::E;
    addButton("b").key = Key::E;
    key(Key::E, true);
    // The click comes with the press of a key, not with its release, and holding the key for
    // further frames does not repeat it.
    run.frame(3);
    EXPECT_EQ(heard, "b down, b click, ");
    key(Key::E, false);

    addCover(canvas);
    key(Key::E, true);
    // The release from the line above the cover has arrived, but the second press found both
    // buttons covered and did nothing.
    EXPECT_EQ(heard, "b down, b click, b up, ");
}

TEST_F(UiTest, LayoutsCloseTheGapsOfHiddenChildren) {
    Object& list = addRect(canvas, "List", at(anchor::bottomLeft, {200, 200}, {400, 400}));
    auto& grid = list.add<GridLayout>(2);
    grid.spacing = {10, 20};
    grid.alignment = anchor::topLeft;
    std::vector<Ref<Object>> cells;
    for (int i = 0; i < 3; ++i) cells.emplace_back(addRect(list, "Cell", centred({100, 60})));

    // The list spans 0 to 400 both ways and fills from the top left. The second cell is centred at
    // x = 100 + 10 + 50 = 160 and y = 400 - 30 = 370; the third starts a row, at y = 400 - 60 - 20
    // - 30 = 290.
    EXPECT_TRUE(near(centreOf(*cells[1]), {160, 370, 0}));
    EXPECT_TRUE(near(centreOf(*cells[2]), {50, 290, 0}));
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 140);

    cells[0]->setActive(false);
    // The third cell moves up into the second place, and the single row left needs a height of 60
    // instead of 60 + 20 + 60. No frame is needed for either.
    EXPECT_TRUE(near(centreOf(*cells[2]), {160, 370, 0}));
    EXPECT_FLOAT_EQ(grid.preferredHeight(), 60);
}

}  // namespace
}  // namespace tocalune
