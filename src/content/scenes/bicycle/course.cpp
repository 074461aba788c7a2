/*
 * Describes the bicycle track as a chain of straights and arcs, and answers questions about it in
 * metres along and across. Walking the chain turns a distance into a place; a search over places a
 * metre apart turns a point back into a distance. Ground height comes from a few ramps, each
 * measured in the frame of the place where it starts.
 */
#include "content/scenes/bicycle/course.h"

#include "game/vehicles/bicycle/bicycle_code.h"

namespace tocalune::course {

namespace {

struct Leg {
    float length;
    float turn = 0;  ///< degrees to the right
};

constexpr Leg bend(float degrees, float radius) {
    return {toRadians(degrees < 0 ? -degrees : degrees) * radius, degrees};
}

// The lengths add up to about 494.1 m, so `end` must change with them.
constexpr Leg legs[] = {{48},         bend(90, 22), {40},          bend(50, 24), bend(-50, 24),  bend(90, 20), {56},
                        bend(90, 22), {45},         bend(180, 17), {14},         bend(-180, 16), {45}};

Place advanced(const Place& from, const Leg& leg, float distance) {
    const float rate = leg.turn / leg.length;
    const float turn = toRadians(rate * distance);
    // An arc's radius is one over its rate in radians, with the sign of the turn. After the whole
    // of bend(90, 22) the travel is 22 m right and 22 m forward.
    const Vec3 travel =
        rate == 0 ? worldForward * distance : Vec3(1 - std::cos(turn), 0, std::sin(turn)) / toRadians(rate);
    return {from.toWorld(travel), from.yaw + rate * distance, rate};
}

std::vector<Vec2> rollers(int count, float wavelength, float height) {
    constexpr int stepsPerWave = 8;
    std::vector<Vec2> profile;
    for (int step = 0; step <= count * stepsPerWave; ++step) {
        const float waves = static_cast<float>(step) / stepsPerWave;
        profile.emplace_back(waves * wavelength, height * (1 - std::cos(2 * pi * waves)) / 2);
    }
    return profile;
}

float heightOf(const Ramp& ramp, Vec3 local) {
    for (std::size_t i = 1; i < ramp.profile.size(); ++i) {
        const Vec2 from = ramp.profile[i - 1];
        const Vec2 to = ramp.profile[i];
        if (local.z < from.x || local.z > to.x) continue;
        // Far enough out the result goes below zero, which groundHeightAt cuts off: a deck 1.1 m
        // high slopes to the ground in 1.32 m.
        const float outside = std::max(std::abs(local.x) - ramp.halfWidth, 0.0f);
        return lerp(from.y, to.y, inverseLerp(from.x, to.x, local.z)) - outside / rampSideRun;
    }
    return 0;
}

}  // namespace

Place at(float along, float across) {
    Place place{horizontal(bicycle_code::trackStart)};
    const Leg* leg = legs;
    // The last leg is never left, so a distance past the end runs straight on, and a negative one
    // runs back from the start.
    for (; leg + 1 != std::end(legs) && along > leg->length; ++leg) {
        place = advanced(place, *leg, leg->length);
        along -= leg->length;
    }
    place = advanced(place, *leg, along);
    place.position = place.toWorld(worldRight * across);
    return place;
}

float progressAt(Vec3 point) {
    static const std::vector<Vec3> everyMetre = [] {
        std::vector<Vec3> points;
        for (int metre = 0; metre <= end - beginning; ++metre) points.push_back(at(beginning + metre).position);
        return points;
    }();
    // The places all share one height, so the point's own height does not change which is nearest.
    const auto nearest =
        std::ranges::min_element(everyMetre, {}, [&](Vec3 p) { return glm::dot(p - point, p - point); });
    return beginning + static_cast<float>(nearest - everyMetre.begin());
}

float distanceFrom(Vec3 point) {
    return glm::distance(horizontal(point), at(progressAt(point)).position);
}

const std::vector<Ramp>& ramps() {
    // Each ramp must end before the next bend, because one frame serves its whole length: the one
    // at 95 ends at 112, and the bend starts at 122.6.
    static const std::vector<Ramp> all{
        {beginning, halfWidth, {{0, 0}, {4, 0.85f}, {12, 0.85f}, {14, 0.68f}, {18, 0.17f}, {21, 0}}},
        {27, 1.6f, {{0, 0}, {1.5f, 0.17f}, {3, 0.5f}, {3.6f, 0}}, true},
        {95, 2.4f, {{0, 0}, {2, 0.25f}, {5, 1.1f}, {10, 1.1f}, {14, 0.3f}, {17, 0}}},
        {pond - 7.2f, 2.4f, {{0, 0}, {1.5f, 0.18f}, {3, 0.52f}, {4.6f, 1}, {4.9f, 0}}, true},
        {295, halfWidth, rollers(4, 7, 0.32f)},
        {455, 2.4f, {{0, 0}, {2, 0.25f}, {4, 0.8f}, {6, 1.6f}, {7.5f, 0}}, true},
    };
    return all;
}

float groundHeightAt(Vec3 point) {
    static const std::vector<Place> feet = [] {
        std::vector<Place> places;
        for (const Ramp& ramp : ramps()) places.push_back(at(ramp.along));
        return places;
    }();
    float height = 0;
    for (std::size_t i = 0; i < feet.size(); ++i) {
        height = std::max(height, heightOf(ramps()[i], glm::inverse(feet[i].rotation()) * (point - feet[i].position)));
    }
    return height;
}

}  // namespace tocalune::course
