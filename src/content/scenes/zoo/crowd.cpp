/*
 * Fills the zoo with two kinds of visitors: those a VisitorManagerScript brings to the cage, and
 * single strollers that a Promenade walks between two points. BodyLimit watches the spawner's list
 * and has surplus bodies removed, while CashOverDancers looks through the visitors for those who
 * dance. Visitors can be destroyed at any moment, so the classes here hold them by Ref and test it
 * before use.
 */
#include "content/scenes/zoo/crowd.h"

#include "content/models/person_looks.h"
#include "content/scenes/zoo/entrance.h"
#include "content/scenes/zoo/zoo.h"
#include "content/templates/slapstick.h"
#include "content/templates/visitor_effects.h"
#include "content/templates/visitors.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/search.h"
#include "engine/core/tween.h"
#include "engine/graphics/particle_system.h"
#include "game/player/ui_manager.h"
#include "game/visitors/cash_on.h"
#include "game/visitors/visitor_manager_script.h"
#include "game/visitors/visitor_script.h"

namespace tocalune {
namespace {

using State = VisitorScript::State;

// From the middle of the cage. The view points leave a lane free for the way to its door.
constexpr Vec3 cageEntry{5, 0, 0};
constexpr Vec3 cageInside{1.2f, 0, 0};
// The nearest pair stands at z = 1.5 and -1.5, which leaves a lane three metres wide around z = 0,
// where both cage points lie.
constexpr Vec3 viewPoints[]{{5, 0, 1.5f},     {5, 0, -1.5f},   {4.7f, 0, 2.8f},
                            {4.7f, 0, -2.8f}, {6.3f, 0, 2.2f}, {6.3f, 0, -2.2f}};

/// Clears away the oldest body when there are too many to draw.
class BodyLimit : public Behaviour {
public:
    Ref<VisitorManagerScript> spawner;

private:
    static constexpr std::size_t mostBodies = 4;

    void onUpdate() override {
        // Destroyed bodies read as null and drop out here. A body that has left the spawner's list
        // still counts until then.
        std::erase(bodies_, nullptr);
        for (const Ref<Object>& visitor : spawner->activeVisitors) {
            const bool dead = visitor && visitor->get<VisitorScript>()->isDead;
            // The spawner's list is scanned anew every frame, so the count keeps a body from being
            // entered twice. Appending keeps the order in which deaths were noticed.
            if (dead && std::ranges::count(bodies_, visitor) == 0) bodies_.push_back(visitor);
        }
        // With a limit of four, the fifth body makes the first one vanish. That one stays at the
        // front until it is destroyed, so vanish() must tolerate being called again on the next
        // frame.
        if (bodies_.size() > mostBodies) bodies_.front()->get<Slapstick>()->vanish();
    }

    std::vector<Ref<Object>> bodies_;  ///< oldest first
};

/// Shares the one shower of cash among all who dance, by moving it from one to the next every frame.
class CashOverDancers : public Behaviour {
private:
    static constexpr float height = 3;       ///< metres
    static constexpr float fallTime = 0.9f;  ///< seconds until it reaches a dancer

    // The visitors are gathered once per enabling, so one who arrives later gets no cash until the
    // object is enabled again.
    void onEnable() override { visitors_ = findAll<VisitorScript>(); }
    void onLateUpdate() override {
        // The search goes round once at most and resumes after the visitor served last. With
        // dancers at 0 and 2 of three visitors and turn_ at 0, it skips 1 and picks 2, and in the
        // next frame 3 % 3 picks 0. An empty list never reaches the modulo.
        for (std::size_t tried = 0; tried < visitors_.size(); ++tried) {
            const Ref<VisitorScript>& visitor = visitors_[++turn_ % visitors_.size()];
            if (!visitor || visitor->isDead || !visitor->animator->getBool("Dance")) continue;
            const Object& dancer = visitor->object();
            // Cash needs fallTime to come down, so it is dropped ahead of a walking dancer: at 2
            // metres a second, 2 * 0.9 = 1.8 metres in front.
            const float lead = visitor->animator->getBool("isWalking") ? visitor->moveSpeed * fallTime : 0;
            object().setPosition(dancer.position() + dancer.forward() * lead + worldUp * height);
            return;
        }
    }

    std::vector<Ref<VisitorScript>> visitors_;
    std::size_t turn_ = 0;
};

/// A stroller up and down a path of their own, away from the cage. The visit stays the visitor's: without a spawner it
/// waits for a view slot that never comes, and the stroll walks it only while nothing else has hold of it.
class Promenade : public Behaviour {
public:
    Template walker;
    // Must not be empty: the walker appears at the first end and the legs are taken modulo the
    // size.
    std::vector<Ref<Object>> ends;

private:
    static constexpr float replacementDelay = 15;  ///< seconds
    static constexpr float strollSpeed = 1.6f;     ///< metres a second
    static constexpr float turnRate = 5;           ///< share of the turn made each second

    void onStart() override { startRoutine(stroll()); }

    // Keeps one walker at a time, for as long as the routine runs. The visitor is tested again
    // after each wait because it may have been destroyed meanwhile. A dead one that still exists
    // counts as busy, so the inner loop idles until it is removed.
    Routine stroll() {
        while (true) {
            const Ref<VisitorScript> visitor = appear();
            // Legs start at 1 because the walker appears at end 0. With two ends the targets run
            // 1, 0, 1, 0.
            for (std::size_t leg = 1; visitor; ++leg) {
                const Ref<Object> end = ends[leg % ends.size()];
                while (visitor &&
                       glm::distance(horizontal(visitor->object().position()), horizontal(end->position())) > 0.05f) {
                    step(*visitor, end->position());
                    co_await nextFrame();
                }
                if (visitor) setWalking(*visitor, false);
                // This pause is also taken when the walker was lost on the way, so its replacement
                // comes 4 to 8 seconds later than replacementDelay, after 19 to 23 seconds in all.
                co_await seconds(random().range(4, 8));
            }
            co_await seconds(replacementDelay);
        }
    }

    Ref<VisitorScript> appear() {
        // The walker starts at a tenth of its size and springs up to full size while it may
        // already be walking.
        Object& person = instantiate(walker, object()).setPosition(ends.front()->position()).setLocalScale(0.1f);
        tweenScale(person, Vec3(1), 0.35f).ease(Ease::OutBack);
        return person.get<VisitorScript>();
    }

    /// Whether a reaction, a dance or the visitor's own walk has hold of it.
    static bool isBusy(const VisitorScript& visitor) {
        return visitor.isDead || visitor.isOnFire || visitor.isElectricReaction || visitor.isReactingToHit ||
               visitor.isDancing || visitor.currentTarget;
    }

    static void setWalking(VisitorScript& visitor, bool walking) {
        visitor.animator->setBool("isWalking", walking);
        visitor.animator->setBool("isIdle", !walking);
    }

    static void step(VisitorScript& visitor, Vec3 end) {
        if (isBusy(visitor)) return;
        Object& body = visitor.object();
        const Vec3 from = body.position();
        body.setPosition(moveTowards(from, end, strollSpeed * deltaTime()));
        // The direction is measured from the position before the move. At zero length there is no
        // direction to look in, so the turn is skipped.
        const Vec3 way = horizontal(end - from);
        if (glm::length(way) > 0) {
            // At 60 frames a second the share is 5 / 60, about 0.08. The clamp matters for frames
            // longer than 0.2 seconds, which would otherwise turn the body too far.
            body.setRotation(glm::slerp(body.rotation(), lookRotation(way), clamp01(turnRate * deltaTime())));
        }
        // Testing the animator and not a flag of its own lets the walk resume after a reaction has
        // changed the parameter.
        if (!visitor.animator->getBool("isWalking")) setWalking(visitor, true);
    }
};

void addSpawner(Zoo& zoo) {
    Object& place = zoo.scene.add("VisitorManager");
    const auto point = [&place](const char* name, Vec3 position) { return Ref(place.addChild(name, position)); };
    const Vec3 hall = entranceHall.centre();

    auto& spawner = place.add<VisitorManagerScript>();
    spawner.spawnPoint = point("spawnPoint", hall + Vec3{0, 0, 1.7f});
    spawner.spawnPoint1 = point("spawnPoint1", hall + Vec3{0, 0, -1.7f});
    spawner.spawnPoint2 = point("spawnPoint2", hall + Vec3{0, 0, 0.9f});
    spawner.exitPoint = point("exitPoint", hall + Vec3{0, 0, -0.4f});
    spawner.cageEntryPoint = point("cageEntryPoint", layout::cage + cageEntry);
    spawner.cageInsidePoint = point("cageInsidePoint", layout::cage + cageInside);
    for (const Vec3& offset : viewPoints) spawner.viewPoints.push_back(point("viewPoint", layout::cage + offset));
    // Both references are taken from the zoo now, so the player as well as the baby monkey must be
    // set before this runs.
    spawner.babyMonkey = zoo.babyMonkey;
    spawner.player = zoo.player;

    spawner.normalVisitorPrefabs = visitors::dayTrippers();
    // The visitors with tasks join the same list as the day trippers, so the spawner does not tell
    // the two apart.
    for (const Template& visitor : visitors::taskVisitors()) spawner.normalVisitorPrefabs.push_back(visitor);
    spawner.naughtyVisitorPrefabs = visitors::naughtyOnes();
    spawner.naughtySpawnChance = 0.25f;
    spawner.maxVisitors = 7;
    spawner.spawnDelay = 3;
    spawner.respawnDelay = 1;
    place.add<BodyLimit>().spawner = spawner;
}

void addCash(Zoo& zoo) {
    Object& place = zoo.scene.add("CashOn");
    Object& cash = visitor_effects::addCash(place).object();
    // The component moves the object it sits on, so it belongs on the cash and not on its parent.
    cash.add<CashOverDancers>();
    place.add<CashOn>().Cash = cash;
}

void addPromenade(Zoo& zoo, const char* name, const PersonLook& look, Vec3 from, Vec3 to) {
    // Being children of Npcs1, the strollers and their end points are shown and hidden together
    // with it.
    Object& place = zoo.hud.hub->Npcs1->addChild(name);
    auto& promenade = place.add<Promenade>();
    promenade.walker = visitors::wellBehaved(look);
    promenade.ends = {place.addChild("From", from), place.addChild("To", to)};
}

}  // namespace

void addCrowd(Zoo& zoo) {
    addEntranceLodge(zoo.scenery);
    addSpawner(zoo);
    addCash(zoo);
    // This path is 28 metres long, so at strollSpeed one leg takes 28 / 1.6 = 17.5 seconds.
    addPromenade(zoo, "PensWalk", people::student, {-8, 0, -18.6f}, {-36, 0, -18.6f});
    addPromenade(zoo, "ShopWalk", people::dad, {-10, 0, 5.5f}, {-22, 0, 5.5f});
    addPromenade(zoo, "FairWalk", people::dancer, {-12, 0, 21}, {-36, 0, 21});
    addPromenade(zoo, "GarageWalk", people::granny, {6, 0, 18.5f}, {30, 0, 18.5f});
}

}  // namespace tocalune
