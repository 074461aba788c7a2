/*
 * Puts together what the player sees and presses during a ride, and connects it to the bicycle,
 * the hub and the referee. A RideReferee placed on the bicycle is the meeting point: the builders
 * fill in its references to the controls, the two ending panels and the particle effects, which it
 * uses when the ride ends. RideReadouts then copies the ride's state to the screen every frame.
 * The build order in addRideScreen matters, since later steps read references that earlier ones
 * set.
 */
#include "content/scenes/bicycle/ride_screen.h"

#include "content/ads/ad_notices.h"
#include "content/scenes/bicycle/course.h"
#include "content/scenes/bicycle/ride_controls.h"
#include "content/scenes/bicycle/ride_referee.h"
#include "content/templates/item_particles.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "game/services/ad_breaks.h"
#include "game/shared/coins.h"
#include "game/shared/sound_manager.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/bicycle_hub.h"
#include "game/vehicles/bicycle/pedal_controls.h"

namespace tocalune {

namespace {

constexpr Vec2 progressSize{320, 26};  // leaves the flag clear of the buttons in the corner

/// Keeps the coins, the speed and the way to the finish up to date.
class RideReadouts : public Behaviour {
public:
    // These references are filled in by addReadouts straight after the component is added, and
    // onLateUpdate uses them without a check.
    Ref<bicycle_code> bike;
    Ref<Text> coins;
    Ref<Text> speed;
    Ref<Image> progress;
    Ref<Object> progressMarker;

private:
    void onLateUpdate() override {
        coins->text = std::to_string(coinBalance());
        speed->text = fmt::format("{:.0f} km/h", bike->bikeSpeed);
        // Clamped because the bicycle can be behind the track's zero point or beyond the finish,
        // and the bar must stay between empty and full.
        const float ridden = clamp01(course::progressAt(bike->object().position()) / course::finish);
        progress->fillAmount = ridden;
        // The marker is anchored to the bar's left end, so its x is the ridden share of the bar's
        // width: halfway along, 0.5 * 320 puts it at 160.
        progressMarker->setLocalPosition({ridden * progressSize.x, 4, 0});
    }
};

void addReadouts(Object& canvas, Object& bike) {
    auto& readouts = canvas.add<RideReadouts>();
    readouts.bike = bike.get<bicycle_code>();
    readouts.coins = addCoinPill(canvas, "CoinText", anchor::topLeft, {120, -48});
    // Starts empty, as RideReadouts writes the speed on its first late update.
    readouts.speed = addTitle(canvas, "SpeedText", at(anchor::topLeft, {120, -108}, {190, 44}), "", 34);
    readouts.progress = addBar(canvas, "Progress", at(anchor::top, {0, -48}, progressSize), palette::banana);
    // The progress reference is the image that fills up. The flag and the marker go on its parent,
    // the bar as a whole.
    Object& bar = *readouts.progress->object().parent();
    addIcon(bar, "Flag", at(anchor::right, {22, 6}, {46, 46}), "🏁");
    readouts.progressMarker = addIcon(bar, "Marker", at(anchor::left, {}, {48, 48}), "🐵").object();
}

void addCornerButtons(Object& controls, BicycleController& controller, UiManager& hub, RideReferee& referee) {
    // The lambda takes 92 from x before using it, so the buttons run leftwards from the corner at
    // -54, -146, -238 and -330, in the order of the calls below. Reordering the calls moves the
    // buttons.
    float x = 38;
    const auto add = [&](const char* name, const char* emoji, const char* label, Key key) -> Event<>& {
        const ButtonLook look{emoji, label, palette::teal, key};
        return addButton(controls, name, at(anchor::topRight, {x -= 92, -56}, {82, 82}), look).onClick;
    };
    add("BackButton", "🚪", "Leave", Key::Escape).add(controller, &BicycleController::BackButton);
    Event<>& giveUp = add("CloseBeforeGameOverButton", "🏳️", "End", Key::G);
    // One click has two listeners, the hub's added first and the referee's second. The referee's
    // brings up the fail panel with no delay, and does nothing if the ride has already ended.
    giveUp.add(hub, &UiManager::CloseBeforeGameOverButton);
    giveUp.add(referee, &RideReferee::giveUp);
    // It stops the bicycle dead where it is, ready to ride on.
    add("RestartButton", "🛑", "Stop", Key::R).add(controller, &BicycleController::RestartButton);
    add("CameraChangeButton", "🎥", "View", Key::C).add(hub, &UiManager::CameraChangeButton);
}

// The name becomes the panel's object name, by which addEndingPanels finds it again.
struct Ending {
    const char* name;
    const char* heading;
    Color color;
    const char* emblem;
};

/// Gives its button for doubling the coins.
Button& addEndingPanel(Object& canvas, const Ending& ending, UiManager& hub) {
    // R and X are also the keys of the Stop and Gear buttons. Those sit in the controls group,
    // which the referee hides before it shows a panel.
    const Dialog dialog = addDialog(canvas, ending.name, {700, 400}, ending.heading, ending.color);
    addEmblem(dialog.card, ending.emblem, 92);
    const auto add = [&](const char* name, Vec2 offset, const ButtonLook& look) -> Button& {
        return addButton(dialog.card, name, centred({300, 76}, offset), look);
    };
    // Enters the mode afresh, at the start of the track.
    add("RideAgain", {-162, -26}, {"🔄", "Ride again", palette::grass, Key::R}).onClick.add(hub, [] {
        playButtonClick();
        loadScene(activeSceneName());
    });
    add("NextFunction", {162, -26}, {"🐘", "Next", palette::grape, Key::Enter})
        .onClick.add(hub, &UiManager::NextFunction);
    add("HomeFunction", {162, -122}, {"🏠", "Home", palette::blue, Key::H}).onClick.add(hub, &UiManager::HomeFunction);
    Button& doubling = add("rewadedad2XClaim", {-162, -122}, {coinSprite(), "Coins x2", palette::orange, Key::X});
    doubling.onClick.add(hub, &UiManager::rewadedad2XClaim);
    return doubling;
}

void addEndingPanels(Object& canvas, UiManager& hub, RideReferee& referee) {
    const std::array<Ref<Button>, 2> doublings{
        addEndingPanel(canvas, {"SuccessPanel", "You made it!", palette::grass, "🏆"}, hub),
        addEndingPanel(canvas, {"FailPanel", "Ride over", palette::coral, "🙈"}, hub)};
    // The names must match those given to addEndingPanel just above.
    referee.successPanel = canvas.child("SuccessPanel");
    referee.failPanel = canvas.child("FailPanel");
    // Either panel's button disables both, so the coins can be doubled once until the scene is
    // loaded again. The array is captured by value because it is local and the clicks come long
    // after this function has returned.
    const auto spendOffer = [doublings] {
        for (const Ref<Button>& button : doublings) button->interactable = false;
    };
    for (const Ref<Button>& button : doublings) button->onClick.add(canvas, spendOffer);
}

ParticleStyle finishConfetti() {
    ParticleStyle style = particles::confetti();
    // With no steady rate, the whole effect is this one burst, let off when the referee plays it.
    style.burst = 160;
    style.rate = 0;
    style.speed = {4, 10};
    style.spread = 55;
    style.area = {3, 0.5f, 3};
    style.size = {0.14f, 0.22f};
    return style;
}

ParticleStyle plunge() {
    ParticleStyle style = particles::splash(palette::water.lighter(0.4f));
    style.burst = 120;
    style.lifetime = {0.7f, 1.2f};
    style.speed = {2.5f, 6};
    style.spread = 40;
    style.area = {0.6f, 0, 0.8f};
    style.size = {0.1f, 0.25f};
    return style;
}

// Both effects are children of the bicycle, so they go off wherever it is when the ride ends. The
// confetti sits 7 units along the bicycle's own z axis, the splash at its origin.
void addEffects(Object& bike, RideReferee& referee) {
    referee.confetti = particles::addWaiting(bike.addChild("Confetti", {0, 1, 7}), finishConfetti());
    referee.splash = particles::addWaiting(bike.addChild("Splash"), plunge());
}

void addAdBreak(Object& canvas, const RideReferee& referee) {
    auto& adBreak = canvas.add<adCheck>();
    adBreak.work = true;
    // Takes the panels from the referee, so addEndingPanels must have run before.
    adBreak.checkPanel = {referee.successPanel, referee.failPanel};
    adBreak.panel = addAdBreakWarning(canvas, "AdNotice");
}

}  // namespace

void addRideScreen(Scene& scene, Object& bike, BicycleController& controller, UiManager& hub) {
    Object& canvas = addCanvas(scene, "RideScreen");
    auto& referee = bike.add<RideReferee>();
    // The bicycle must already have a descendant named bicycle_pedals that carries pedalControls.
    // The group returned here has to be stored first, because the corner buttons are added to it
    // and so vanish with the other controls when the ride ends.
    referee.controls = addRideControls(canvas, controller, *bike.descendant("bicycle_pedals")->get<pedalControls>());
    addCornerButtons(*referee.controls, controller, hub, referee);
    addEndingPanels(canvas, hub, referee);
    addReadouts(canvas, bike);
    addEffects(bike, referee);
    addAdBreak(canvas, referee);
}

}  // namespace tocalune
