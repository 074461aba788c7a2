/*
 * Adds the rewards to a scene: one object for the quest manager, the sound controller and the hub,
 * a canvas for the three windows, and buttons on the menu's root. The hub ties them together,
 * holding the menu root and the windows, while the buttons only call its methods. The windows are
 * built before the buttons, so the hub has all its references by the time a button is bound to it.
 */
#include "content/scenes/frontend/rewards/reward_windows.h"

#include "content/scenes/frontend/rewards/prize.h"
#include "content/scenes/frontend/rewards/windows.h"
#include "content/sounds/sounds.h"
#include "content/widgets/widgets.h"
#include "engine/core/scene.h"
#include "game/frontend/rewards/reward_hub.h"
#include "game/frontend/rewards/sound_controller.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

using Velkaro::Main;
using Velkaro::QuestManager;

void addQuests(QuestManager& manager) {
    const auto addQuest = [&manager](int presents, std::string description, int coins) {
        // The index is the list's size before the push, so it always equals the quest's position:
        // 0, 1, 2.
        manager.quests.push_back({.index = static_cast<int>(manager.quests.size()),
                                  .goal = Velkaro::QuestGoals::COLLECT_DAILY_REWARDS,
                                  .maxValue = presents,
                                  .description = std::move(description),
                                  .rewards = {.icon = prizeSprite(coins), .count = coins}});
    };
    // The amount also picks the picture through prizeSprite: 150 gives the stacks, 400 the bag and
    // 1000 the chest.
    addQuest(1, "Collect a daily reward", 150);
    addQuest(3, "Collect 3 daily rewards", 400);
    addQuest(7, "Collect 7 daily rewards", 1000);
}

void addWindowButtons(Main& hub, Object& menuRoot) {
    // `look` is taken by value, so rounding its corners changes only this button's copy. The
    // button is returned so that the daily one can carry a badge.
    const auto addEntry = [&](std::string name, float height, ButtonLook look, void (Main::*open)()) -> Button& {
        look.cornerRadius = 28;
        Button& button = addButton(menuRoot, std::move(name), at(anchor::left, {104, height}, {132, 124}), look);
        button.onClick.add(hub, open);
        button.onClick.add(hub, playButtonClick);
        return button;
    };
    Button& daily =
        addEntry("OnClickDailyRewardsButton", 140, {.icon = "🎁", .label = "Daily", .color = palette::orange},
                 &Main::OnClickDailyRewardsButton);
    // The badge hangs below its button, which is why the next one is 172 further down and not 148.
    // The button ends at height 78, the badge at 46, and the quests button begins at 30.
    hub.rewardTimerText =
        addBadge(daily.object(), "rewardTimerText", at(anchor::bottom, {0, -16}, {168, 32}), "", palette::ink);
    addEntry("OnClickQuestButton", -32, {.icon = "📜", .label = "Quests", .color = palette::blue},
             &Main::OnClickQuestButton);
    addEntry("OnClickSpinwheelButton", -180, {.icon = "🎡", .label = "Spin", .color = palette::grape},
             &Main::OnClickSpinwheelButton);
}

}  // namespace

void addRewardWindows(Scene& scene, Object& menuRoot) {
    Object& managers = scene.add("Rewards");
    addQuests(managers.add<QuestManager>());
    auto& player = managers.add<Velkaro::SoundController>();
    // The object that holds the controller also serves as its listener object.
    player.AudioListenerObject = managers;
    player.sounds = {sounds::spinTick(), sounds::spinWin(), sounds::collection()};

    Object& canvas = addCanvas(scene, "RewardWindows", canvas_order::dialogs);
    auto& hub = managers.add<Main>();
    hub.MainMenu = menuRoot;
    hub.DailyRewardsWindow = addDailyRewardsWindow(canvas);
    hub.QuestWindow = addQuestWindow(canvas);
    hub.SpinWheelWindow = addSpinWheelWindow(canvas);
    addWindowButtons(hub, menuRoot);
}

}  // namespace tocalune
