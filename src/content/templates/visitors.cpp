/*
 * Builds the zoo's visitors as templates, each a name and a function that fills a new person
 * object. The three kinds all go through buildVisitor, which makes the body and figure first, then
 * the script, effects and anchors that hang from parts of that figure, and last the Slapstick that
 * gathers them. Task and naughty visitors get their tag or flag afterwards. The lists are built on
 * first call and shared from then on. Their templates keep looks by reference, so a look must
 * outlive them.
 */
#include "content/templates/visitors.h"

#include "content/animations/person_graphs.h"
#include "content/models/items/food.h"
#include "content/models/kit.h"
#include "content/models/person_figure.h"
#include "content/models/person_looks.h"
#include "content/models/skeleton_figure.h"
#include "content/sounds/sounds.h"
#include "content/templates/slapstick.h"
#include "content/templates/visitor_effects.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/world_label.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/damage_receiver.h"
#include "game/shared/layers.h"
#include "game/tasks/task_data.h"
#include "game/visitors/skeleton_replace.h"
#include "game/visitors/visitor_script.h"
#include "game/visitors/visitor_task_tag.h"

namespace tocalune::visitors {
namespace {

constexpr float badgeHeight = 0.45f;  // metres

// The clip and the template are made once and shared by all visitors. A full turn every 0.4 s is
// 2.5 turns a second, and since 360 degrees looks like 0, the loop has no visible jump.
const Template& thrownBanana() {
    static const AnimationGraphPtr tumble = graphOf(AnimationClip::loop(0.4f).turn("", {{0, {}}, {1, {0, 0, 360}}}));
    static const Template banana("VisitorFood", [](Object& food) {
        kit::show(food, kit::meshOf<models::banana>());
        food.add<Animator>(tumble);
    });
    return banana;
}

void giveVoice(VisitorScript& visitor) {
    visitor.audioSource = visitor.object().add<AudioSource>();
    visitor.audioSource->spatial = true;
    visitor.audioSource->volume = 0.6f;
    visitor.reactionClips = sounds::visitorReactions();
    visitor.teaseClip = sounds::teaseLoop();
    visitor.scaredClip = sounds::scared();
    visitor.danceClip = sounds::danceLoop();
}

// The figure must have a "head", which is dereferenced at once. The anchors are children of the
// head, so they follow it through each animation; the face anchor lies one head radius in front of
// the head's centre, on its surface.
void addAnchors(VisitorScript& visitor, Object& figure) {
    using person_size::headCentre;
    Object& head = *figure.descendant("head");
    visitor.headAnchor = head.addChild("headAnchor", headCentre);
    visitor.faceAnchor = head.addChild("faceAnchor", headCentre + worldForward * person_size::headRadius);
    visitor.PacifierAnchor = head.addChild("PacifierAnchor", headCentre + Vec3{0, -0.12f, 0.22f});
    visitor.handPoint = figure.descendant("handR");
}

// Gives every renderer found under the figure the one material, in place of whatever the plan
// brought.
Object& addXRayFigure(Object& xRay, std::string name, const Figure& plan, float stature, const MaterialPtr& look) {
    Object& figure = addBody(xRay, std::move(name), plan, stature);
    figure.add<Animator>(skeletonGraph());
    for (const Ref<MeshRenderer>& part : figure.getAllInChildren<MeshRenderer>(Among::All)) part->material = look;
    return figure;
}

// Reads slapstick.figure, so that must be set first. Bones and silhouette take the person's own
// stature, which keeps them in line with the body they replace, and their shared parent starts
// inactive.
void addSkeleton(Slapstick& slapstick, const PersonLook& look) {
    Object& xRay = slapstick.object().addChild("Skeleton").setActive(false);
    addXRayFigure(xRay, "Bones", skeletonFigure(), look.stature, slapstick.bonesLook);
    slapstick.silhouette =
        addXRayFigure(xRay, "Silhouette", silhouetteFigure(), look.stature, slapstick.silhouetteLook);

    auto& models = slapstick.object().add<skeletonreplace>();
    models.skeleton = xRay;
    models.VisitorMesh = slapstick.figure;
}

Object& addBadge(Object& person, const PersonLook& look, const std::string& emoji) {
    // The label's origin ends up 0.5 m above the head: for a person 1.7 m tall, at 2.2 m.
    Object& badge = person.addChild("Badge", worldUp * (heightOf(look) + badgeHeight + 0.05f));
    badge.add<WorldLabel>(emoji, badgeHeight).facesCamera = true;
    return badge;
}

// Returns the script so that a caller can set more on it. An empty badge text makes no badge and
// leaves slapstick.badge unset.
VisitorScript& buildVisitor(Object& person, const PersonLook& look, const std::string& badge = "") {
    person.tag = "Visitor";
    person.setLayer(layers::Enemy);
    const float height = heightOf(look);
    // The radius grows with the root of the girth: a girth of 1.44 gives 0.33 * 1.2, about 0.4 m.
    // Lifting the centre by half the height stands the capsule on the person's origin.
    person.add<CapsuleCollider>(0.33f * std::sqrt(look.girth), height, worldUp * (height / 2));
    person.add<RigidBody>().setMass(70).setKinematic(true).freeze(Freeze::Rotation);

    Object& figure = addPersonFigure(person, look);
    auto& animator = person.add<Animator>(visitorGraph());
    animator.setAvatar({figure});
    person.add<DamageReceiver>().animator = animator;

    auto& visitor = person.add<VisitorScript>();
    visitor.animator = animator;
    visitor.foodPrefab = thrownBanana();
    visitor.throwChance = 0.6f;
    visitor.viewDuration = 18;
    // Hung from the chest, so the flames move with the animated body, while the sparks below stay
    // with the person at 60% of the height.
    visitor.fireEffect = visitor_effects::addFire(*figure.descendant("chest"));
    visitor.ElectricEffect = visitor_effects::addSparks(person);
    visitor.ElectricEffect->object().setLocalPosition(worldUp * (height * 0.6f));
    giveVoice(visitor);
    addAnchors(visitor, figure);
    person.add<Pelted>().visitor = visitor;

    auto& slapstick = person.add<Slapstick>();
    slapstick.visitor = visitor;
    slapstick.figure = figure;
    slapstick.headwear = figure.descendant("headwear");
    slapstick.stars = visitor_effects::addStars(person);
    // The parent of the face anchor is the head, so this has to come after addAnchors.
    slapstick.smoke = visitor_effects::addSmoke(*visitor.faceAnchor->parent()).object();
    if (!badge.empty()) slapstick.badge = addBadge(person, look, badge);
    addSkeleton(slapstick, look);
    return visitor;
}

// Every copy of a template rolls its own look, so that a crowd drawn from a few templates is not a crowd of twins.
// The badge over a task visitor's head stays, and so does a naughty one's black and red.

Template forTask(const PersonLook& look, const char* taskID, const char* badge) {
    // The function keeps the look by reference and both texts as bare pointers, and uses them at
    // every copy, long after this call has returned.
    return {look.name, [&look, taskID, badge](Object& person) {
                buildVisitor(person, oneOfMany(look, random()), badge);
                person.add<VisitorTaskTag>().relatedTaskID = taskID;
            }};
}

Template naughty(const PersonLook& look) {
    return {look.name, [&look](Object& person) {
                buildVisitor(person, oneOfMany(look, random(), true), "😈").isNaughty = true;
                // The badge is sure to exist here only because the emoji passed to buildVisitor is
                // not empty.
                person.get<Slapstick>()->badge->add<MapMarker>("😈").size = 0.11f;
            }};
}

}  // namespace

// Do not pass a temporary look: the template refers to it whenever a visitor is made.
Template wellBehaved(const PersonLook& look) {
    return {look.name, [&look](Object& person) { buildVisitor(person, oneOfMany(look, random())); }};
}

const std::vector<Template>& dayTrippers() {
    static const std::vector<Template> templates{
        wellBehaved(people::granny),  wellBehaved(people::dad),       wellBehaved(people::schoolgirl),
        wellBehaved(people::student), wellBehaved(people::sunbather), wellBehaved(people::dancer),
    };
    return templates;
}

// The ID goes to the task tag and the emoji only to the badge, so a new errand needs both to be
// given here.
const std::vector<Template>& taskVisitors() {
    static const std::vector<Template> templates{
        forTask(people::keeper, task_id::giveApple, "🍎"),      forTask(people::ballPlayer, task_id::cap, "🧢"),
        forTask(people::discJockey, task_id::headphones, "🎧"), forTask(people::jogger, task_id::waterBottle, "💧"),
        forTask(people::professor, task_id::glasses, "👓"),     forTask(people::tourist, task_id::camera, "📷"),
    };
    return templates;
}

const std::vector<Template>& naughtyOnes() {
    static const std::vector<Template> templates{naughty(people::punk), naughty(people::imp)};
    return templates;
}

}  // namespace tocalune::visitors
