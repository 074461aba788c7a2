/*
 * Fills the zoo's open ground with signposts, lamps, benches, flowers and trees, and rings it with
 * woods. A single Gardener does all of it, and its list of claimed circles is what keeps one thing
 * from standing in another. The order of the calls in addParkland therefore sets priority:
 * hand-placed things claim first, then the paths are lined, and the random planting takes what is
 * left. All steps also draw from one random stream, so an extra draw in one of them shifts the
 * planting in those that follow.
 */
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/grounds.h"
#include "content/scenes/zoo/layout.h"
#include "engine/core/random.h"

namespace tocalune {

namespace {

using namespace layout;

// Nothing is claimed inside these plots, nor within its own radius of their edges. A new place in
// the layout must be added here, or trees will grow in it.
constexpr std::array placesOfOthers{elephantPatch, orchard,    playground, pens,      cagePatch, shop,
                                    kiosks,        picnicLawn, fairground, motorPark, pawParlour};
constexpr std::array spotsKeptClear{playerStart, mainGate,    lostCap,     lostHeadphones, lostGlasses, lostWaterBottle,
                                    lostCamera,  fruitBarrow, rowdyBarrow, prankBarrow,    bombBarrow,  drinksBarrow};
constexpr Plot everywhere{park.west, yard.south, park.east, park.north};

// A positive margin widens both plots and a negative one shrinks them. Each is shrunk on its own,
// so where yard and park meet, a strip along the border counts as outside.
bool isInZoo(Vec3 point, float margin) {
    return yard.holds(point, margin) || park.holds(point, margin);
}

/// Furnishes and plants the lawns between the places, each thing on ground that nothing else has taken.
class Gardener {
public:
    explicit Gardener(Scenery& scenery) : scenery_(scenery) {}

    void putUpSignposts();
    void furnishPlaza();
    void dressYard();
    void linePath(const Plot& path);
    void plantTrees();
    void plantUndergrowth();
    void plantWoodsOutside();

private:
    // A circle of ground already taken.
    struct Claim {
        Vec3 centre;
        float radius;
    };

    bool isFree(Vec3 point, float radius) const;
    /// False, with nothing taken, when the ground is not free.
    bool claim(Vec3 point, float radius);
    void addSeat(Vec3 point, float yaw);
    void addVerge(Vec3 point, Vec3 along, int variety);
    /// Points all over a plot, about `spacing` apart.
    std::vector<Vec3> scatter(const Plot& plot, float spacing);

    Scenery& scenery_;
    // The fixed seed makes the planting come out the same on each run.
    Random random_{7};
    std::vector<Claim> claims_;
};

// The radius is added to every clearance. For a tree of radius 1.1 the point must be 1.45 m inside
// the wall, 3.3 m from a kept spot, and 2.2 m from another such tree. Circles that just touch are
// allowed.
bool Gardener::isFree(Vec3 point, float radius) const {
    constexpr float wallClearance = 0.35f;
    constexpr float spotClearance = 2.2f;
    const auto within = [point](Vec3 centre, float distance) { return glm::distance(point, centre) < distance; };
    return isInZoo(point, -radius - wallClearance) && !isPaved(point, radius) &&
           std::ranges::none_of(placesOfOthers, [&](const Plot& plot) { return plot.holds(point, radius); }) &&
           std::ranges::none_of(spotsKeptClear, [&](Vec3 spot) { return within(spot, radius + spotClearance); }) &&
           std::ranges::none_of(claims_,
                                [&](const Claim& taken) { return within(taken.centre, radius + taken.radius); });
}

bool Gardener::claim(Vec3 point, float radius) {
    if (!isFree(point, radius)) return false;
    claims_.push_back({point, radius});
    return true;
}

std::vector<Vec3> Gardener::scatter(const Plot& plot, float spacing) {
    std::vector<Vec3> points;
    // The conversion cuts the fraction off: a side of 20 m at a spacing of 4.6 gives 4, hence five
    // points, the last at 18.4 m.
    const glm::ivec3 count(plot.size() / spacing);
    for (int row = 0; row <= count.z; ++row) {
        for (int column = 0; column <= count.x; ++column) {
            // The shift reaches up to 0.55 of the spacing. Neighbours can thus land almost on each
            // other and edge points outside the plot, so callers have to test each point before
            // using it.
            const Vec3 jitter = horizontal(random_.insideUnitSphere()) * 0.55f;
            points.push_back(Vec3(plot.west, 0, plot.south) + (Vec3(column, 0, row) + jitter) * spacing);
        }
    }
    return points;
}

void Gardener::addSeat(Vec3 point, float yaw) {
    if (!isFree(point, 0.55f)) return;
    scenery_.place(props::bench(), point, yaw);
    const Vec3 beside = point + euler(0, yaw, 0) * worldRight * 1.15f;
    // The bin has to claim its ground before the bench does. It stands 1.15 m away, and once the
    // bench held its radius of 1, a bin of radius 0.3 would need 1.3 m and be refused.
    if (random_.chance(0.5f) && claim(beside, 0.3f)) scenery_.place(props::bin(), beside, yaw);
    claims_.push_back({point, 1});
}

/// A short row of flowers of one colour.
void Gardener::addVerge(Vec3 point, Vec3 along, int variety) {
    for (const float step : {-0.6f, 0.0f, 0.6f}) {
        // Each plant claims for itself, so a blocked one leaves the rest of the row standing. At
        // 0.6 m apart they clear the 0.5 m that two of them need.
        if (claim(point + along * step, 0.25f))
            plant(scenery_, props::flowers(variety), point + along * step, random_, 1.2f);
    }
}

void Gardener::putUpSignposts() {
    constexpr float north = 0;
    constexpr float east = 90;
    constexpr float south = 180;
    constexpr float west = 270;
    const std::vector<std::pair<Vec3, std::vector<SignArm>>> signposts{
        {{-3.4f, 0, -16.8f}, {{"⛲ Plaza", north}, {"🐵 Baby monkey", east}, {"🦒 Animals", west}}},
        {{3.6f, 0, -3}, {{"🧺 Picnic lawn", 60}, {"🛍️ Shop", 290}, {"🐘 Elephant", south}}},
        {{3.4f, 0, 17}, {{"🚗 Garage", east}, {"🎡 Fairground", west}}},
    };
    for (const auto& [foot, pointers] : signposts) {
        addSignpost(scenery_, foot, pointers);
        // Claimed without a test: the places are chosen by hand, and nothing else has been put
        // down yet.
        claims_.push_back({foot, 1.3f});
    }
}

void Gardener::furnishPlaza() {
    const auto onRim = [](float yaw, float beyond) { return fountain + alongYaw(yaw) * (plazaRadius + beyond); };
    for (const float quarter : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // A lamp needs 0.25 m of unpaved ground around it, so 0.4 beyond the rim is enough. The
        // bench at 0.7 clears its 0.55 in the same way, and the tree at 3 stays outside the circle
        // of radius 1 that the bench claims.
        const Vec3 left = onRim(quarter - 18, 0.4f);
        const Vec3 right = onRim(quarter + 18, 0.4f);
        if (!claim(left, 0.25f) || !claim(right, 0.25f)) continue;
        scenery_.place(props::lamp(), left);
        scenery_.place(props::lamp(), right);
        addBunting(scenery_, left + worldUp * props::lampHook, right + worldUp * props::lampHook);
        addSeat(onRim(quarter, 0.7f), quarter + 180);
        if (claim(onRim(quarter, 3), 1)) plant(scenery_, props::blossomTree(), onRim(quarter, 3), random_, 1.1f);
    }
}

/// The first view is framed by hand: flowers to either side, and tall trees that show over the gate's wall.
void Gardener::dressYard() {
    for (const auto& [centre, variety] :
         {std::pair{Vec3(3.5f, 0, -33.5f), 0}, {{-3.8f, 0, -36.4f}, 3}, {{0, 0, -42.9f}, 1}}) {
        addFlowerBed(scenery_, centre, 0.95f, variety);
        claims_.push_back({centre, 1.1f});
    }
    for (const float x : {-15.0f, -10.0f, -5.2f, 5.2f, 10.0f, 15.0f}) {
        const Vec3 foot(x, 0, park.south + 1.2f);
        plant(scenery_, props::palmTree(), foot, random_, 1.35f);
        claims_.push_back({foot, 0.5f});
    }
}

void Gardener::linePath(const Plot& path) {
    constexpr float lampSpacing = 10;
    constexpr int stepsPerLamp = 4;
    const bool northward = path.size().z > path.size().x;
    const Vec3 along = northward ? worldForward : worldRight;
    // Paired with asideYaw, which is the heading of this vector: 90 for east, 180 for south.
    // Changing one without the other would turn the benches away from the path.
    const Vec3 aside = northward ? worldRight : -worldForward;
    const float asideYaw = northward ? 90 : 180;
    const float halfWidth = std::abs(glm::dot(path.size(), aside)) / 2;
    const float length = glm::dot(path.size(), along);

    // A path 30 m long gets 12 steps of 2.5 m, with lamps at steps 1, 5 and 9 and a chance of
    // seats at 3, 7 and 11. One shorter than 2.5 m gets no steps, so the division by steps below
    // is never reached.
    const int steps = static_cast<int>(length / lampSpacing * stepsPerLamp);
    for (int step = 0; step < steps; ++step) {
        const Vec3 middle = path.centre() + along * (length * ((step + 0.5f) / steps - 0.5f));
        std::vector<Vec3> hooks;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 verge = middle + aside * (side * (halfWidth + 0.55f));
            if (step % stepsPerLamp != 1) {
                const bool seat = step % stepsPerLamp == 3 && park.holds(verge) && random_.chance(0.6f);
                // The half turn on the positive side makes the benches on both sides face the
                // path.
                if (seat) addSeat(verge + aside * (side * 0.15f), asideYaw + (side > 0 ? 180 : 0));
                // Tried after the seat on purpose: where a bench went in, its claim refuses these
                // flowers.
                addVerge(verge, along, step);
            } else if (!yard.holds(verge) && claim(verge, 0.25f)) {
                scenery_.place(props::lamp(), verge);
                hooks.push_back(verge + worldUp * props::lampHook);
            }
        }
        const bool hidesShopSign = shop.holds(middle, lampSpacing);
        // Bunting needs a lamp on both sides; if either was refused its ground, there is nothing
        // to hang it from.
        if (hooks.size() == 2 && !hidesShopSign) addBunting(scenery_, hooks.front(), hooks.back());
    }
}

void Gardener::plantTrees() {
    // Repeats act as weights: the round tree is three of the eight entries.
    const std::array kinds{&props::roundTree(),  &props::roundTree(), &props::roundTree(), &props::blossomTree(),
                           &props::goldenTree(), &props::pineTree(),  &props::palmTree(),  &props::acacia()};
    for (const Vec3& point : scatter(everywhere, 4.6f)) {
        // Keeps trees out of the part of the yard that lies north of the player's start.
        const bool blocksFirstView = yard.holds(point) && point.z > playerStart.z;
        if (!blocksFirstView && claim(point, 1.1f)) plant(scenery_, *random_.pick(kinds), point, random_);
    }
}

void Gardener::plantUndergrowth() {
    const std::array kinds{&props::bush(), &props::bush(), &props::floweringBush(), &props::fern()};
    for (const Vec3& point : scatter(everywhere, 2.7f)) {
        // Also true for points outside the zoo, but claim turns those down.
        const bool byWall = !isInZoo(point, -2.2f);
        if (!random_.chance(byWall ? 0.9f : 0.4f) || !claim(point, 0.55f)) continue;
        plant(scenery_, random_.chance(0.1f) && byWall ? props::rock() : *random_.pick(kinds), point, random_);
    }
    for (const Vec3& point : scatter(everywhere, 1.15f)) {
        // Tufts are tested but not claimed, so they may crowd each other. This must stay the last
        // planting on the lawns, as later claims would not see them.
        if (!isFree(point, 0.25f)) continue;
        const bool flower = random_.chance(0.1f);
        plant(scenery_, flower ? props::flowers(random_.between(0, 9)) : props::grassTuft(), point, random_);
    }
}

void Gardener::plantWoodsOutside() {
    constexpr float beltWidth = 8;
    const std::array kinds{&props::roundTree(), &props::roundTree(), &props::pineTree(), &props::pineTree(),
                           &props::goldenTree()};
    const Plot beyond{everywhere.west - 4, everywhere.south - 4, everywhere.east + beltWidth,
                      everywhere.north + beltWidth};
    for (const Vec3& point : scatter(beyond, 6.1f)) {
        // Keeps points between 1.6 and 8 m outside the walls. They need no claims, since
        // everything else stands inside.
        if (isInZoo(point, 1.6f) || !isInZoo(point, beltWidth)) continue;
        const Prop& kind = *random_.pick(kinds);
        plant(scenery_, kind, point, random_, 1.45f);
    }
}

}  // namespace

void addParkland(Scenery& scenery) {
    Gardener gardener(scenery);
    gardener.putUpSignposts();
    gardener.furnishPlaza();
    gardener.dressYard();
    for (const Plot& path : paths) gardener.linePath(path);
    gardener.plantTrees();
    gardener.plantUndergrowth();
    gardener.plantWoodsOutside();
}

}  // namespace tocalune
