/*
 * Builds the main menu's choice panels, from mode to cage, as hidden full-size veils on one
 * canvas, and stores each in its field of the handler. A Chain remembers the panel it added last,
 * so the next panel's back button can hide its own panel and show that one. Each panel goes
 * through add(), which lays out title, back button and cards, and then through bind() or
 * bindModes(), which hook up the card clicks. The order of the add() calls is therefore the order
 * in which the player steps back.
 */
#include "content/scenes/frontend/choice_cards.h"
#include "content/scenes/frontend/frontend_parts.h"
#include "content/scenes/frontend/menu_panels.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/core/scene.h"
#include "game/frontend/main_menu_handler.h"
#include "game/services/ad_triggers.h"

namespace tocalune {
namespace {

using Step = void (MainMenuHandler::*)();
using Slot = ShowInterstitialAdsScipt;

constexpr float dealDelay = 0.06f;  // seconds from one card's pop to the next one's

struct ChoicePanel {
    Object& root;
    std::vector<Ref<Button>> cards;
};

/// Adds the panels of the chain in order, each with a way back to the one before.
class Chain {
public:
    Chain(Object& canvas, MainMenuHandler& menu) : canvas_(canvas), menu_(menu), last_(menu.MainMenuPanal) {}

    ChoicePanel add(std::string name, std::string title, const Choices& options,
                    Step back = &MainMenuHandler::BacktoMainMneu) {
        Image& veil = addShape(canvas_, std::move(name), stretched(), veilColor, 0);
        // The veil fills the canvas, so a tap that misses the cards stops here instead of reaching
        // a panel underneath.
        veil.blocksTouches = true;
        ChoicePanel panel{veil.object().setActive(false)};
        addTitle(panel.root, "Title", centred({760, 80}, {0, 268}), std::move(title), 58, palette::banana);
        addWayBack(panel.root, back);

        Object& row = addRect(panel.root, "Cards", stretched({}, {0, -14}));
        row.add<RowLayout>().spacing.x = 44;
        for (const Choice& option : options) {
            Button& card = addChoiceCard(row, option);
            // The size is read before this card is stored, so the delays run 0, 0.06, 0.12 seconds
            // and so on.
            card.object().add<PopIn>().delay = dealDelay * static_cast<float>(panel.cards.size());
            panel.cards.emplace_back(card);
        }
        // Enter picks the first card. The options must not be empty, because front() has nothing
        // to return then.
        panel.cards.front()->key = Key::Enter;
        // Set only after addWayBack has used the old value. Any earlier, the back button would
        // hide this panel and then show it again.
        last_ = panel.root;
        return panel;
    }

    /// Makes every card of the panel take that step, and the panel ask for that slot's interstitial, if any.
    Object& bind(const ChoicePanel& panel, Step step, bool Slot::*slot = nullptr) {
        // The step takes no argument, so the call is the same whichever card is tapped; bindModes
        // is there for the panel that needs an index.
        for (const Ref<Button>& card : panel.cards) card->onClick.add(menu_, step);
        if (slot) addInterstitial(panel.root, slot);
        return panel.root;
    }

private:
    void addWayBack(Object& panel, Step back) {
        // The button is named after the step it calls, and a step other than EnvBack gets the
        // second name. A third kind of step would need its own case here.
        Button& button = addBackButton(panel, back == &MainMenuHandler::EnvBack ? "EnvBack" : "BacktoMainMneu");
        button.onClick.add(menu_, back);
        button.onClick.add(panel, &Object::setActive, false);
        button.onClick.add(last_, &Object::setActive, true);
    }

    Object& canvas_;
    MainMenuHandler& menu_;
    // Where the next back button leads: the menu's root panel at first, then the panel added last.
    Ref<Object> last_;
};

Object& bindModes(const ChoicePanel& panel, MainMenuHandler& menu) {
    // The index is both the card's position and the mode number. A null entry stays in the menu
    // and goes on to ModeSelect, while a named one loads that scene.
    const char* const scenes[] = {nullptr, "Cutscene", "Bicycle"};
    for (int mode = 0; mode < std::ssize(scenes); ++mode) {
        Event<>& click = panel.cards.at(mode)->onClick;
        click.add(menu, &MainMenuHandler::ModeSelection, mode);
        if (const char* scene = scenes[mode]) {
            click.add(menu, &MainMenuHandler::ButtonSound);
            // Captures the pointer by value. It points to a string literal, so it stays valid
            // after the local array is gone.
            click.add(menu, [scene] { loadScene(scene); });
        } else {
            click.add(menu, &MainMenuHandler::ModeSelect);
        }
    }
    return panel.root;
}

}  // namespace

void addChoicePanels(Object& canvas, MainMenuHandler& menu) {
    using Menu = MainMenuHandler;
    Chain chain(canvas, menu);
    menu.ModeSelectionPanal = bindModes(chain.add("ModeSelectionPanal", "What shall we play?", choices::modes()), menu);

    const ChoicePanel weather = chain.add("WeatherSelectionPanal", "Pick the weather", choices::weathers());
    menu.WeatherSelectionPanal = chain.bind(weather, &Menu::WeatherSelect, &Slot::IsMainMenuOneAds);

    const ChoicePanel time = chain.add("DayNightPanal", "Day or night?", choices::timesOfDay());
    menu.DayNightPanal = chain.bind(time, &Menu::DayNightSelect, &Slot::IsMainMenuTwoAds);

    const ChoicePanel elephant = chain.add("ElephantSelectionPanal", "Pick an elephant", choices::elephants());
    menu.ElephantSelectionPanal = chain.bind(elephant, &Menu::ElephantSelect);

    const ChoicePanel place = chain.add("EnvSelectionPanal", "Pick a place", choices::surroundings(), &Menu::EnvBack);
    menu.EnvSelectionPanal = chain.bind(place, &Menu::EnvirmentSelect, &Slot::IsMainMenuThreeAds);

    const ChoicePanel cage = chain.add("CageSelectionPanal", "Pick a cage to escape", choices::cages());
    menu.CageSelectionPanal = chain.bind(cage, &Menu::CagePanalSelect, &Slot::IsMainMenuFourthAds);
    // The second and third cages carry ad badges that start hidden, and the handler keeps a
    // reference to each. at() throws if there are fewer than three cages.
    menu.CageSelectionPanalAdtext = addAdBadge(cage.cards.at(1)->object(), "CageSelectionPanalAdtext").setActive(false);
    menu.CageSelectionPanalAd1text =
        addAdBadge(cage.cards.at(2)->object(), "CageSelectionPanalAd1text").setActive(false);
}

}  // namespace tocalune
