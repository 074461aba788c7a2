#include <array>

#include "content/animations/monkey_clips.h"
#include "content/models/close_up.h"
#include "content/models/monkey_figure.h"
#include "content/scenes/frontend/frontend.h"
#include "content/scenes/frontend/frontend_parts.h"
#include "content/scenes/kept_managers.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/search.h"
#include "engine/graphics/camera.h"
#include "game/frontend/cut_scene_manager.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

/// A point of the flight, with the line that is shown around it.
struct Shot {
    Vec3 eye;
    Vec3 target;
    const char* caption;
};

constexpr Vec3 hero = layout::playerStart;

// The way keeps above the treetops, or else to the avenue.
constexpr std::array<Shot, 7> shots{{
    {{30, 20, -14}, layout::fountain, "Welcome to Tocalune Zoo!"},
    {{-2, 11, 14}, layout::fairground.centre() + Vec3(0, 2, 0), "It has rides to ride and cars to drive..."},
    {{-10, 12, -1}, layout::pens.centre() + Vec3(1, 0, 0), "...neighbours with very long necks..."},
    {{2, 3, -11.5f}, layout::cage + Vec3(0, 1, 0), "...and a baby monkey who is always hungry."},
    {{0.5f, 9, -23}, layout::elephant, "The elephant has lost all his things."},
    {{2, 2.2f, -33.5f}, layout::elephant + Vec3(0, 1.7f, 0), "Who on earth could help him?"},
    {hero + Vec3(0.7f, 1.1f, 2.4f), hero + Vec3(0, 0.5f, 0), "You, of course! 🍌"},
}};

constexpr float legTime = 3.2f;    ///< seconds from one shot to the next
constexpr float finalHold = 2.2f;  ///< seconds
constexpr int lastShot = shots.size() - 1;

/// A smooth curve through that point of each shot; `progress` counts shots.
Vec3 along(Vec3 Shot::*point, float progress) {
    const int leg = std::min(static_cast<int>(progress), lastShot - 1);
    const auto of = [point](int index) { return shots.at(index).*point; };
    const auto heading = [&](int index) {
        return index == 0 || index == lastShot ? Vec3() : (of(index + 1) - of(index - 1)) * 0.3f;
    };
    const float t = progress - static_cast<float>(leg);
    const float rest = 1 - t;
    return glm::mix(of(leg), of(leg + 1), smoothStep(0, 1, t)) +
           (heading(leg) * rest - heading(leg + 1) * t) * t * rest;
}

/// Flies its camera through the shots, then ends the cut-scene as the skip button does.
class Flight : public Behaviour {
public:
    Ref<Text> caption;
    Ref<CutSceneManager> manager;

private:
    void onEnable() override { show(0); }
    void onUpdate() override {
        if (manager->LoadingPanal->active()) return;
        elapsed_ += deltaTime();
        show(std::min(elapsed_ / legTime, static_cast<float>(lastShot)));
        if (elapsed_ >= lastShot * legTime + finalHold) manager->SkipButton();
    }

    void show(float progress) {
        object().setPosition(along(&Shot::eye, progress)).lookAt(along(&Shot::target, progress));
        const float nearest = std::round(progress);
        caption->text = shots.at(static_cast<std::size_t>(nearest)).caption;
        caption->color.a = smoothStep(0, 0.08f, 0.5f - std::abs(progress - nearest));
    }

    float elapsed_ = 0;
};

/// The zoo lives as it does in play, but with no play screen and nobody at the controls.
void addZooWithoutPlayer(Scene& scene) {
    const std::size_t firstRoot = rootObjects().size();
    buildZoo(scene);
    for (std::size_t i = firstRoot; i < rootObjects().size(); ++i) {
        Object& root = *rootObjects()[i];
        for (const Ref<Canvas>& canvas : root.getAllInChildren<Canvas>(Among::All)) canvas->setEnabled(false);
        if (const Ref<TessarkCharacterAIO> body = root.get<TessarkCharacterAIO>()) {
            body->enableMovementControl = false;
            body->playerCamera->object().setActive(false);
        }
    }
}

Text& addLetterbox(Object& canvas) {
    constexpr float barHeight = 72;
    for (const float y : {0.0f, 1.0f}) {
        addShape(canvas, "Bar", {.anchorMin = {0, y}, .anchorMax = {1, y}, .pivot = {0.5f, y}, .size = {0, barHeight}},
                 palette::ink, 0);
    }
    return addTitle(canvas, "Caption", at(anchor::bottom, {0, barHeight + 52}, {1100, 64}), "", 44);
}

}  // namespace

void buildCutscene(Scene& scene) {
    addKeptManagers(scene);
    addZooWithoutPlayer(scene);
    static const AnimationGraphPtr waving = monkey_clips::livelyGraph(monkey_clips::wave());
    refineForCloseUp(addMonkeyFigure(scene.add("Hero", hero), pickedDoll())).add<Animator>(waving);

    Object& canvas = addCanvas(scene, "CutsceneCanvas");
    auto& manager = canvas.add<CutSceneManager>();
    Object& eye = scene.add("FlightCamera");
    eye.add<Camera>().fieldOfView = 50;
    auto& flight = eye.add<Flight>();
    flight.manager = manager;
    flight.caption = addLetterbox(canvas);

    addButton(canvas, "SkipButton", at(anchor::topRight, {-118, -128}, {190, 72}),
              {.icon = Symbol::Right, .label = "Skip", .color = palette::orange, .key = Key::Enter})
        .onClick.add(manager, &CutSceneManager::SkipButton);
    manager.LoadingPanal = addCountdownScreen(canvas, "LoadingPanal", manager);
    manager.rotatingImage = manager.LoadingPanal->child("Spinner")->get<Image>();
}

}  // namespace tocalune
