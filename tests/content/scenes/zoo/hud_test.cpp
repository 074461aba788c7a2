/*
 * Builds the HUD by itself and checks its layout at several screen shapes, then the keys that its
 * prompts answer to. Objects are first shown, or the screen size changed, and a frame is run
 * before anything is measured or pressed, so that the HUD can follow the change.
 */
#include "content/scenes/zoo/hud.h"

#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "game/player/ui_manager.h"
#include "game/tasks/errand.h"
#include "support/test_run.h"
#include "support/ui_frames.h"

namespace tocalune {
namespace {

class HudTest : public testing::Test {
protected:
    HudTest() {
        run.build([this](Scene& scene) { hud = addHud(scene); });
    }

    TestRun run;
    Hud hud;
};

TEST_F(HudTest, NothingOverlapsOrLeavesTheScreenWhicheverButtonsShow) {
    std::vector<Ref<Object>> shown;
    // Among::All reaches buttons that are still hidden. The unlocking buttons and the helmet
    // button stay out of the comparison and are not switched on.
    for (const Ref<Button>& button : hud.controls->getAllInChildren<Button>(Among::All)) {
        const bool unlocks = button->object().name.starts_with("Unlock");
        if (!unlocks && button != hud.helmetBtn) shown.emplace_back(button->object().setActive(true));
    }
    for (const char* name : {"Stick", "Map", "Gems", "TaskBanner", "Speech", "AdCount", "PauseBtn", "SuccessPanal1"}) {
        shown.push_back(findByName(name, Among::All));
    }

    for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(2520, 1080)}) {
        graphics().screenSize = screen;
        run.frame();
        for (auto a = shown.begin(); a != shown.end(); ++a) {
            const UiFrame frame = uiFrame(**a);
            EXPECT_TRUE(onCanvas(frame)) << (*a)->name;
            // Stopping at a compares each pair once and no object with itself: three objects give
            // three pairs.
            for (auto b = shown.begin(); b != a; ++b) {
                EXPECT_FALSE(overlap(frame, uiFrame(**b))) << (*a)->name << " and " << (*b)->name << " at " << screen.x;
            }
        }
    }
}

TEST_F(HudTest, EveryPromptsCaptionTakesOneLine) {
    Fonts fonts;
    // The action button's caption depends on the errand, so it is tried with every errand's text
    // and with this one, while the other prompts are tried with the text they already have.
    std::vector<std::string> elephantsCaptions{"Take Gate Key"};
    for (const Errand& errand : allErrands()) elephantsCaptions.emplace_back(errand.caption);
    for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(1280, 720), glm::ivec2(1680, 720)}) {
        graphics().screenSize = screen;
        run.frame();
        for (const Ref<Button>& button : hud.prompts->getAllInChildren<Button>(Among::All)) {
            const Ref<Object> caption = button->object().descendant("Label");
            if (!caption) continue;
            Text& label = *caption->get<Text>();
            const bool elephants = button == hud.actionButton;
            // The conditional makes a new vector that lasts as long as the loop, so writing to
            // label.text below does not alter the list being walked.
            for (const std::string& text : elephants ? elephantsCaptions : std::vector{label.text}) {
                label.text = text;
                const SetText set = typesetInPlace(label, fonts);
                EXPECT_EQ(set.lines, 1) << text << " at " << screen.x;
                // A caption may shrink to fit its line, but not below 55 percent of its size: one
                // set at 40 must stay at 22 or more.
                EXPECT_GE(set.fontSize, 0.55f * label.fontSize) << text << " at " << screen.x;
            }
        }
    }
}

TEST_F(HudTest, TheFirstPromptThatShowsIsOnE) {
    std::string pressed;
    hud.pickBtn->onClick.add(hud.hub, [&pressed] { pressed += "pick "; });
    hud.talkButton->onClick.add(hud.hub, [&pressed] { pressed += "talk "; });
    // The first frame lets a prompt that has just been shown take its key. Press and release are
    // then queued together, which makes one tap within a single frame.
    const auto press = [this](Key key) {
        run.frame();
        input().queueKey(key, true);
        input().queueKey(key, false);
        run.frame();
    };

    // Alone, talk answers to E. Once pick shows as well, it takes E and talk moves to R, which
    // gives "talk pick talk ".
    hud.talkButton->object().setActive(true);
    press(Key::E);
    hud.pickBtn->object().setActive(true);
    press(Key::E);
    press(Key::R);
    EXPECT_EQ(pressed, "talk pick talk ");
}

}  // namespace
}  // namespace tocalune
