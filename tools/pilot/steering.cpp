/*
 * Steers the player by feedback: it measures where the view points and where the player stands,
 * acts through touches, and measures again. Walks of every kind pass a route to walk, which asks
 * it for the next point, pushes the stick that way and calls on turnView when the heading is far
 * off. turnView repeats strokes, short drags that also measure how far the view turns per pixel,
 * until the error is small enough. Warping skips the walk and sets the player down on a spot
 * tested for ground, room and, if possible, a clear view.
 */
#include "pilot/steering.h"

#include <utility>

#include "engine/core/game_time.h"
#include "engine/core/search.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/ui.h"
#include "game/shared/layers.h"
#include "pilot/lookup.h"
#include "pilot/script.h"

namespace tocalune::pilot {
namespace {

constexpr int mostStrokes = 24;
constexpr float aimTolerance = 0.3f;   // degrees
constexpr float headingTolerance = 3;  // degrees
constexpr float widestSidestep = 50;   // degrees off the view beyond which a walker turns first
constexpr float stuckTime = 3;         // seconds
constexpr float stuckDistance = 0.5f;  // metres
constexpr float longestWalk = 180;     // seconds

Object& player() {
    Object& found = require("Player");
    if (!found.active()) throw Failure("the player on foot", "it hidden");
    return found;
}

Object& eye() {
    if (const Ref<Camera> camera = mainCamera()) return camera->object();
    throw Failure("a camera", "none");
}

/// Yaw and upward pitch, in degrees.
Vec2 bearingOf(Vec3 direction) {
    return {yawOf(direction), toDegrees(std::atan2(direction.y, std::hypot(direction.x, direction.z)))};
}

// Yaw wraps round at a full circle and needs angleDelta; pitch stays between -90 and 90 and can be
// subtracted.
Vec2 turnToward(Vec3 direction) {
    const Vec2 now = bearingOf(eye().forward());
    const Vec2 wanted = bearingOf(direction);
    return {angleDelta(now.x, wanted.x), wanted.y - now.y};
}

// Height is dropped, so distances to a goal are measured over the ground, and a goal on a ledge
// above counts as reached from below.
Vec3 wayTo(Vec3 place) {
    return horizontal(place - player().position());
}

std::string whereabouts() {
    const Vec3 at = player().position();
    return fmt::format("{:.1f} {:.1f} {:.1f}", at.x, at.y, at.z);
}

/// Where the player's origin would be, standing below `above`, if there is level ground and room there.
std::optional<Vec3> standingPlace(Vec3 above) {
    constexpr float drop = 12;          // metres
    constexpr float clearance = 0.05f;  // metres
    const LayerMask solid = LayerMask::standard().without(layers::Player).without(layers::Item);
    const auto ground = rayCast({above, -worldUp}, drop, solid, Triggers::Ignore);
    // A normal with y below 0.9 means a slope steeper than about 26 degrees.
    if (!ground || ground->normal.y < 0.9f) return std::nullopt;

    const Ref<CapsuleCollider> body = player().get<CapsuleCollider>();
    // Two spheres stand for the ends of the capsule. With a radius of 0.3 and a height of 1.2,
    // their centres lie 0.35 and 0.95 above the ground; the clearance keeps the lower one from
    // touching the floor it stands on.
    for (const float height : {body->radius(), body->height() - body->radius()}) {
        const Vec3 centre = ground->point + worldUp * (height + clearance);
        if (!overlapSphere(centre, body->radius(), solid, Triggers::Ignore).empty()) return std::nullopt;
    }
    return ground->point + worldUp * (body->height() / 2 + clearance) - body->centre();
}

bool seesFrom(Vec3 place, Object& target) {
    // Assumes the eye would keep its present offset from the player.
    const Vec3 eyePoint = place + (eye().position() - player().position());
    const auto hit =
        lineCast(eyePoint, aimPoint(target), LayerMask::standard().without(layers::Player), Triggers::Ignore);
    // The ray may meet a part of the target, or an object that the target is part of; both count
    // as seeing it.
    return !hit || hit->object().isWithin(target) || target.isWithin(hit->object());
}

/// Goes round the target from the player's side. A place with a clear view of it is preferred.
std::optional<Vec3> placeNear(Object& target, float distance) {
    constexpr int directions = 24;
    const float playersSide = bearingOf(-wayTo(target.position())).x;
    std::optional<Vec3> blind;
    for (int i = 0; i < directions; ++i) {
        // Gives 0, -1, 1, -2, 2 and so on, so the yaw fans out to both sides in steps of 15
        // degrees and the places nearest the player's side are tried first.
        const int steps = i % 2 == 0 ? i / 2 : -(i + 1) / 2;
        const float yaw = playersSide + 360.0f / directions * static_cast<float>(steps);
        const auto place = standingPlace(target.position() + alongYaw(yaw) * distance + worldUp * 0.4f);
        if (place && seesFrom(*place, target)) return place;
        // Keeps the first place that has room but no view, for when no direction offers both.
        if (!blind) blind = place;
    }
    return blind;
}

}  // namespace

void Steering::face(const std::string& name) {
    // The target is looked up and measured afresh for every stroke, so one that moves is followed.
    turnView([&name] { return turnToward(aimPoint(require(name)) - eye().position()); }, aimTolerance, name);
}

void Steering::walkTo(const std::string& name, float within) {
    const Ref<Object> target = require(name);
    // Something that is collected on the way is gone before the walk has reached it.
    walk(
        [&]() -> std::optional<Vec3> {
            if (!target || glm::length(wayTo(target->position())) <= within) return std::nullopt;
            return target->position();
        },
        name);
}

void Steering::walkTo(Vec3 place, float within, float nearEnough) {
    constexpr float patience = 2;  // seconds
    float lastTooFar = realTime();
    walk(
        [&]() -> std::optional<Vec3> {
            const float left = glm::length(wayTo(place));
            if (left > nearEnough) lastTooFar = realTime();
            // The clock restarts whenever the player is farther off than nearEnough. With within
            // 0.5 and nearEnough 2, a player held up 1.5 metres away settles after two seconds,
            // which is less than the stuckTime that makes walk give up.
            if (left <= within || realTime() - lastTooFar > patience) return std::nullopt;
            return place;
        },
        fmt::format("{} {}", place.x, place.z));
}

void Steering::followGuidance(float within) {
    const Ref<LineRenderer> line = require("GuidanceLine").get<LineRenderer>();
    if (!stage_.waitUntil([&line] { return line->points.size() > 1; }, 5)) throw Failure("a guidance line", "none");
    walk(
        [&]() -> std::optional<Vec3> {
            // Arrival is measured to the last point of the line, while the heading is its second.
            // The points are read anew on each call, so a line that changes is followed; one that
            // vanishes or shrinks below two points ends the walk.
            if (!line || line->points.size() < 2 || glm::length(wayTo(line->points.back())) <= within)
                return std::nullopt;
            return line->points[1];
        },
        "the end of the guidance line");
}

void Steering::warpTo(const std::string& name, float distance) {
    const auto place = placeNear(require(name), distance);
    if (!place) throw Failure(fmt::format("free ground {} from {}", distance, name), "none");
    player().setPosition(*place);
    // Without this the player would carry its old motion into the new place.
    player().get<RigidBody>()->setVelocity({});
    stage_.wait(0.2f);
    face(name);
}

void Steering::walk(const Route& route, const std::string& goal) {
    // The way is level, so the pitch part of this error brings the view back to the horizon. Once
    // the route has ended the error is zero, which stops turnView at once.
    const auto turnLeft = [&route] {
        const auto next = route();
        return next ? turnToward(wayTo(*next)) : Vec2{};
    };
    std::optional<StickTouch> thumb;
    Vec3 milestone = player().position();
    int stalledFrames = 0;
    for (int frames = 0; route(); ++frames) {
        // The thumb is lifted while the view turns, so the player is not driven off in the old
        // direction meanwhile.
        if (!thumb || input().blocked() || std::abs(turnLeft().x) > widestSidestep) {
            thumb.reset();
            turnView(turnLeft, headingTolerance, goal);
            thumb.emplace(fingers_.awaitControl("Stick"));
        }
        const float off = toRadians(turnLeft().x);
        // The stick is read relative to the view: a goal 30 degrees to the side gives (0.5, 0.87),
        // mostly forward, so small errors are walked off without turning.
        thumb->push({std::sin(off), std::cos(off)});
        stage_.frame();

        // Only getting more than half a metre from the last milestone counts as progress; running
        // on the spot or in a tiny circle still ends as stuck. Frames spent inside turnView count
        // towards neither limit.
        if (glm::length(wayTo(milestone)) > stuckDistance) {
            milestone = player().position();
            stalledFrames = 0;
        }
        if (++stalledFrames > stage_.framesIn(stuckTime) || frames > stage_.framesIn(longestWalk)) {
            throw Failure("a way to " + goal, "the player stuck at " + whereabouts());
        }
    }
    thumb.reset();
    const Ref<RigidBody> body = player().get<RigidBody>();
    stage_.frame();
    // Lets the player come to rest, so the next action starts from a steady position. Falling is
    // ignored, and running out of time here is no failure.
    stage_.waitUntil([&body] { return !body || glm::length(horizontal(body->velocity())) < 0.05f; }, 1);
}

void Steering::turnView(const std::function<Vec2()>& error, float tolerance, const std::string& goal) {
    // A moving target is never met exactly, so each further stroke may stop a little sooner.
    for (int strokes = 0; glm::length(error()) > tolerance * (1 + static_cast<float>(strokes) / 2); ++strokes) {
        if (strokes == mostStrokes) {
            throw Failure("the view on " + goal, fmt::format("it {:.0f} degrees off", glm::length(error())));
        }
        stroke(error());
    }
}

void Steering::stroke(Vec2 degrees) {
    constexpr float duration = 0.05f;    // seconds
    constexpr float shortestProbe = 20;  // pixels
    const Vec2 from = freeSpotToDrag();
    // At 0.25 degrees a pixel, a turn of 90 degrees asks for 360 pixels. The end is kept on the
    // screen, so a larger turn is cut short and left to further strokes.
    const Vec2 to = glm::clamp(from + degrees / degreesPerPixel_, Vec2(1), Vec2(screenSize()) - 1.0f);
    const float yawBefore = bearingOf(eye().forward()).x;
    fingers_.drag(from, to - from, std::max(stage_.framesIn(duration), 1));
    letViewSettle();

    // Over a few pixels, small errors in the measured angle would distort the scale.
    if (std::abs(to.x - from.x) < shortestProbe) return;
    const float measured = angleDelta(yawBefore, bearingOf(eye().forward()).x) / (to.x - from.x);
    // A stroke that hardly turned the view, or turned it the other way, says nothing useful, and a
    // scale near zero would make the next stroke enormous.
    if (measured > 0.01f) degreesPerPixel_ = measured;
}

Vec2 Steering::freeSpotToDrag() {
    std::optional<Vec2> spot;
    const auto found = [&spot] {
        for (const Vec2& share : {Vec2(0.45f, 0.55f), Vec2(0.35f, 0.6f), Vec2(0.5f, 0.35f), Vec2(0.7f, 0.7f)}) {
            const Vec2 pixel = share * Vec2(screenSize());
            const Ref<Object> met = ui().topmostAt(pixel);
            // A drag turns the view only where nothing lies over the look area, so the first of
            // these spots with it on top is taken.
            if (!spot && met && met->name == "LookArea") spot = pixel;
        }
        return spot.has_value();
    };
    if (!fingers_.awaitPastAds(found)) throw Failure("room to drag the view", "the screen covered");
    return *spot;
}

void Steering::letViewSettle() {
    constexpr float still = 0.05f;  // degrees a frame
    // Starting from the opposite direction makes the first comparison fail, so at least one frame
    // runs before the view can count as still.
    Vec3 last = -eye().forward();
    stage_.waitUntil([&last] { return angleBetween(std::exchange(last, eye().forward()), eye().forward()) < still; },
                     1);
}

}  // namespace tocalune::pilot
