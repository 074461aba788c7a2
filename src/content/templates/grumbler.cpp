/*
 * Builds a picnicker and runs its moods. buildGrumbler puts together the figure, ragdoll bodies,
 * Visitor and Grumbler, and leaves `monkey` for the caller to set before the first update. Hits
 * arrive from the Visitor's event, from contacts and from punches, and all end in onHit, which
 * picks a flinch or a fall. While the fall routine runs, onUpdate only keeps the stars over the
 * head and further hits are ignored; afterwards it walks the figure home.
 */
#include "content/templates/grumbler.h"

#include <array>

#include "content/animations/person_graphs.h"
#include "content/models/person_figure.h"
#include "content/sounds/sounds.h"
#include "content/templates/visitor_effects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/contact.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigid_body.h"
#include "game/shared/layers.h"
#include "game/visitors/ragdolls.h"
#include "game/visitors/visitor.h"

namespace tocalune {
namespace {

constexpr float glareRange = 12;     // metres
constexpr float turnRate = 4;        // share of the turn made each second
constexpr float stompSpeed = 1.8f;   // metres a second
constexpr float limpTime = 3;        // seconds
constexpr float punchReach = 2;      // metres
constexpr float punchAngle = 60;     // degrees either way
constexpr float punchDelay = 0.15f;  // seconds
constexpr float stingSpeed = 4;      // metres a second
constexpr float flingSpeed = 5;      // metres a second

/// A piece of the ragdoll: a capsule along its joint's y axis.
struct Bone {
    const char* joint;
    float radius;
    float length;
    float centre;  ///< above the joint
    float swingLimit;
};

// The order matters. Hips come first because fallAndGetUp takes the front limb as the place of
// landing, and each bone follows the one it hangs from, so that its body is there to be joined to.
constexpr std::array<Bone, 9> bones{{
    {"hips", 0.17f, 0.34f, 0, 0},
    {"chest", 0.19f, 0.48f, 0.25f, 30},
    {"head", 0.25f, 0.5f, 0.22f, 35},
    {"upperArmL", 0.07f, 0.5f, -0.25f, 150},
    {"upperArmR", 0.07f, 0.5f, -0.25f, 150},
    {"thighL", 0.09f, 0.3f, -0.15f, 80},
    {"thighR", 0.09f, 0.3f, -0.15f, 80},
    {"shinL", 0.08f, 0.34f, -0.17f, 70},
    {"shinR", 0.08f, 0.34f, -0.17f, 70},
}};

void addRagdollBodies(Object& figure) {
    for (const Bone& bone : bones) {
        Object& limb = figure.descendant(bone.joint)->setLayer(layers::Debris);
        // Looked up before the limb gets a body of its own, so what is found lies further up.
        const Ref<RigidBody> above = limb.getInParents<RigidBody>();
        limb.add<CapsuleCollider>(bone.radius, bone.length, worldUp * bone.centre);
        // Speed is impulse divided by mass, so this mass makes the fling send a limb off at
        // flingSpeed: an impulse of 100 would need 20 kg to give 5 m/s. Kinematic bodies follow
        // the animation until the figure goes limp.
        auto& body = limb.add<RigidBody>().setMass(ActiveRagdoll::flingImpulse / flingSpeed).setKinematic(true);
        body.angularDamping = 2;
        // The hips have no bone above them. A body found outside the figure is not part of the
        // ragdoll, so they stay unjointed.
        if (!above || !above->object().isWithin(figure)) continue;
        auto& joint = limb.add<Joint>();
        joint.connectedBody = above;
        joint.swingLimit = bone.swingLimit;
    }
}

// Limits belong to the higher mood: 0.5 is already 😠. The last one, 1, is also where onHit turns
// from flinching to falling.
const char* moodEmoji(float annoyance) {
    if (annoyance >= 1) return "🤬";
    if (annoyance >= 0.75f) return "😡";
    return annoyance >= 0.5f ? "😠" : "😒";
}

}  // namespace

void Grumbler::onStart() {
    visitor_ = object().get<Visitor>();
    visitor_->hit.add(this, &Grumbler::onHit);
    animator_ = object().get<Animator>();
    head_ = object().descendant("headwear");
    home_ = object().position();
    // Rest positions are noted before any fall, since the physics will pull the joints out of
    // place.
    for (const Bone& bone : bones) {
        const Ref<Object> joint = object().descendant(bone.joint);
        limbs_.push_back({joint, joint->localPosition()});
    }
}

void Grumbler::onUpdate() {
    const bool down = fall_.running();
    stars->setActive(down);
    mood->object().setActive(!down);
    if (down) {
        stars->setPosition(head_->position() + visitor_effects::starsAboveHead);
        return;
    }
    mood->text = moodEmoji(visitor_->annoyanceLevel);
    animator_->setFloat("annoyance", visitor_->annoyanceLevel);

    // The small tolerance stops it from stomping on the spot over rounding errors. While it walks
    // home it takes no notice of the monkey.
    const bool astray = glm::distance(object().position(), home_) > 0.01f;
    animator_->setBool("isWalking", astray);
    if (astray) {
        turnToward(home_);
        object().setPosition(moveTowards(object().position(), home_, stompSpeed * deltaTime()));
    } else if (distanceBetween(object(), *monkey) < glareRange) {
        turnToward(monkey->position());
    }
}

/// Picnic food reports its own hits; this is for whatever else the monkey throws and shoots.
void Grumbler::onContact(const Contact& contact) {
    const Layer layer = contact.other.object().layer();
    const bool missile = layer == layers::Item || layer == layers::Projectile;
    // Both tests must pass, so an item that merely rolls against its feet at under 4 m/s does
    // nothing.
    if (missile && glm::length(contact.relativeVelocity) > stingSpeed) onHit();
}

void Grumbler::braceForPunch() {
    const Vec3 away = horizontal(object().position() - monkey->position());
    // `away` points from the monkey to this figure, so the angle is zero when the monkey faces it
    // squarely. Reach is judged as the punch begins and not again when the hit lands 0.15 s later.
    const bool inReach = glm::length(away) < punchReach && angleBetween(away, monkey->forward()) < punchAngle;
    if (running() && inReach) callAfter(punchDelay, &Grumbler::onHit);
}

void Grumbler::onHit() {
    // Starting a second fall would have two routines moving the same limbs.
    if (fall_.running()) return;
    object().get<AudioSource>()->playOneShot(sounds::scared());
    if (visitor_->annoyanceLevel < 1) {
        animator_->play("Ouch");
    } else {
        fall_ = startRoutine(fallAndGetUp());
    }
}

Routine Grumbler::fallAndGetUp() {
    // Limp comes before the nudge, because a kinematic body does not answer to forces.
    setLimp(true);
    // Without a nudge, a figure that faints on straight legs could stay standing.
    object().descendant("head")->get<RigidBody>()->addForce(-object().forward() * 4.0f, ForceMode::VelocityChange);
    co_await seconds(limpTime);

    // Read before anything is moved: the hips hang below the object, so shifting it first would
    // shift them too.
    const Vec3 landed = horizontal(limbs_.front().joint->position());
    setLimp(false);
    object().setPosition(landed);
    // The limbs still hold the offsets of the fall. Without this the figure would stand beside its
    // object by as much as the hips had travelled.
    for (const Limb& limb : limbs_) limb.joint->setLocalPosition(limb.restPosition);
    animator_->play("StandUp");
    // Keeps the routine running while it stands up, so that onUpdate does not walk it off halfway.
    // With limpTime, it is out of action for 4 s.
    co_await seconds(1);
}

// Works either kind of ragdoll, told apart by the component buildGrumbler added. An ActiveRagdoll
// does the whole job itself; for the other kind the upright capsule is also switched off while the
// limbs lie loose.
void Grumbler::setLimp(bool limp) {
    if (const Ref<ActiveRagdoll> flung = object().get<ActiveRagdoll>()) {
        flung->DoRagdoll(limp);
        return;
    }
    object().get<Collider>()->setEnabled(!limp);
    if (limp) {
        object().get<VisitorRagdollController>()->EnableRagdoll();
    } else {
        object().get<VisitorRagdollController>()->DisableRagdoll();
    }
}

void Grumbler::turnToward(Vec3 point) {
    const Quat facing = lookRotation(horizontal(point - object().position()));
    // Takes a share of what is left of the turn, so it slows down as it comes round: at 60 frames
    // a second, about 0.067 of the remaining angle each frame.
    object().setRotation(slerp(object().rotation(), facing, turnRate * deltaTime()));
}

Grumbler& buildGrumbler(Object& person, const PersonLook& look, float annoyance, Grumbler::Fall fall) {
    person.setLayer(layers::Picnicker);
    const float height = heightOf(look);
    person.add<CapsuleCollider>(0.42f, height, worldUp * (height / 2));
    addRagdollBodies(addPersonFigure(person, look));
    person.add<Animator>(grumblerGraph());
    person.add<AudioSource>().spatial = true;
    if (fall == Grumbler::Fall::IsFlung) {
        // So heavy that the fling leaves it where it is, and takes only the limbs.
        person.add<RigidBody>().setMass(1e5f).setKinematic(true);
        person.add<ActiveRagdoll>();
    } else {
        person.add<VisitorRagdollController>();
    }

    auto& visitor = person.add<Visitor>();
    visitor.visitorName = look.name;
    visitor.annoyanceLevel = annoyance;

    // Added after the Visitor and Animator, which onStart looks up.
    auto& grumbler = person.add<Grumbler>();
    grumbler.stars = visitor_effects::addStars(person);
    grumbler.mood = person.addChild("Mood", worldUp * (height + 0.55f)).add<WorldLabel>(moodEmoji(annoyance), 0.45f);
    grumbler.mood->facesCamera = true;
    return grumbler;
}

}  // namespace tocalune
