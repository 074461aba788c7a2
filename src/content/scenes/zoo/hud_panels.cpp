/*
 * Builds the dialogs for pausing, failing and succeeding, the offer that follows success, and the
 * shower of coins. Most buttons come from a Choice, which pairs a look with the hub method to
 * call. Showing the success panel arms a SuccessOffer, which waits for the sound to be paused and
 * then opens the offer. The shower is built before the offer, and the offer before the success
 * panel, since each is needed by the next.
 */
#include "content/scenes/zoo/hud_sections.h"
#include "content/widgets/motion.h"
#include "content/widgets/showing.h"
#include "content/widgets/widgets.h"
#include "engine/audio/audio.h"
#include "engine/core/ease.h"
#include "game/player/ui_manager.h"
#include "game/services/reward_code.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr Vec2 choiceSize{300, 76};
constexpr float fanfareVolume = 0.5f;

/// One way out of a panel.
struct Choice {
    // Points to text it doesn't own, so give it a string literal.
    const char* name;
    ButtonLook look;
    void (UI_Manager::*operation)();
};

const Choice resume{
    "ResumeFunction", {.icon = Symbol::Play, .label = "Resume", .key = Key::Escape}, &UI_Manager::ResumeFunction};
const Choice restart{"RestartFunction",
                     {.icon = "🔄", .label = "Restart", .color = palette::orange, .key = Key::R},
                     &UI_Manager::RestartFunction};
const Choice home{
    "HomeFunction", {.icon = "🏠", .label = "Home", .color = palette::blue, .key = Key::H}, &UI_Manager::HomeFunction};
const Choice playOn{"Nextbtn", {.icon = Symbol::Play, .label = "Play on", .key = Key::Enter}, &UI_Manager::Nextbtn};
const Choice nextLevel{"NextFunction",
                       {.icon = "🚩", .label = "Next level", .color = palette::grape, .key = Key::N},
                       &UI_Manager::NextFunction};

// Returns the button so that a caller can add further listeners on top of the hub method, as the
// success offer does.
Button& addChoice(Object& card, UI_Manager& hub, const Choice& choice, Vec2 offset) {
    Button& button = addButton(card, choice.name, centred(choiceSize, offset), choice.look);
    button.onClick.add(hub, choice.operation);
    return button;
}

// The fanfare is named by a pointer to a SoundManager member, not by a clip. The returned Showing
// lets the caller attach more to the same moment; addSuccessPanel uses it to arm the offer.
Showing& playWhenShown(Object& panel, ClipPtr SoundManager::*fanfare) {
    auto& showing = panel.add<Showing>();
    showing.shown.add(panel, playEffect, fanfare, fanfareVolume);
    return showing;
}

Object& addPausePanel(Object& panels, UI_Manager& hub) {
    const Dialog dialog = addDialog(panels, "PausePanal", {420, 500}, "Paused");
    dialog.root.add<HoldsTime>();
    addEmblem(dialog.card, "🙈", 142);
    addChoice(dialog.card, hub, resume, {0, 20});
    addChoice(dialog.card, hub, restart, {0, -74});
    addChoice(dialog.card, hub, home, {0, -168});
    return dialog.root;
}

Object& addFailPanel(Object& panels, UI_Manager& hub) {
    const Dialog dialog = addDialog(panels, "FailPanal", {460, 480}, "Splash!", palette::coral);
    playWhenShown(dialog.root, &SoundManager::FailSound);
    addEmblem(dialog.card, "🙊", 130);
    addLabel(dialog.card, "Reason", centred({400, 40}, {0, 34}), "Monkeys can't swim!", 30);
    addChoice(dialog.card, hub, restart, {0, -60});
    addChoice(dialog.card, hub, home, {0, -154});
    return dialog.root;
}

/// The success sequence ends by pausing the sound. That is the moment to offer the ways on, each of which brings it
/// back.
class SuccessOffer : public Behaviour {
public:
    explicit SuccessOffer(Object& panel) : panel_(panel) {}

    void awaitSilence() { awaiting_ = true; }

private:
    // Silence alone isn't enough: the time scale has to be above zero as well, so sound paused
    // while time stands still does not open the offer. The flag is cleared before the panel is
    // shown, which makes it open once for each success. Otherwise the offer would come straight
    // back after being closed while the sound was still paused.
    void onLateUpdate() override {
        const bool sequenceEnded = audio().paused && timeScale() > 0;
        if (!awaiting_ || !sequenceEnded) return;
        awaiting_ = false;
        panel_->setActive(true);
    }

    Ref<Object> panel_;
    bool awaiting_ = false;
};

Object& addSuccessPanel(Object& panels, UI_Manager& hub, Object& offer) {
    const Dialog dialog = addDialog(panels, "SuccessPanal", {480, 300}, "Well done!", palette::grass);
    // The SuccessOffer is added to `panels` and not to this dialog, so closing the dialog does not
    // take the waiting behaviour with it.
    playWhenShown(dialog.root, &SoundManager::SuccessSound)
        .shown.add(panels.add<SuccessOffer>(offer), &SuccessOffer::awaitSilence);
    addEmblem(dialog.card, "🏆", 30);
    addLabel(dialog.card, "Praise", centred({420, 44}, {0, -80}), "You are the top monkey!", 32);
    addCloseButton(dialog.card, "OnSuccessPanelClosed").onClick.add(hub, &UI_Manager::OnSuccessPanelClosed);
    return dialog.root;
}

Object& addSuccessOffer(Object& panels, UI_Manager& hub) {
    const Dialog dialog = addDialog(panels, "SuccessOffer", {700, 400}, "What next?", palette::grass);
    addEmblem(dialog.card, "🏆", 92);
    // Two listeners: the hub's Nextbtn, then one that closes this dialog.
    addChoice(dialog.card, hub, playOn, {-162, -26}).onClick.add(dialog.root, &Object::setActive, false);
    // Clicking this needs two hub methods: NextFunction from the choice, and Nextbtn added here.
    addChoice(dialog.card, hub, nextLevel, {162, -26}).onClick.add(hub, &UI_Manager::Nextbtn);
    addChoice(dialog.card, hub, home, {162, -122});

    const Choice doubling{"ClaimDouble",
                          {.icon = coinSprite(), .label = "Coins x2", .color = palette::orange, .key = Key::Digit2},
                          &UI_Manager::Nextbtn};
    Button& claim = addChoice(dialog.card, hub, doubling, {-162, -122});
    addAdBadge(faceOf(claim).object());
    claim.onClick.add(claim, requestReward, RewardCode::ClaimDoubleGameplay);
    // The coin shower appearing is taken as the sign that the reward was paid, and it disables the
    // claim button. A shower that appears while the button is inactive leaves it usable. The
    // lambda holds the button by reference, so the button has to outlive the subscription.
    hub.coinParticle->add<Showing>().shown.add(claim, [&claim] {
        if (claim.object().active()) claim.interactable = false;  // it has paid
    });
    return dialog.root;
}

/// Sends its children, one after another, from the middle of the screen to the coin label.
class CoinShower : public Behaviour {
public:
    explicit CoinShower(Object& purse) : purse_(purse) {}

private:
    static constexpr float flightTime = 1;   // seconds
    static constexpr float spacing = 0.07f;  // seconds between coins
    static constexpr float scatter = 220;    // canvas units
    static constexpr float goldenAngle = 2.4f;

    // Restarts the clock at each showing, so the same coins can fly again.
    void onEnable() override { shownAt_ = gameTime(); }

    // Each coin's position comes from the clock alone, with a start 0.07 seconds after the one
    // before. Coin 10 sets off at 0.7 seconds; at 1.2 it has flown 0.5, so it is a quarter of the
    // way to the purse (0.5 squared) and at its widest, 220 units aside. With 20 coins the last
    // starts at 1.33 and lands at 2.33.
    void onLateUpdate() override {
        const Vec2 target = uiFrame(*purse_).centre() - uiFrame(object()).centre();
        float index = 0;
        for (const auto& coin : object().children()) {
            const float flown = clamp01((gameTime() - shownAt_ - index * spacing) / flightTime);
            // Zero at both ends of the flight, so the coins leave from the centre and meet exactly
            // on the purse however far they spread between.
            const float arc = std::sin(flown * pi);
            // Successive coins head about 137 degrees apart, which spreads them around the centre
            // without lining up.
            const Vec2 aside = Vec2(std::cos(index * goldenAngle), std::sin(index * goldenAngle)) * scatter * arc;
            coin->setLocalPosition(Vec3(target * eased(Ease::InQuad, flown) + aside, 0));
            // Coins still waiting and coins that have landed have a scale of zero, so they need no
            // hiding. A coin is at full size while the arc is at least a third, roughly from 11%
            // to 89% of its flight.
            coin->setLocalScale(clamp01(arc * 3));
            ++index;
        }
    }

    Ref<Object> purse_;
    float shownAt_ = 0;
};

Object& addCoinShower(Object& canvas, Object& purse) {
    constexpr int coins = 20;
    Object& shower = addRect(canvas, "coinParticle").setActive(false);
    for (int i = 0; i < coins; ++i) addIcon(shower, "Coin", centred({60, 60}), coinSprite());
    shower.add<CoinShower>(purse);
    return shower;
}

}  // namespace

void addHubPanels(Hud& hud) {
    Object& panels = *hud.panels;
    UI_Manager& hub = *hud.hub;
    // Goes first because addSuccessOffer dereferences `coinParticle`. The hub's `_Coin` label, the
    // coins' target, has to exist already.
    hub.coinParticle = addCoinShower(*hub.canvas, hub._Coin->object());
    hud.successOffer = addSuccessOffer(panels, hub);
    hub.SuccessPanal = addSuccessPanel(panels, hub, *hud.successOffer);
    hub.PausePanal = addPausePanel(panels, hub);
    hub.FailPanal = addFailPanel(panels, hub);
    // Added to the canvas last, so that it covers the layers and the coin shower.
    hub.LoadingScreenPanal = addPlainLoadingScreen(*hub.canvas, "LoadingScreenPanal");
}

}  // namespace tocalune
