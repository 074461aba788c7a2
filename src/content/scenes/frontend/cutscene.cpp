/*
 * Builds the short film that introduces the zoo. The real zoo is built and stripped of its play
 * screen and controls, and a camera of its own then glides through a list of shots with captions
 * and fades. Flight keeps the time as one number counted in shots and places camera, caption and
 * curtain from it. At the end, or when the player skips, the CutSceneManager takes over, and its
 * loading panel brings the flight to a halt.
 */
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
#include "engine/core/ease.h"
#include "engine/core/search.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/graphics/map_view.h"
#include "game/frontend/cut_scene_manager.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

/// One leg of the flight: the camera glides along a line, looking at its subject.
struct Shot {
    // A point in the world, which the camera faces for the whole shot.
    Vec3 subject;
    Vec3 from;  ///< from the subject, as is `to`
    Vec3 to;
    const char* caption;
};

// A position written by hand, unlike the other subjects, which come from layout; it does not
// follow if the giraffes are moved.
constexpr Vec3 giraffes{-37, 2.6f, -11};

// The first shot starts 15 above the fountain's point and 36 away, and ends 6 above it and 15
// away. Six shots of 3.4 seconds make 20.4 seconds.
constexpr std::array<Shot, 6> shots{{
    {layout::fountain + Vec3(0, 2, 0), {0, 13, -36}, {0, 4, -15}, "Welcome to Tocalune Zoo!"},
    {layout::fairground.centre() + Vec3(2, 2.5f, -2), {20, 4, -13}, {9, 2.5f, -14}, "It has rides that whirl..."},
    {giraffes, {-5, 0.6f, -10.5f}, {-2, 0.2f, -9.5f}, "...neighbours with very long necks..."},
    {layout::cage + Vec3(0, 1.1f, 0), {6.5f, 0.9f, 0}, {2.8f, 0.5f, 0}, "...and a baby monkey who is always hungry."},
    {layout::elephant + Vec3(0, 1.6f, 0),
     {8, 2, 0},
     {4.5f, 0.2f, -4},
     "The elephant has lost his things. Who could help?"},
    {layout::playerStart + Vec3(0, 0.5f, 0), {-1.5f, 1.4f, 5}, {0.5f, 0.5f, 2.2f}, "You, of course! 🍌"},
}};

constexpr float shotTime = 3.4f;    // seconds
constexpr float fadeShare = 0.08f;  // of a shot, at each of its ends

/// Flies its camera through the shots, then loads the zoo as the skip button does, but with no ad.
class Flight : public Behaviour {
public:
    // The three are filled in by buildCutscene just after the flight is added, and are used here
    // without a check for null.
    Ref<Text> caption;
    Ref<Image> curtain;
    Ref<CutSceneManager> manager;

private:
    // Takes up the first shot at share 0, where the curtain is fully closed, so the film opens
    // from the dark.
    void onEnable() override { show(shots.front(), 0); }
    void onUpdate() override {
        // The flight stands still while the loading panel shows, so a skip near the end is not
        // followed by a second load from here.
        if (manager->LoadingPanal->active()) return;
        progress_ += deltaTime() / shotTime;
        // The whole part picks the shot and the rest is the share of it: 2.25, reached after 7.65
        // seconds, is a quarter of the way through the giraffes.
        const auto index = static_cast<std::size_t>(progress_);
        if (index >= shots.size()) return manager->SceneLoad();
        show(shots.at(index), progress_ - std::floor(progress_));
    }

    void show(const Shot& shot, float share) {
        // The glide starts fast and slows down: at half the time it has covered three quarters of
        // the way. The camera must be moved before it is turned, as the direction depends on where
        // it stands.
        object().setPosition(shot.subject + lerp(shot.from, shot.to, eased(Ease::OutQuad, share))).lookAt(shot.subject);
        caption->text = shot.caption;
        // Uses the distance to the nearer end of the shot: closed at share 0 and 1, half open at
        // 0.04, clear from 0.08 to 0.92. The cut to the next shot thus falls in the dark.
        curtain->color.a = 1 - smoothStep(0, fadeShare, std::min(share, 1 - share));
    }

    float progress_ = 0;  ///< shots
};

/// The zoo lives as it does in play, but with no play screen, no guidance line and nobody at the controls.
void addZooWithoutPlayer(Scene& scene) {
    // Roots that exist already, such as the kept managers, are left alone; the loop handles those
    // that buildZoo adds after them. The cutscene's own canvas is made later, so it is not
    // switched off here.
    const std::size_t firstRoot = rootObjects().size();
    buildZoo(scene);
    for (std::size_t i = firstRoot; i < rootObjects().size(); ++i) {
        Object& root = *rootObjects()[i];
        // Disables the component and not its object, so whatever else lives on that object goes on
        // running.
        for (const Ref<Canvas>& canvas : root.getAllInChildren<Canvas>(Among::All)) canvas->setEnabled(false);
        // Looks at the root alone, since this switches off the whole object; lines deeper in the
        // zoo stay.
        if (root.get<LineRenderer>()) root.setActive(false);
        for (const Ref<MapView>& map : root.getAllInChildren<MapView>(Among::All)) map->setEnabled(false);
        if (const Ref<TessarkCharacterAIO> body = root.get<TessarkCharacterAIO>()) {
            body->enableMovementControl = false;
            body->playerCamera->object().setActive(false);
        }
    }
}

Text& addLetterbox(Object& canvas) {
    constexpr float barHeight = 72;
    // Anchors and pivot all take y, which pins one bar to the bottom edge and one to the top. The
    // width of 0 adds nothing to the span between the anchors, so the bars are as wide as the
    // screen.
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
    refineForCloseUp(addMonkeyFigure(scene.add("Hero", layout::playerStart), pickedDoll())).add<Animator>(waving);

    Object& canvas = addCanvas(scene, "CutsceneCanvas");
    auto& manager = canvas.add<CutSceneManager>();
    Object& eye = scene.add("FlightCamera");
    eye.add<Camera>().fieldOfView = 50;
    auto& flight = eye.add<Flight>();
    flight.manager = manager;
    flight.caption = addLetterbox(canvas);
    // Lies over the letterbox and its caption but under the skip button added next, which stays
    // visible during the fades.
    flight.curtain = addShape(canvas, "Curtain", stretched(), palette::ink, 0);

    addButton(canvas, "SkipButton", at(anchor::topRight, {-118, -128}, {190, 72}),
              {.icon = Symbol::Right, .label = "Skip", .color = palette::orange, .key = Key::Enter})
        .onClick.add(manager, &CutSceneManager::SkipButton);
    manager.LoadingPanal = addCountdownScreen(canvas, "LoadingPanal", manager);
    // Found by name and used without a check, so the loading screen has to keep a child called
    // Spinner.
    manager.rotatingImage = manager.LoadingPanal->child("Spinner")->get<Image>();
}

}  // namespace tocalune
