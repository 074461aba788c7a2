/*
 * Builds the bicycle scene and measures its ride controls on screens of three proportions. Each
 * button must lie on the canvas and keep its distance from the other buttons and from the
 * readouts, and a caption must fit on one line.
 */
#include <gtest/gtest.h>

#include "content/scenes/bicycle/bicycle_scene.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "support/test_run.h"
#include "support/ui_frames.h"

namespace tocalune {
namespace {

struct RideScreen : testing::Test {
    RideScreen() { run.build(buildBicycleScene); }

    TestRun run;
};

TEST_F(RideScreen, NoButtonTouchesAnotherOrTheReadoutsAndEachCaptionTakesOneLine) {
    Fonts fonts;
    std::vector<Ref<Object>> buttons;
    for (const Ref<Button>& button : findByName("RideControls")->getAllInChildren<Button>()) {
        buttons.emplace_back(button->object());
    }
    // Guards against a search that finds too few buttons, which would let the loops below pass
    // without checking much.
    ASSERT_GE(buttons.size(), 17u);
    std::vector<Ref<Object>> readouts;
    for (const char* name : {"Flag", "Progress", "CoinPill", "SpeedText"}) readouts.push_back(findByName(name));

    constexpr float gap = 6;  // canvas units between any two, so that a thumb finds its own
    // The proportions are 4:3, 16:9 and 21:9.
    for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        graphics().screenSize = screen;
        // The frames are measured after this, once the layout has had a frame to follow the new
        // size.
        run.frame();
        for (auto a = buttons.begin(); a != buttons.end(); ++a) {
            const UiFrame frame = uiFrame(**a);
            EXPECT_TRUE(onCanvas(frame)) << (*a)->name;
            // Stopping at a compares each pair once and no button with itself.
            for (auto b = buttons.begin(); b != a; ++b) {
                EXPECT_FALSE(overlap(frame, uiFrame(**b), gap))
                    << (*a)->name << " and " << (*b)->name << " at " << screen.x;
            }
            for (const Ref<Object>& readout : readouts) {
                EXPECT_FALSE(overlap(frame, uiFrame(*readout), gap))
                    << (*a)->name << " and " << readout->name << " at " << screen.x;
            }
            const Ref<Object> caption = (*a)->descendant("Label");
            if (!caption) continue;  // the arrows that steer
            const Text& label = *caption->get<Text>();
            EXPECT_EQ(typesetInPlace(label, fonts).lines, 1) << label.text << " at " << screen.x;
        }
    }
}

}  // namespace
}  // namespace tocalune
