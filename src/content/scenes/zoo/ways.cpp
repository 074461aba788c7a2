#include "content/scenes/zoo/ways.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "content/scenes/zoo/layout.h"

namespace tocalune {
namespace {

using layout::Plot;

constexpr Vec3 outsideShopDoor{layout::shopBuilding.east + 2, 0, layout::shopBuilding.centre().z};

/// The parlour counts, since a step on one of its pads starts a video.
constexpr Plot pensAndParlour{layout::pens.west, layout::pens.south, layout::pawParlour.east, layout::pens.north};
constexpr std::array obstacles{pensAndParlour,  layout::shopBuilding, layout::kiosks,
                               layout::coaster, layout::garage,       layout::picnicHedge};

/// Whether the straight way between two points on either side of the wall passes well inside the opening.
bool passesThroughGate(Vec3 from, Vec3 to) {
    constexpr float wallDepth = 0.9f;  // from its middle to beyond the pillars and the folded leaves
    constexpr float halfWay = layout::gateWidth / 2 - 0.5f;
    return std::ranges::all_of(std::array{-wallDepth, wallDepth}, [&](float depth) {
        const Vec3 crossing = lerp(from, to, inverseLerp(from.z, to.z, layout::mainGate.z + depth));
        return std::abs(crossing.x - layout::mainGate.x) <= halfWay;
    });
}

Vec3 wayThroughGate(Vec3 from, Vec3 to) {
    if (isInYard(from) == isInYard(to) || passesThroughGate(from, to)) return to;
    // A point just beyond the opening draws the player right through; from along the wall, one before it comes first.
    const Vec3 onward = worldForward * (isInYard(from) ? 1.0f : -1.0f);
    const Vec3 beyond = layout::mainGate + onward * 3.0f;
    return passesThroughGate(from, beyond) ? beyond : layout::mainGate - onward * 1.8f;
}

/// Whether the way leads through the plot or brushes it; never for one that begins or ends inside.
bool cutsAcross(const Plot& plot, Vec3 from, Vec3 to) {
    if (plot.holds(from) || plot.holds(to)) return false;
    constexpr float elbowRoom = 0.6f;  // metres
    const float margin = plot.holds(from, elbowRoom) || plot.holds(to, elbowRoom) ? 0 : elbowRoom;
    const Vec3 reach = plot.size() / 2.0f + horizontal(Vec3(margin));
    const Vec3 half = horizontal(to - from) / 2.0f;
    const Vec3 apart = horizontal(from) + half - plot.centre();

    // The two meet unless there is a gap between them along x, along z or across the way.
    return std::ranges::all_of(std::array{worldRight, worldForward, glm::cross(half, worldUp)}, [&](Vec3 axis) {
        return std::abs(glm::dot(apart, axis)) < glm::dot(reach, glm::abs(axis)) + std::abs(glm::dot(half, axis));
    });
}

bool isOpen(Vec3 from, Vec3 to) {
    return std::ranges::none_of(obstacles, [=](const Plot& plot) { return cutsAcross(plot, from, to); });
}

/// A point on a way to the goal.
struct Turning {
    Vec3 position;
    float wayLeft = std::numeric_limits<float>::infinity();  ///< metres
    Vec3 next{};
};

std::vector<Turning> obstacleCorners() {
    constexpr float berth = 1.4f;  // metres
    std::vector<Turning> corners;
    for (const Plot& plot : obstacles) {
        for (const float x : {plot.west - berth, plot.east + berth}) {
            for (const float z : {plot.south - berth, plot.north + berth}) {
                if (layout::park.holds({x, 0, z}, -berth)) corners.push_back({{x, 0, z}});
            }
        }
    }
    return corners;
}

/// `to`, or the next corner on the shortest way round the obstacles.
Vec3 wayRoundObstacles(Vec3 from, Vec3 to) {
    if (isOpen(from, to)) return to;

    // The nearest to the goal is settled first, and offers its way to all who can see it.
    std::vector<Turning> unsettled = obstacleCorners();
    unsettled.push_back({to, 0, to});
    Turning start{.position = from, .next = to};
    while (!unsettled.empty()) {
        const auto nearest = std::ranges::min_element(unsettled, {}, &Turning::wayLeft);
        const Turning settled = *nearest;
        unsettled.erase(nearest);

        const auto offerTo = [&settled](Turning& other) {
            constexpr float asGoodAsThere = 1.7f;  // metres
            const float leg = glm::length(horizontal(settled.position - other.position));
            if (settled.wayLeft + leg >= other.wayLeft || !isOpen(other.position, settled.position)) return;
            other.wayLeft = settled.wayLeft + leg;
            other.next = leg < asGoodAsThere ? settled.next : settled.position;
        };
        std::ranges::for_each(unsettled, offerTo);
        offerTo(start);
    }
    return start.next;
}

}  // namespace

bool isWithinReach(Vec3 position) {
    constexpr float lowest = -0.2f;
    constexpr float highest = 2;
    const auto holds = [position](const Plot& plot) { return plot.holds(position); };
    return position.y > lowest && position.y < highest && (holds(layout::yard) || holds(layout::park)) &&
           std::ranges::none_of(std::array{layout::pens, layout::shop, layout::coaster}, holds);
}

bool isInYard(Vec3 position) {
    return position.z < layout::mainGate.z;
}

Vec3 nextTurning(Vec3 from, Vec3 to) {
    if (layout::shopBuilding.holds(from) && !layout::shopBuilding.holds(to)) return outsideShopDoor;
    if (isInYard(from)) return wayThroughGate(from, isInYard(to) ? to : wayRoundObstacles(from, to));
    return wayRoundObstacles(from, wayThroughGate(from, to));
}

}  // namespace tocalune
