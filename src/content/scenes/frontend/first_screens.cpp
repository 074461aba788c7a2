/*
 * Builds the two scenes that can come before the main menu. The consent scene has a welcome card
 * and a loading screen, both driven by one controller. The intro scene has two forms, chosen by
 * whether a coin balance is stored: a monkey with a story that types itself out, or a plain splash
 * screen. In each case the driving component is added to the canvas first, because the panels'
 * buttons and bars are tied to it as they are built.
 */
#include "content/animations/monkey_clips.h"
#include "content/models/close_up.h"
#include "content/models/monkey_figure.h"
#include "content/scenes/frontend/backdrop.h"
#include "content/scenes/frontend/frontend.h"
#include "content/scenes/frontend/frontend_parts.h"
#include "content/scenes/frontend/links.h"
#include "content/scenes/kept_managers.h"
#include "content/sounds/sounds.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "game/frontend/ads_consent_first_controller.h"
#include "game/frontend/auto_type.h"
#include "game/frontend/intro_script.h"
#include "game/frontend/splash_scene.h"
#include "game/shared/player_prefs_constants.h"

namespace tocalune {
namespace {

Button& addOkButton(Object& card, std::string name, std::string label) {
    return addButton(card, std::move(name), at(anchor::bottom, {0, 68}, {280, 80}),
                     {.icon = Symbol::Check, .label = std::move(label), .key = Key::Enter});
}

Object& addConsentPanel(Object& canvas, AdsConsentFirstController& controller) {
    // Begins hidden; the controller gets it as consentadPanel.
    Object& screen = addCountryside(canvas, "consentadPanel").setActive(false);
    addLogo(screen, anchor::centre, {0, 205});

    Object& card = addPanel(screen, "Card", centred({680, 330}, {0, -110})).object();
    card.add<PopIn>();
    addLabel(card, "Welcome", at(anchor::top, {0, -52}, {600, 56}), "Welcome to the zoo!", 42, palette::coral);
    addLabel(card, "Notice", at(anchor::top, {0, -142}, {600, 116}),
             "This game is free to play and shows ads. It keeps your progress and simple play statistics on this "
             "device. Is that all right with you?");
    addOkButton(card, "Okbutton", "OK").onClick.add(controller, &AdsConsentFirstController::Okbutton);

    Object& row = addLinkRow(screen);
    addLinkButton(row, "PrivacyOpen", "Privacy", links::privacy)
        .onClick.add(controller, &AdsConsentFirstController::PrivacyOpen);
    addLinkButton(row, "MoreGamesOpen", "More games", links::moreGames)
        .onClick.add(controller, &AdsConsentFirstController::MoreGamesOpen);
    return screen;
}

Object& addStoryPanel(Object& canvas, IntroScript& intro) {
    // Also sets the width of the story's text, 600 - 80 = 520, so bubble and text change together.
    constexpr Vec2 size{600, 440};
    Object& panel = addRect(canvas, "IntroPanal");
    Object& bubble = addPanel(panel, "Bubble", centred(size, {270, 20})).object();
    bubble.add<PopIn>();
    // The corners are fractions of the 62 by 64 shape, with the tip on the left side, towards the
    // monkey on the stage. The shape is centred 25 outside the bubble's edge, so it reaches 56 out
    // and 6 in, and that overlap leaves no gap.
    addShape(bubble, "Tail", at(anchor::left, {-25, 20}, {62, 64}), palette::panel, 4).polygon = {
        {0, 0.2f}, {1, 0}, {1, 1}};
    addHeading(bubble, "Ooh-ooh!");

    Text& story = addLabel(bubble, "Story", at(anchor::top, {0, -190}, {size.x - 80, 260}),
                           "I'm Momo, and somebody left my cage open! 🙊\nMy friend the elephant needs a hand, and the "
                           "visitors need a good prank. 🍌",
                           34);
    // Starting from a fixed corner keeps the words already typed in place while the text grows;
    // centred lines would shift.
    story.alignment = anchor::topLeft;
    Button& ok = addOkButton(bubble, "okButton", "Let's go!");
    ok.object().add<PopIn>();
    ok.onClick.add(intro, &IntroScript::InroPanalOkFun);

    // Sits on the text's own object and is given the button as well, so the typing and the way
    // onwards are in the same hands.
    auto& typing = story.object().add<AutoType>();
    typing.sound = sounds::typing();
    typing.okButton = ok.object();
    return panel;
}

void addTypedIntro(Scene& scene, Object& canvas) {
    // Static, so the graph is made on the first visit and shared by later ones.
    static const AnimationGraphPtr waving = monkey_clips::livelyGraph(monkey_clips::wave());
    // No doll is named here, whereas the menu and the cutscene ask for pickedDoll.
    refineForCloseUp(addMonkeyFigure(addBackdrop(scene))).setLocalScale(1.2f).add<Animator>(waving);

    auto& intro = canvas.add<IntroScript>();
    intro.IntroPanal = addStoryPanel(canvas, intro);
    intro.LoadingPanal = addCountdownScreen(canvas, "LoadingPanal", intro);
}

/// The menu pays a bonus whenever it starts, so a balance is stored from the first visit on.
bool hasReachedMenu() {
    // Tests that a balance is stored, not how large it is, so a player who has spent everything
    // still counts as having been there.
    return preferences().hasInt(PlayerPrefsConstants::coin);
}

}  // namespace

void buildConsent(Scene& scene) {
    addFirstManagers(scene);
    Object& canvas = addCanvas(scene, "ConsentCanvas");
    auto& controller = canvas.add<AdsConsentFirstController>();
    // The controller needs the links to open them; the buttons get the same links just to decide
    // whether to show.
    controller.PrivacyLink = links::privacy;
    controller.moreGamesLink = links::moreGames;
    controller.consentadPanel = addConsentPanel(canvas, controller);

    const LoadingScreen splash = addLoadingScreen(canvas, "userSplash");
    controller.userSplash = splash.root;
    controller.fillBar = splash.fillBar;
    controller.ProgressTxt = splash.loadingText;
    splash.loadingText.object().name = "ProgressTxt";
}

void buildIntro(Scene& scene) {
    addKeptManagers(scene);
    Object& canvas = addCanvas(scene, "IntroCanvas");
    if (hasReachedMenu()) {
        // A countdown screen comes hidden, for an owner to show later. Here no other panel
        // precedes it, so it is shown at once.
        addCountdownScreen(canvas, "Splash", canvas.add<Splashscene>()).setActive(true);
    } else {
        addTypedIntro(scene, canvas);
    }
}

}  // namespace tocalune
