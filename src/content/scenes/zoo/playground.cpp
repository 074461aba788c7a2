/*
 * Assembles a climbing course out of two towers, a shuttle between them, a den, a tunnel, a bell
 * and prizes to collect. Models and colliders are mostly added separately, from the same
 * constants, so a change to one usually calls for the same change to the other. addPlayground
 * hands results on: the ends of the platform's way place some of the gems, and the number of gems
 * goes onto a sign. The player's body and camera must exist already, as must the play screen.
 */
#include "content/scenes/zoo/playground.h"

#include <fmt/core.h>

#include "content/models/kit.h"
#include "content/models/playground_models.h"
#include "content/palette.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/celebration.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "engine/audio/audio_source.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/cameras/face_camera.h"
#include "game/player/interaction/collectable_gem.h"
#include "game/player/interaction/door.h"
#include "game/player/interaction/moving_platform.h"
#include "game/player/locomotion/character.h"
#include "game/player/ui_manager.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

namespace models = playground_models;
using kit::meshOf;

// From a tower's middle to its side; the walls, railings and boarding points are all set out from
// it.
constexpr float halfDeck = models::deckWidth / 2;
// The decks are given by the top surface, so that is where feet stand; the floor below is found by
// dropping the height.
constexpr Vec3 lowDeck{9.5f, layout::climbingDeckHeight, -31.5f};  // the middle of its top
constexpr Vec3 highDeck{9.5f, 3.4f, -41.2f};
constexpr Vec3 podium{14.3f, 0, -36};
constexpr Vec3 tunnel{14.4f, 0, -29};
constexpr Vec3 bell{6, 0, -42.5f};

// The yaws at which a tower's sides face.
constexpr float north = 0;
// Clockwise from north as seen from above, with north along positive z and east along positive x.
constexpr float east = 90;
constexpr float south = 180;
constexpr float west = 270;

// The twelve gems bring 60 coins together, and the trophy 100 more.
constexpr int gemCoins = 5;
constexpr int trophyCoins = 100;

/// The middle of a tower's side.
Vec3 sideOf(Vec3 centre, float yaw) {
    return centre + alongYaw(yaw) * halfDeck;
}

void addSand(Scenery& scenery) {
    const std::vector<Vec2> sandOutline{{-5.8f, -8.8f}, {0, -8.8f}, {5.8f, -8.8f}, {5.8f, -3}, {5.8f, 3},
                                        {5.8f, 8.8f},   {0, 8.8f},  {-5.8f, 8.8f}, {-5.8f, 3}, {-5.8f, -3}};

    // The outline is drawn upright and then laid flat by a quarter turn about x.
    const kit::Shape pit = kit::extrude(kit::roundedOutline(sandOutline, 2), 0.02f).turned(90, 0, 0);
    const Vec3 centre = layout::playground.centre();
    scenery.add(pit.painted(palette::orange.lighter(0.25f)).at(centre + worldUp * 0.005f));
    // The same pit again, smaller and 15 mm higher, so that the lower one shows as a border. The
    // two factors differ to keep it even: 5 percent of 5.8 m and 3.3 percent of 8.8 m are both
    // 0.29 m.
    scenery.add(pit.scaled(0.95f, 1, 0.967f).painted(palette::path.lighter(0.15f)).at(centre + worldUp * 0.02f));
}

// Draws a tower and gives it a floor, four posts and railings that block the way. A side that is
// not in railedSides stays open, so the places for getting on and off must be left out of that
// list.
void addTower(Scenery& scenery, Vec3 deck, Color color, const kit::Shape& top,
              std::initializer_list<float> railedSides) {
    const Vec3 foot = horizontal(deck);
    scenery.add(models::tower(deck.y, color).at(foot) + top.at(deck + worldUp * models::postRise));
    // Lowered by half the thickness, because deck is the middle of the top and a box is placed by
    // its centre.
    scenery.addBox(deck - worldUp * (models::deckThickness / 2),
                   {models::deckWidth, models::deckThickness, models::deckWidth});
    for (const float yaw : {north, east, south, west}) {
        // Turning one corner by each of the four yaws gives them all: north yields the north-east
        // corner, east the south-east one, and so on.
        scenery.addPost(foot + euler(0, yaw, 0) * Vec3(halfDeck, 0, halfDeck), 0.13f, deck.y + models::postRise);
    }
    for (const float yaw : railedSides) {
        scenery.add(models::railing(models::deckWidth, color).turned(0, yaw, 0).at(sideOf(deck, yaw)));
        scenery.addBox(sideOf(deck, yaw) + worldUp * (models::railHeight / 2),
                       {models::deckWidth, models::railHeight, 0.1f}, yaw);
    }
}

// The foot is the middle of the wall's lower edge, hence the lift by half the height. The drawn
// wall and the collider take the same yaw.
Object& addWall(Scenery& scenery, Vec3 foot, Vec2 size, float yaw) {
    scenery.add(models::boardWall(size, palette::teal).turned(0, yaw, 0).at(foot));
    return scenery.addBox(foot + worldUp * (size.y / 2), {size, 0.1f}, yaw);
}

void addClimbingFence(Zoo& zoo) {
    const Vec3 foot = sideOf(horizontal(lowDeck), west);
    const Vec2 size{models::deckWidth, lowDeck.y};
    // A plain wall closes the den's west side and the climbing fence goes over it, facing the
    // other way.
    zoo.scenery.add(models::boardWall(size, palette::teal).turned(0, west, 0).at(foot));
    zoo.scenery.add(models::climbingFence(size).turned(0, east, 0).at(foot));

    Object& fence = zoo.scene.add("ClimbingFence", foot + worldUp * (size.y / 2));
    // The tag is taken from the character, which ties the fence to what that character looks for
    // when climbing. It therefore needs zoo.body to be set.
    fence.tag = zoo.body->gateTag;
    // The object itself is not turned, unlike the two models, so the fence's width goes along z
    // and its thickness along x.
    fence.add<BoxCollider>(Vec3(0.3f, size.y, size.x));

    // The place is counted from the middle of the fence: 1.5 m out to the west, on the side from
    // which one climbs.
    Object& sign = kit::addPart(fence, "ClimbSign", meshOf<models::hoveringSign>(), {-1.5f, 2.2f, 0});
    sign.get<MeshRenderer>()->shadow = Shadow::None;
    sign.addChild("Label", {0, 0, 0.05f}).setLocalEuler({0, 180, 0}).add<WorldLabel>("Climb!", 0.4f);
    auto& facing = sign.add<FaceCamera>();
    facing.mainCameraTransform = zoo.camera->object();
    // The sign follows the camera sideways but does not tilt up or down with it.
    facing.useX = facing.useZ = true;
    facing.useY = false;
}

/// The room under the low deck, with its door to the south.
void addDen(Zoo& zoo) {
    const Vec3 floor = horizontal(lowDeck);
    // Up to the underside of the deck, so that the walls do not poke into it.
    const float height = lowDeck.y - models::deckThickness;
    // Only two sides are closed here: the west has the wall behind the climbing fence, and the
    // south gets the door.
    for (const float yaw : {north, east}) addWall(zoo.scenery, sideOf(floor, yaw), {models::deckWidth, height}, yaw);

    const Vec3 threshold = sideOf(floor, south);
    const Vec3 doorSize = models::doorSize;
    // What is left beside the door is shared between both jambs. Were the deck 3 m wide and the
    // door 1 m, each jamb would be 1 m wide with its middle 1 m from the door's. The door must be
    // narrower than the deck.
    const float jamb = (models::deckWidth - doorSize.x) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        addWall(zoo.scenery, threshold + worldRight * (side * (halfDeck - jamb / 2)), {jamb, height}, south);
    }
    // The lintel fills the rest above the door, so the door must also be lower than the room.
    addWall(zoo.scenery, threshold + worldUp * doorSize.y, {doorSize.x, height - doorSize.y}, south);

    // The origin is at the west edge of the opening, so turning the object swings the door about
    // that edge. The collider is moved by half the door's size to cover the opening.
    Object& door = zoo.scene.add("DenDoor", threshold - worldRight * (doorSize.x / 2));
    kit::show(door, meshOf<models::door>());
    door.add<BoxCollider>(doorSize, Vec3(doorSize.x, doorSize.y, 0) / 2.0f);
    door.add<Door>();
}

/// Returns the middle of the platform's top at each end of its way.
std::pair<Vec3, Vec3> addPlatform(Zoo& zoo) {
    // Half the platform's length and 6 cm more, so that it stops just short of either deck and
    // does not push into it.
    const Vec3 reach = worldForward * (models::platformSize.z / 2 + 0.06f);
    const Vec3 from = sideOf(lowDeck, south) - reach;
    const Vec3 to = sideOf(highDeck, north) + reach;

    Object& platform = zoo.scene.add("MovingPlatform", from);
    kit::show(platform, meshOf<models::platform>());
    platform.add<BoxCollider>(models::platformSize, worldUp * (-models::deckThickness / 2));
    // Rails on the two long sides only; the ends stay open, since that is where one steps on and
    // off.
    for (const float side : {-0.5f, 0.5f}) {
        platform.add<BoxCollider>(Vec3(0.1f, models::railHeight, models::platformSize.z),
                                  Vec3(side * models::platformSize.x, models::railHeight / 2, 0));
    }
    // Moved by the shuttle and not by forces, so neither riders nor gravity can shift it.
    platform.add<RigidBody>().setKinematic(true);

    auto& shuttle = platform.add<MovingPlatform>();
    shuttle.StartPosition = {};
    // Both ends are relative to where the platform was placed, so the start is zero and the end is
    // the whole way. It climbs as it goes, because the second deck is higher.
    shuttle.EndPosition = to - from;
    shuttle.Speed = 1.2f;
    shuttle.inteval = 2.5f;
    return {from, to};
}

void addTunnel(Scenery& scenery) {
    constexpr float width = 1.5f;
    constexpr float shell = 0.12f;
    scenery.add(models::tunnel().at(tunnel));
    scenery.addBox(tunnel + worldUp * (models::tunnelHeight + shell / 2), {models::tunnelLength, shell, width});
    for (const float side : {-0.5f, 0.5f}) {
        // Each wall is 0.3 m thick and centred 0.75 m from the axis, which leaves 1.2 m clear
        // between them. The ends along x have no collider.
        scenery.addBox(tunnel + Vec3(0, models::tunnelHeight / 2, side * width),
                       {models::tunnelLength, models::tunnelHeight, 0.3f});
    }
}

// The bell uses a burst with no rate, a single puff for each ring; the trophy uses a rate with no
// burst, a steady glitter.
ParticleStyle sparkles(int burst, float rate) {
    ParticleStyle style = particles::sparkles(palette::banana);
    style.burst = burst;
    style.rate = rate;
    return style;
}

void ringBell(Object& swinging) {
    constexpr float swingTime = 2;  // seconds
    constexpr float swings = 3;
    constexpr float firstSwing = 40;  // degrees
    // A second ring must not leave two tweens writing to the same angle; the old swing is dropped
    // and the new one starts from rest.
    stopTweens(swinging);
    tween(swinging, swingTime, [&swinging](float progress) {
        // A sine that fades to nothing: three full swings in two seconds. The first peak comes at
        // a twelfth of the time with 40 * 11/12, about 37 degrees, and the last swing ends at
        // zero, so the bell hangs straight again.
        swinging.setLocalEuler({firstSwing * (1 - progress) * std::sin(progress * swings * 2 * pi), 0, 0});
    }).ease(Ease::Linear);
    swinging.get<ParticleSystem>()->play();
    SoundManager::Instance().PlaySoundEffect(sounds::handOverChime(), 0.6f);
}

void addBell(Zoo& zoo) {
    constexpr float yaw = -55;  // toward the start
    zoo.scenery.add(models::bellFrame().turned(0, yaw, 0).at(bell));

    Object& frame = zoo.scene.add("Bell", bell + worldUp * 1.5f).setLocalEuler({0, yaw, 0});
    // Centred half a metre below the object, so that it covers the frame from the ground to 2 m.
    // It is on the frame and not on the bell, and so stays still while the bell swings.
    frame.add<BoxCollider>(Vec3(1.3f, 2, 0.4f), worldUp * -0.5f);
    Object& swinging = frame.addChild("Swinging", worldUp * 0.4f);
    swinging.add<MeshRenderer>(meshOf<models::bell>(), makeMaterial({.gloss = 0.9f}));
    // Must be on the swinging part, where ringBell looks for the particles and uses them without a
    // check.
    particles::addWaiting(swinging, sparkles(30, 0));
    frame.add<Interactable>().OnInteract.add(swinging, [&swinging] { ringBell(swinging); });
}

// A prize is a trigger, so the player passes through it and is not stopped. Reach is the radius of
// that trigger, and one glossy material serves all the prizes.
Object& addPrize(Zoo& zoo, std::string name, Vec3 position, const MeshPtr& mesh, float reach) {
    static const MaterialPtr shiny = makeMaterial({.gloss = 0.9f});
    Object& prize = zoo.scene.add(std::move(name), position).setLayer(Layer::Zone);
    prize.add<MeshRenderer>(mesh, shiny);
    prize.add<SphereCollider>(reach).setTrigger(true);
    return prize;
}

/// The first ones lie beside the avenue, in sight of whoever walks it, and lead on to the climbing fence.
std::vector<Vec3> gemPlaces(Vec3 rideStart, Vec3 rideEnd) {
    const Vec3 den = horizontal(lowDeck);
    const Vec3 hover = worldUp * 0.95f;
    const Vec3 crawl = worldUp * 0.5f;
    return {Vec3(3.3f, 0, -29.7f) + hover,
            Vec3(4.7f, 0, -29.9f) + hover,
            sideOf(den, west) - worldRight * 2.0f + hover,
            lowDeck + hover,
            lerp(rideStart, rideEnd, 0.25f) + hover,
            lerp(rideStart, rideEnd, 0.55f) + hover,
            lerp(rideStart, rideEnd, 0.85f) + hover,
            den + Vec3(-0.6f, 0, 0.7f) + hover,
            den + Vec3(0.6f, 0, 0.7f) + hover,
            tunnel - worldRight * 0.5f + crawl,
            tunnel + worldRight * 0.5f + crawl,
            horizontal(highDeck) + hover};
}

// Makes one counter for the whole playground and then a gem at each place. The coins go to the hub
// with the amount bound in advance, apart from the counter's own tally.
void addGems(Zoo& zoo, const std::vector<Vec3>& places) {
    auto& counter = zoo.scene.add("GemCounter").add<CollectableCounter>();
    counter.object().add<AudioSource>();
    counter.collectionSound = sounds::gem();
    counter.volume = 0.6f;
    counter.counter = zoo.hud.gemCount;
    counter.format = "00";

    for (const Vec3& place : places) {
        Object& gem = addPrize(zoo, "Gem", place, meshOf<models::gem>(), 0.4f);
        gem.add<CollectableGem>().OnCollect.add(zoo.hud.hub, &UI_Manager::UpdateCoin, gemCoins);
    }
}

/// The way in from the avenue, and a board that tells what the gems are for.
void addSigns(Scenery& scenery, std::size_t gems) {
    addSignpost(scenery, {3.2f, 0, -27.6f}, {{"💎 Playground", east}});
    addSign(scenery, {4.3f, 0, -37}, west, fmt::format("Find all {} 💎!", gems), palette::grape);
}

void addTrophy(Zoo& zoo) {
    constexpr float standHeight = 0.6f;
    // Set toward the back of the deck, leaving room at the north side, where the platform arrives.
    const Vec3 stand = highDeck - worldForward * 0.6f;
    zoo.scenery.add(kit::frustum(0.45f, 0.36f, standHeight, palette::grape, 12).at(stand));
    // An upright collider for a stand that tapers from 0.45 to 0.36 m; 0.4 lies between the two.
    zoo.scenery.addPost(stand, 0.4f, standHeight);

    Object& trophy = addPrize(zoo, "Trophy", stand + worldUp * standHeight, meshOf<models::trophy>(), 0.7f);
    trophy.add<MapMarker>("🏆");
    trophy.addChild("Glitter", worldUp * 0.6f).add<ParticleSystem>(sparkles(0, 10));

    auto& collectable = trophy.add<Collectable>();
    collectable.OnCollect.add(zoo.hud.hub, &UI_Manager::UpdateCoin, trophyCoins);
    collectable.OnCollect.add(zoo.hud.hub, &UI_Manager::Success);
    collectable.OnCollect.add(trophy, playEffect, &SoundManager::SuccessSound, 0.5f);
    // Added last, behind the listeners that pay out, report the success and play the sound,
    // because it removes the object that they belong to or start from.
    collectable.OnCollect.add(collectable, &Collectable::DestroySelf);
}

void addPodium(Zoo& zoo) {
    zoo.scenery.add(models::podium().at(podium));
    zoo.scenery.addPost(podium, models::podiumRadius, models::podiumHeight);

    const Vec3 left = podium + Vec3(2.2f, 0, 2.2f);
    const Vec3 right = podium + Vec3(-2.2f, 0, 2.2f);
    for (const Vec3& foot : {left, right}) zoo.scenery.place(props::lamp(), foot);
    addBunting(zoo.scenery, left + worldUp * props::lampHook, right + worldUp * props::lampHook);
    zoo.scenery.place(props::palmTree(), podium + Vec3(1.6f, 0, 4.2f), 40);
    for (const float x : {-1.4f, 0.0f, 1.4f})
        zoo.scenery.place(props::floweringBush(), podium + Vec3(x, 0, 3.2f), x * 50);

    addCelebration(zoo, podium + worldUp * models::podiumHeight);
}

}  // namespace

// The platform comes before the gems, because three of them hang along its way, and the list of
// gems before the sign that states their number.
void addPlayground(Zoo& zoo) {
    addSand(zoo.scenery);
    addTower(zoo.scenery, lowDeck, palette::coral, models::roof(palette::coral), {north, east});
    addTower(zoo.scenery, highDeck, palette::grape, models::finials(), {east, south});
    addClimbingFence(zoo);
    addDen(zoo);
    const auto [rideStart, rideEnd] = addPlatform(zoo);
    addTunnel(zoo.scenery);
    addBell(zoo);
    const std::vector<Vec3> gems = gemPlaces(rideStart, rideEnd);
    addGems(zoo, gems);
    addSigns(zoo.scenery, gems.size());
    addTrophy(zoo);
    addPodium(zoo);
}

}  // namespace tocalune
