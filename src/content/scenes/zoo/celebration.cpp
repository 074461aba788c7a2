/*
 * Builds a party set that stays inactive until the hub's canvas is hidden, and puts it away when
 * the canvas is shown again. A Showing component on that canvas reports both changes to PartyHost,
 * which switches the set and starts the camera's swoop. PartyHost sits on an object of its own,
 * outside the party, so it is not switched off together with it.
 */
#include "content/scenes/zoo/celebration.h"

#include "content/animations/monkey_clips.h"
#include "content/models/kit.h"
#include "content/models/monkey_figure.h"
#include "content/models/playground_models.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/item_particles.h"
#include "content/widgets/motion.h"
#include "content/widgets/showing.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "game/player/cameras/cam_follow.h"
#include "game/player/ui_manager.h"

namespace tocalune {
namespace {

// The camera swoops from the first pose to the second; positions are from the floor.
constexpr Vec3 farView{1.5f, 4.5f, -7};
constexpr Vec3 farAngles{27, -12, 0};
constexpr Vec3 closeView{0, 1.3f, -3.1f};
constexpr Vec3 closeAngles{3, 0, 0};
constexpr float swoopTime = 2.2f;  // seconds

void addDancer(Object& stage, const MonkeyLook& look, Vec3 place, const AnimationGraphPtr& moves) {
    addMonkeyFigure(stage.addChild("Dancer", place), look).add<Animator>(moves);
}

void addDancers(Object& stage) {
    // Both graphs are made on the first call and shared by the dancers of later ones.
    static const AnimationGraphPtr cheer = monkey_clips::livelyGraph(monkey_clips::cheer());
    static const AnimationGraphPtr dance = monkey_clips::livelyGraph(monkey_clips::dance());
    addDancer(stage, pickedDoll(), {0.5f, 0, 0.7f}, cheer);

    // There is a place for every doll but the picked one. With more than three others, at()
    // throws, so a new doll needs a new place here.
    constexpr std::array<Vec3, 3> backRow{{{-1.5f, 0, 0}, {1.5f, 0, 0}, {-0.05f, 0, -0.8f}}};
    std::size_t taken = 0;
    for (const MonkeyLook& doll : monkeyDolls) {
        // The comparison is by address, so a mere copy of the picked look would not be recognised
        // and that doll would appear twice.
        if (&doll != &pickedDoll()) addDancer(stage, doll, backRow.at(taken++), dance);
    }
}

void addCaption(Object& party) {
    Object& canvas = party.addChild("PartyCanvas");
    canvas.add<Canvas>();
    Object& place = addRect(canvas, "Caption", at(anchor::top, {0, -100}, {800, 120}));
    place.add<PopIn>().delay = 0.6f;
    addTitle(place, "Title", stretched(), "Top Monkey!", 92, palette::banana)
        .object()
        .add<Sway>(Sway::Reach{.turn = 3, .swell = 0.05f, .period = 1});
}

camFollow& addPartyCamera(Object& party) {
    Object& camera = party.addChild("PartyCamera");
    camera.add<Camera>();
    auto& follow = camera.add<camFollow>();
    follow.playercContainer = party;
    // The follow component gets the end of the swoop as its offset from the party, and moves the
    // camera there at its own speed. Only the rotation is tweened, in begin(), so speed and
    // swoopTime have to be tuned together.
    follow.offset = closeView;
    follow.speed = 1.6f;
    return follow;
}

/// Shows the party while the hub hides the play screen.
class PartyHost : public Component {
public:
    Ref<Object> party;
    Ref<camFollow> camera;

    void begin() {
        // The pose is reset before the party becomes active, so each celebration starts from the
        // far view and not from where the last swoop ended.
        camera->object().setLocalPose(farView, euler(farAngles));
        party->setActive(true);
        tweenRotation(camera->object(), euler(closeAngles), swoopTime);
    }

    void end() { party->setActive(false); }
};

}  // namespace

void addCelebration(Zoo& zoo, Vec3 floor) {
    Object& party = zoo.scene.add("Celebration", floor).setActive(false);
    Object& stage = party.addChild("Stage").setLocalEuler({0, 180, 0});  // facing the sun
    addDancers(stage);
    stage.addChild("Prize", {-0.5f, 0, 0.8f})
        .add<MeshRenderer>(kit::meshOf<playground_models::trophy>(), makeMaterial({.gloss = 0.9f}));
    for (const float side : {-1.8f, 1.8f})
        stage.addChild("Confetti", {side, 0, -0.6f}).add<ParticleSystem>(particles::confetti());
    addCaption(party);

    auto& host = zoo.scene.add("PartyHost").add<PartyHost>();
    host.party = party;
    host.camera = addPartyCamera(party);

    auto& playScreen = zoo.hud.hub->canvas->add<Showing>();
    playScreen.hidden.add(host, &PartyHost::begin);
    playScreen.shown.add(host, &PartyHost::end);
}

}  // namespace tocalune
