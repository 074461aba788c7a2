/*
 * Builds the main menu: the picked monkey performing on the backdrop's stage, and a canvas with
 * the root panel, the choice panels, settings, the exit dialog and the loading panel.
 * MainMenuHandler sits on the canvas as the hub; the builders fill its fields and tie the buttons
 * to its methods. Rewards that need an ad go through requestReward with a code instead. Small
 * behaviours look after themselves: ShowOff runs the monkey's tricks and RateUsOffer watches for a
 * link.
 */
#include "content/animations/monkey_clips.h"
#include "content/models/close_up.h"
#include "content/models/monkey_figure.h"
#include "content/scenes/frontend/backdrop.h"
#include "content/scenes/frontend/frontend.h"
#include "content/scenes/frontend/frontend_parts.h"
#include "content/scenes/frontend/links.h"
#include "content/scenes/frontend/menu_panels.h"
#include "content/scenes/frontend/rewards/reward_windows.h"
#include "content/scenes/kept_managers.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "game/frontend/main_menu_handler.h"
#include "game/frontend/menu_widgets.h"
#include "game/services/ad_triggers.h"
#include "game/services/remote_configuration_setting.h"
#include "game/services/rewarded_loading_ads.h"

namespace tocalune {
namespace {

// Also the size of the column's own area in addCoinOffers.
constexpr Vec2 sideButtonSize{112, 112};
constexpr float middleOfControls = 170;  // right of the screen's middle, clear of the monkey

/// Has the monkey on its object go through its tricks for ever.
class ShowOff : public Behaviour {
private:
    // Starts the routine from the first trick each time the monkey is enabled.
    void onEnable() override { startRoutine(perform()); }

    Routine perform() {
        // Lets a frame go by before the animator is first asked for a trick.
        co_await nextFrame();
        while (true) {
            for (const char* trick : tricks) {
                object().get<Animator>()->play(trick);
                // The loop has no end, so this wait is what hands control back to the game between
                // tricks.
                co_await seconds(trickTime);
            }
        }
    }

    // Passed to the animator by name, so each one has to match a state of monkey_clips::graph().
    // One round of six takes 18 seconds.
    static constexpr const char* tricks[] = {"Wave", "Dance", "Idle", "Cheer", "Dance", "Idle"};
    static constexpr float trickTime = 3;  ///< seconds
};

/// Shows the rate-us button once the remote configuration has brought a link for it.
class RateUsOffer : public Behaviour {
public:
    Ref<Object> button;

private:
    // Asks again each frame, because the configuration can arrive at any time after the menu
    // opens. It covers both a missing instance and an empty link, and hides the button again if
    // the link goes.
    void onUpdate() override {
        const auto& remote = RemoteConfigurationSetting::instance;
        button->setActive(remote && !remote->israteus.empty());
    }
};

Button& addSideButton(Object& column, std::string name, Sprite icon, std::string label, Color color) {
    return addButton(column, std::move(name), centred(sideButtonSize),
                     {.icon = std::move(icon), .label = std::move(label), .color = color, .cornerRadius = 28});
}

// The first two offers carry the ad badge and go through requestReward, where the code tells which
// reward is meant. The third calls the menu directly and shows no badge.
void addCoinOffers(Object& root, MainMenuHandler& menu) {
    Object& column = addRect(root, "CoinOffers", at(anchor::right, {-82, -20}, sideButtonSize));
    // Three buttons of 112 with two gaps of 26 take 388 in height.
    column.add<ColumnLayout>().spacing.y = 26;

    Button& free = addSideButton(column, "freecoinEvent", coinSprite(), "+100", palette::blue);
    free.onClick.add(menu, requestReward, RewardCode::FreeCoins);
    addAdBadge(free.object());

    Button& twice = addSideButton(column, "rewadedad2XClaim", Sprite::emoji("💰"), "Coins x2", palette::teal);
    twice.onClick.add(menu, requestReward, RewardCode::ClaimDouble);
    addAdBadge(twice.object());

    Button& claim = addSideButton(column, "ClaimButton", Sprite::emoji("🐷"), "Free 100", palette::coral);
    claim.onClick.add(menu, &MainMenuHandler::ClaimButton);
}

void addPlayButton(Object& root, MainMenuHandler& menu) {
    Button& play = addButton(root, "PlayBtnFun", centred({360, 120}, {middleOfControls, -90}),
                             {.icon = Symbol::Play, .label = "PLAY", .color = palette::orange, .key = Key::Enter});
    // Set on the finished label, which makes this word larger than on other buttons.
    labelOf(play).fontSize = 62;
    play.object().add<Sway>(Sway::Reach{.swell = 0.025f});
    play.onClick.add(menu, &MainMenuHandler::PlayBtnFun);
}

void addCornerButtons(Object& root, MainMenuHandler& menu) {
    addButton(root, "SettingBtn", at(anchor::topRight, {-156, -58}, {76, 76}),
              {.icon = "⚙️", .color = palette::banana})
        .onClick.add(menu, &MainMenuHandler::SettingBtn);
    addButton(root, "ExitState", at(anchor::topRight, {-64, -58}, {76, 76}),
              {.icon = Symbol::Close, .color = palette::coral})
        .onClick.add(menu, &MainMenuHandler::ExitState);
}

void addFeedingClock(Object& root) {
    Object& pill = addPanel(root, "FeedingClock", centred({340, 54}, {middleOfControls, -204})).object();
    addLabel(pill, "Caption", at(anchor::left, {118, 0}, {200, 40}), "🍌 Feeding time in", 22);
    Text& time =
        addLabel(pill, "timeText", at(anchor::right, {-66, 0}, {104, 40}), "", 22, palette::coral.darker(0.15f));
    // Keeps the start of the time next to the caption when its digits change width.
    time.alignment = anchor::left;
    pill.add<RandomTimeDisplay>().timeText = time;
}

void addLinks(Object& root, MainMenuHandler& menu) {
    menu.privacyLink = links::privacy;
    menu.moreGamesLink = links::moreGames;

    Object& row = addLinkRow(root);
    // Has no link yet, so it starts hidden.
    Button& rate = addLinkButton(row, "RateUs", "Rate us", {});
    rate.onClick.add(menu, &MainMenuHandler::RateUs);
    // Placed on the row, which stays active; on the hidden button itself it would get no updates
    // and could not bring the button back.
    row.add<RateUsOffer>().button = rate.object();
    addLinkButton(row, "MoreGames", "More games", links::moreGames).onClick.add(menu, &MainMenuHandler::MoreGames);
    addLinkButton(row, "PrivacyPolicy", "Privacy", links::privacy).onClick.add(menu, &MainMenuHandler::PrivacyPolicy);
}

// The column, the corner buttons and the links hang on this one object, so they show and hide
// together with the logo and the play button.
Object& addRootPanel(Object& canvas, MainMenuHandler& menu) {
    Object& root = addRect(canvas, "MainMenuPanal");
    root.add<ShowBannerAds>();
    addLogo(root, anchor::centre, {middleOfControls, 130});
    menu._Coin = addCoinPill(root, "_Coin", anchor::topLeft, {122, -56});
    addPlayButton(root, menu);
    addFeedingClock(root);
    addCornerButtons(root, menu);
    addCoinOffers(root, menu);
    addLinks(root, menu);
    return root;
}

Object& addExitPanel(Object& canvas, MainMenuHandler& menu) {
    const Dialog dialog = addDialog(canvas, "ExitPanal", {560, 380}, "Leaving?", palette::coral);
    addInterstitial(dialog.root, &ShowInterstitialAdsScipt::IsExitAds);
    dialog.root.add<ShowMediumBannerAds>();
    addIcon(dialog.card, "Monkey", centred({116, 116}, {0, 76}), "🙈");
    addLabel(dialog.card, "Question", centred({480, 50}, {0, -18}), "Do you really want to quit?", 32);

    // Has no key of its own, while "Stay" answers to Escape, so leaving takes a deliberate press
    // of this button.
    addButton(dialog.card, "ExitStateYes", at(anchor::bottom, {-122, 72}, {216, 80}),
              {.label = "Quit", .color = palette::coral})
        .onClick.add(menu, &MainMenuHandler::ExitStateYes);
    addButton(dialog.card, "ExitStateNo", at(anchor::bottom, {122, 72}, {216, 80}),
              {.label = "Stay", .key = Key::Escape})
        .onClick.add(menu, &MainMenuHandler::ExitStateNo);
    return dialog.root;
}

/// Only one of the menu's two count-downs ever runs, so they share a display.
Object& addLoadingPanel(Object& canvas, MainMenuHandler& menu, Object& stage) {
    Object& panel = addCountdownScreen(canvas, "LoadingPanal", menu);
    // Has to follow addCountdownScreen, which fills the two fields copied here.
    menu.fillBar1 = menu.fillBar;
    menu.loadingText1 = menu.loadingText;
    addInterstitial(panel, &ShowInterstitialAdsScipt::IsMainMenuSixAds);
    // The stage belongs to the scene and not to the canvas, so no panel covers or hides it by its
    // own state; this component is given it for that reason.
    panel.add<onenableordisable>().obj = stage;
    return panel;
}

}  // namespace

void buildMainMenu(Scene& scene) {
    addKeptManagers(scene);
    Object& stage = addBackdrop(scene);
    Object& monkey = refineForCloseUp(addMonkeyFigure(stage, pickedDoll())).setLocalScale(1.1f);
    // Goes on before ShowOff, which fetches the animator from this same object.
    monkey.add<Animator>(monkey_clips::graph());
    monkey.add<ShowOff>();

    Object& canvas = addCanvas(scene, "MenuCanvas");
    auto& menu = canvas.add<MainMenuHandler>();
    // The handler is passed in while the panel is built, since its buttons are tied to it and its
    // coin label is stored in it.
    menu.MainMenuPanal = addRootPanel(canvas, menu);
    addChoicePanels(canvas, menu);
    addSettingsPanel(canvas, menu);
    menu.ExitPanal = addExitPanel(canvas, menu);
    menu.LoadingPanal = addLoadingPanel(canvas, menu, stage);
    // Follows the reference in MainMenuPanal, so that field must be set by now.
    addRewardWindows(scene, *menu.MainMenuPanal);
}

}  // namespace tocalune
