#include "content/scenes/bicycle/ride_screen.h"

#include "content/ads/ad_notices.h"
#include "content/scenes/bicycle/course.h"
#include "content/scenes/bicycle/ride_controls.h"
#include "content/scenes/bicycle/ride_referee.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/core/scene.h"
#include "engine/graphics/particle_system.h"
#include "game/services/ad_breaks.h"
#include "game/shared/coins.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/bicycle_controller.h"
#include "game/vehicles/bicycle/bicycle_hub.h"

namespace tocalune {

namespace {

constexpr Vec2 progressSize{380, 26};

/// Keeps the coins, the speed and the way to the finish up to date.
class RideReadouts : public Behaviour {
public:
    Ref<bicycle_code> bike;
    Ref<Text> coins;
    Ref<Text> speed;
    Ref<Image> progress;
    Ref<Object> progressMarker;

private:
    void onLateUpdate() override {
        coins->text = std::to_string(coinBalance());
        speed->text = fmt::format("{:.0f} km/h", bike->bikeSpeed);
        const float ridden = clamp01(course::progressAt(bike->object().position()) / course::finish);
        progress->fillAmount = ridden;
        progressMarker->setLocalPosition({ridden * progressSize.x, 4, 0});
    }
};

void addReadouts(Object& canvas, Object& bike) {
    auto& readouts = canvas.add<RideReadouts>();
    readouts.bike = bike.get<bicycle_code>();
    readouts.coins = addCoinPill(canvas, "CoinText", anchor::topLeft, {120, -48});
    readouts.speed = addTitle(canvas, "SpeedText", at(anchor::topLeft, {120, -108}, {190, 44}), "", 34);
    readouts.progress = addBar(canvas, "Progress", at(anchor::top, {0, -48}, progressSize), palette::banana);
    Object& bar = *readouts.progress->object().parent();
    addIcon(bar, "Flag", at(anchor::right, {22, 6}, {46, 46}), "🏁");
    readouts.progressMarker = addIcon(bar, "Marker", at(anchor::left, {}, {48, 48}), "🐵").object();
}

void addCornerButtons(Object& controls, BicycleController& controller, UiManager& hub, RideReferee& referee) {
    float x = 30;
    const auto add = [&](const char* name, const char* emoji, Key key) -> Event<>& {
        const ButtonLook look{.icon = emoji, .color = palette::panel, .key = key};
        return addButton(controls, name, at(anchor::topRight, {x -= 84, -52}, {72, 72}), look).onClick;
    };
    add("BackButton", "🚪", Key::Escape).add(controller, &BicycleController::BackButton);
    Event<>& giveUp = add("CloseBeforeGameOverButton", "🏳️", Key::G);
    giveUp.add(hub, &UiManager::CloseBeforeGameOverButton);
    giveUp.add(referee, &RideReferee::giveUp);
    add("RestartButton", "🔄", Key::R).add(referee, &RideReferee::restart);
    add("CameraChangeButton", "🎥", Key::C).add(hub, &UiManager::CameraChangeButton);
}

struct Ending {
    const char* name;
    const char* heading;
    Color color;
    const char* emblem;
};

/// Gives its button for doubling the coins.
Button& addEndingPanel(Object& canvas, const Ending& ending, UiManager& hub, RideReferee& referee) {
    const Dialog dialog = addDialog(canvas, ending.name, {700, 400}, ending.heading, ending.color);
    addIcon(dialog.card, "Emblem", centred({120, 120}, {0, 92}), ending.emblem).object().add<Sway>(Sway::Reach{.turn = 7, .swell = 0.04f});
    const auto add = [&](const char* name, Vec2 offset, const ButtonLook& look) -> Button& {
        return addButton(dialog.card, name, centred({300, 76}, offset), look);
    };
    add("RideAgain", {-162, -26}, {"🔄", "Ride again", palette::grass, Key::R}).onClick.add(referee, &RideReferee::restart);
    add("NextFunction", {162, -26}, {"🐘", "Next", palette::grape, Key::Enter}).onClick.add(hub, &UiManager::NextFunction);
    add("HomeFunction", {162, -122}, {"🏠", "Home", palette::blue, Key::H}).onClick.add(hub, &UiManager::HomeFunction);
    Button& doubling = add("rewadedad2XClaim", {-162, -122}, {coinSprite(), "Coins x2", palette::orange, Key::X});
    doubling.onClick.add(hub, &UiManager::rewadedad2XClaim);
    return doubling;
}

void addEndingPanels(Object& canvas, UiManager& hub, RideReferee& referee) {
    const std::array<Ref<Button>, 2> doublings{
        addEndingPanel(canvas, {"SuccessPanel", "You made it!", palette::grass, "🏆"}, hub, referee),
        addEndingPanel(canvas, {"FailPanel", "Ride over", palette::coral, "🙈"}, hub, referee)};
    referee.successPanel = canvas.child("SuccessPanel");
    referee.failPanel = canvas.child("FailPanel");
    const auto spendOffer = [doublings] {
        for (const Ref<Button>& button : doublings) button->interactable = false;
    };
    for (const Ref<Button>& button : doublings) button->onClick.add(canvas, spendOffer);
}

void addEffects(Object& bike, RideReferee& referee) {
    const auto add = [&](const char* name, Vec3 position, ParticleStyle style) -> ParticleSystem& {
        auto& particles = bike.addChild(name, position).add<ParticleSystem>(std::move(style));
        particles.playOnEnable = false;
        return particles;
    };
    referee.confetti = add("Confetti", {0, 1, 7},
                           {.burst = 160, .lifetime = {2, 3}, .speed = {4, 10}, .spread = 55, .area = {3, 0.5f, 3},
                            .gravity = 4, .drag = 1.5f, .size = {0.14f, 0.22f}, .spin = 200, .flutter = 2,
                            .colors = {palette::coral, palette::banana, palette::teal, palette::pink, palette::blue}});
    referee.splash = add("Splash", {},
                         {.burst = 120, .lifetime = {0.7f, 1.2f}, .speed = {2.5f, 6}, .spread = 40, .area = {0.6f, 0, 0.8f},
                          .gravity = 9, .size = {0.15f, 0.35f}, .colors = {palette::water.lighter(0.4f), Color::white()}});
}

void addAdBreak(Object& canvas, const RideReferee& referee) {
    auto& adBreak = canvas.add<adCheck>();
    adBreak.work = true;
    adBreak.checkPanel = {referee.successPanel, referee.failPanel};
    adBreak.panel = addAdBreakWarning(canvas, "AdNotice");
}

}  // namespace

void addRideScreen(Scene& scene, Object& bike, BicycleController& controller, UiManager& hub) {
    Object& canvas = addCanvas(scene, "RideScreen");
    auto& referee = bike.add<RideReferee>();
    referee.controller = controller;
    referee.controls = addRideControls(canvas, controller);
    addCornerButtons(*referee.controls, controller, hub, referee);
    addEndingPanels(canvas, hub, referee);
    addReadouts(canvas, bike);
    addEffects(bike, referee);
    addAdBreak(canvas, referee);
}

}  // namespace tocalune
