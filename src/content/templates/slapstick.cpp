/*
 * Dresses a visitor's state up as slapstick and turns hard knocks into reactions. Slapstick reads
 * the visitor's flags after each frame's updates and switches stars, smoke, headwear and badge to
 * match, then runs the steps for burning, shock and death. It keeps no state of its own beyond the
 * soot material and two flags for things that happen once. Pelted works the other way round: it
 * listens for contacts and calls the visitor, whose changed flags Slapstick then shows.
 */
#include "content/templates/slapstick.h"

#include "content/models/kit.h"
#include "content/models/person_figure.h"
#include "content/templates/visitor_effects.h"
#include "engine/core/tween.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "game/player/damage_receiver.h"
#include "game/shared/layers.h"
#include "game/tasks/task_manager.h"
#include "game/visitors/visitor_script.h"
#include "game/visitors/visitor_task_tag.h"

namespace tocalune {
namespace {

constexpr Color sootColor{0.2f, 0.22f, 0.27f};
constexpr float scorchRate = 0.9f;  // share of the way to soot, each second
constexpr float flashesPerSecond = 2.5f;
constexpr float sinkSpeed = 3.5f;       // metres a second
constexpr float turnTime = 0.12f;       // seconds
constexpr float vanishTime = 0.25f;     // seconds
constexpr float beatenBodyTime = 2.9f;  // seconds; just under what a damage receiver allows
constexpr float knockDownSpeed = 4;     // metres a second

kit::Shape smudges() {
    const kit::Shape smudge = kit::dome(0.06f, Color::hex(0x55555C), 6).scaled(1.2f, 0.3f, 0.6f).at(0, 0.24f, 0);
    return smudge.pointed({0.6f, -0.3f, 0.75f}) + smudge.pointed({-0.65f, -0.4f, 0.65f}) +
           smudge.pointed({-0.15f, 0.72f, 0.68f});
}

}  // namespace

void Slapstick::onCreate() {
    // The delay leaves the body lying for a while before it shrinks away.
    object().get<DamageReceiver>()->died.add(this, [this] { callAfter(beatenBodyTime, &Slapstick::vanish); });
}

void Slapstick::onLateUpdate() {
    const bool prankedToDeath = visitor->isOnFire || visitor->isElectricReaction;
    // Fire and shock have looks of their own, so they rule out the stars even when the visitor is
    // dead.
    const bool dazed = (visitor->isDead || visitor->isReactingToHit) && !prankedToDeath;
    stars->setActive(dazed);
    if (dazed) stars->setPosition(visitor->headAnchor->position() + visitor_effects::starsAboveHead);
    smoke->setActive(visitor->isDead && visitor->isOnFire);
    // Anything attached to the head anchor, such as a helmet, takes the place of the visitor's own
    // hat or hair.
    headwear->setActive(visitor->headAnchor->children().empty());
    if (badge) badge->setActive(!dazed && !prankedToDeath && badgeApplies());

    if (visitor->isElectricReaction || (dazed && visitor->isDead)) faceThePlayerOnce();
    if (visitor->isOnFire) scorch();
    if (visitor->isElectricReaction) flash();
    if (visitor->isDead) settleOnGround();
}

void Slapstick::vanish() {
    // A second call must not start another tween or another countdown.
    if (std::exchange(vanishing_, true)) return;
    tweenScale(object(), Vec3(0.01f), vanishTime).ease(Ease::InQuad);
    // The same time as the tween, so the object goes just as it has become tiny.
    object().destroy(vanishTime);
}

/// The spawner also sends task visitors along as ordinary ones.
bool Slapstick::badgeApplies() const {
    const Ref<VisitorTaskTag> tag = object().get<VisitorTaskTag>();
    // A visitor without a tag always qualifies. A tagged one does so only while a task manager
    // exists and its task is the current one.
    return !tag || (TaskManager::Instance && TaskManager::Instance->IsCurrentTask(tag->relatedTaskID));
}

/// So that a skull is seen from the front, and a body falls away from the blow.
void Slapstick::faceThePlayerOnce() {
    if (std::exchange(hasTurned_, true) || !mainCamera()) return;
    // The height is dropped so that the visitor turns on the spot and does not tilt towards the
    // camera.
    const Vec3 toPlayer = horizontal(mainCamera()->object().position() - object().position());
    tweenRotation(object(), lookRotation(toPlayer), turnTime);
}

void Slapstick::scorch() {
    // All burnt parts share one material made on the first burning frame, so a single colour
    // change below darkens them together. The headwear is part of the head, which the loop skips,
    // and is therefore given the soot separately.
    if (!soot_) {
        soot_ = makeMaterial();
        // Clothes and hair are burnt; the face gets off with smudges.
        Object& head = *headwear->parent();
        for (const Ref<MeshRenderer>& part : figure->getAllInChildren<MeshRenderer>()) {
            if (!part->object().isWithin(head)) part->material = soot_;
        }
        headwear->get<MeshRenderer>()->material = soot_;
        kit::addPart(head, "Smudges", kit::meshOf<smudges>(), person_size::headCentre);
    }
    // The share is taken of what is left, so the change slows down as it nears soot. At 60 frames
    // a second each step covers 0.015 of the gap, and after one second about 40 percent of it
    // remains.
    soot_->color = lerp(soot_->color, sootColor, scorchRate * deltaTime());
}

void Slapstick::flash() {
    // One flash lasts 1 / 2.5 = 0.4 seconds, of which the first 0.14 are bright.
    const bool lit = std::fmod(gameTime() * flashesPerSecond, 1.0f) < 0.35f;
    silhouetteLook->color = Color::hex(lit ? 0x1F6BFF : 0x1B1F4D);
    silhouette->setActive(!visitor->isDead);
    bonesLook->unlit = !visitor->isDead;
}

/// A punch leaves the body in the air.
void Slapstick::settleOnGround() {
    const Vec3 position = object().position();
    // Only a kinematic body is moved by hand, since physics moves the others. The exact test
    // against 0 works because moveTowards stops on its target and does not overshoot. A body 0.7
    // metres up is down in 0.2 seconds.
    if (position.y == 0 || !object().get<RigidBody>()->isKinematic()) return;
    object().setPosition(moveTowards(position, horizontal(position), sinkSpeed * deltaTime()));
}

void Pelted::onContact(const Contact& contact) {
    const Layer layer = contact.other.object().layer();
    const bool hurtling = layer == layers::Item || layer == layers::Throwable || layer == layers::Vehicle;
    // The speed is relative, so a thing lying still does nothing unless the visitor runs into it
    // at 4 metres a second or more.
    if (!hurtling || glm::length(contact.relativeVelocity) < knockDownSpeed) return;
    // One who is already down or reacting is left alone, so a thing that touches several times
    // counts as one blow.
    if (visitor->isDead || visitor->isOnFire || visitor->isElectricReaction || visitor->isReactingToHit) return;
    if (visitor->isNaughty) {
        visitor->HitByPlayer();
    } else {
        visitor->ReactToHit();
    }
}

}  // namespace tocalune
