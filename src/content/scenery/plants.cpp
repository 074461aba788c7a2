/*
 * Models plants and places them in a Scenery. A tree model is a function of Seen, which tree()
 * calls twice to fill a Prop with a detailed and a coarse shape; small plants have an empty far
 * shape and so vanish at a distance. The `props` functions build their Prop at the first call and
 * keep it in a static, so the references stay valid. The functions at the end scatter these props
 * or line them up, and add a collider of their own where the props have none.
 */
#include "content/scenery/plants.h"

#include <array>

#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/core/random.h"

namespace tocalune {

namespace {

using namespace kit;

enum class Seen { Near, Far };

/// From the shaded underside of a plant to its sunlit top.
struct Foliage {
    Color low;
    Color high;
};

constexpr Foliage greenLeaves{Color::hex(0x2C8A4A), Color::hex(0x86D64E)};
constexpr Foliage darkLeaves{Color::hex(0x1F7A52), Color::hex(0x4FBF62)};
constexpr Foliage blossom{Color::hex(0xF0679E), Color::hex(0xFFC6DD)};
constexpr Foliage goldenLeaves{Color::hex(0xF2802A), Color::hex(0xFFDB4D)};
constexpr Foliage dryLeaves{Color::hex(0x4C9A3C), Color::hex(0xB4DC4A)};
constexpr Color bark = Color::hex(0x96602F);
// The order decides which colour a `variety` gets in props::flowers().
constexpr std::array petalColors{palette::coral, palette::banana, Color::white(), palette::pink, palette::grape};

struct Puff {
    Vec3 centre;
    float radius;
};

Shape puffs(std::initializer_list<Puff> all, Foliage foliage, int sides) {
    Shape shape;
    for (const Puff& puff : all) shape += sphere(puff.radius, {}, sides).at(puff.centre);
    // The gradient is laid over the joined balls, so that the shading runs through the whole crown
    // and does not start anew on each ball.
    return shape.gradient(foliage.low, foliage.high);
}

// The near trunk flares at the foot and darkens toward the crown; the far one is a plain
// four-sided taper.
Shape trunk(float radius, float height, Seen seen) {
    if (seen == Seen::Far) return lathe({{radius * 1.2f, 0}, {radius * 0.8f, height}}, bark, 4);
    return lathe({{radius * 1.7f, 0}, {radius * 1.1f, 0.3f}, {radius * 0.8f, height}}, {}, 7)
        .gradient(bark.lighter(0.08f), bark.darker(0.12f));
}

// Near and far share the same balls and differ in their sides, which keeps the outline. The trunk
// ends at 2.7, inside the main ball, whose underside is at 3.75 - 1.5 = 2.25.
Shape broadleaf(Foliage foliage, Seen seen) {
    const Shape crown = puffs({{{0, 3.75f, 0}, 1.5f},
                               {{1.1f, 2.95f, 0.25f}, 1.05f},
                               {{-0.85f, 3.0f, 0.75f}, 1.1f},
                               {{-0.35f, 2.9f, -1.05f}, 1.0f}},
                              foliage, seen == Seen::Near ? 12 : 7);
    return trunk(0.24f, 2.7f, seen) + crown;
}

// Three skirts with radii 1.6, 1.22 and 0.84. Each is 2.1 high but stands only 1.15 above the one
// before, so they overlap and hide the stem.
Shape pine(Seen seen) {
    Shape crown;
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const float radius = 1.6f - 0.38f * tier;
        const Shape skirt = seen == Seen::Near
                                ? lathe({{0, 0.1f}, {radius * 0.9f, 0}, {radius, 0.2f}, {radius * 0.5f, 1}, {0, 2.1f}})
                                : cone(radius, 2.1f, {}, 6);
        crown += skirt.at(0, 1.3f + 1.15f * tier, 0);
    }
    return trunk(0.2f, 1.5f, seen) + crown.gradient(darkLeaves.low, darkLeaves.high);
}

/// A leaf that rises along +z and bends down again, folded along its rib.
Shape frond(float length, float width, float rise, float droop, int steps) {
    Shape leaf;
    for (int i = 0; i <= steps; ++i) {
        const float along = static_cast<float>(i) / steps;
        // The leaf is about 0.31 of its full width at the stalk, widest a little before the
        // middle, and closes to a point at the tip, where the sine reaches zero.
        const float half = width / 2 * std::sin(pi * (0.1f + 0.9f * along));
        // A parabola that ends at (rise - droop) * length. The palm's long leaves have 0.55 and
        // 0.95 over 2.4 m: they rise to about 0.19 and end 0.96 below the stalk.
        const Vec3 rib(0, (rise - droop * along) * along * length, along * length);
        const Color color = lerp(greenLeaves.low, greenLeaves.high, 0.2f + along);
        const std::uint32_t middle = leaf.addVertex(rib, worldUp, color.lighter(0.1f));
        for (const float side : {-1.0f, 1.0f}) {
            // The edges hang below the rib in proportion to the width, which makes the fold.
            leaf.addVertex(rib + Vec3(side * half, -half * 0.45f, 0), {side * 0.4f, 1, 0}, color);
        }
        if (i == 0) continue;
        // Each step adds three vertices, the rib and its two edges, so the same point one step
        // back is 3 lower. The first step has nothing behind it to join. The two halves wind in
        // opposite directions, and twoSided() lets both be seen.
        for (const std::uint32_t edge : {middle + 1, middle + 2}) leaf.addQuad(middle - 3, middle, edge, edge - 3);
    }
    return leaf.twoSided();
}

Shape palm(Seen seen) {
    const Vec3 top(0.7f, 4.8f, 0);
    const bool near = seen == Seen::Near;
    // Bands 0.6 m high in two colours by turns.
    const auto rings = [](Vec3 at) { return static_cast<int>(at.y / 0.6f) % 2 ? palette::wood : Color::hex(0xC4915A); };
    const Shape stem =
        tube({{0, -0.2f, 0}, {0.15f, 2.4f, 0}, top}, {0.27f, 0.15f}, palette::wood, near ? 6 : 4, near ? 4 : 1);
    // Six long leaves stand at steps of 60 degrees. The three shorter, steeper ones are turned by
    // 30, so that they fall between them.
    Shape crown = frond(2.4f, 0.95f, 0.55f, 0.95f, near ? 4 : 2).ring(6) +
                  frond(1.7f, 0.75f, 1.2f, 0.95f, near ? 3 : 2).ring(3).turned(0, 30, 0);
    if (near) crown += sphere(0.17f, bark.darker(0.25f), 6).at(0.22f, -0.2f, 0).ring(3);
    return (near ? stem.patterned(rings) : stem) + crown.at(top);
}

Shape flatTopped(Seen seen) {
    const int sides = seen == Seen::Near ? 10 : 6;
    Shape branches = trunk(0.2f, 2.2f, seen);
    Shape crown;
    for (const Puff& pad : {Puff{{0.3f, 4.5f, 0.1f}, 1.9f}, {{-1.4f, 3.8f, 0.5f}, 1.3f}, {{0.8f, 3.6f, -1.3f}, 1.1f}}) {
        // The branches start inside the trunk and end at the centres of the pads, so both ends are
        // hidden.
        branches += rod({0, 2, 0}, pad.centre, 0.1f, bark, sides / 2);
        crown += ellipsoid(Vec3(1, 0.32f, 1) * pad.radius, {}, sides).at(pad.centre);
    }
    return branches + crown.gradient(dryLeaves.low, dryLeaves.high);
}

// A template, so that it takes plain functions as well as lambdas that carry a Foliage. The solid
// part is a post of radius 0.275 and height 3, whatever the crown.
template <class Model>
Prop tree(Model model) {
    return {model(Seen::Near), model(Seen::Far), {0.55f, 3, 0.55f}, true};
}

Prop broadleafTree(Foliage foliage) {
    return tree([foliage](Seen seen) { return broadleaf(foliage, seen); });
}

// Gives no solid size, so place() adds no collider. From afar the three balls become one flattened
// dome.
Prop shrub(Foliage foliage) {
    return {puffs({{{0, 0.35f, 0}, 0.6f}, {{0.55f, 0.2f, 0.12f}, 0.42f}, {{-0.5f, 0.2f, -0.1f}, 0.46f}}, foliage, 10),
            dome(1, {}, 6).scaled(0.95f, 0.9f, 0.65f).gradient(lerp(foliage.low, foliage.high, 0.25f), foliage.high)};
}

// The profile has a radius of about 1 and is squeezed to 0.46 across and 0.72 along z, the
// direction in which addHedge() lines the shrubs up.
const Prop& hedgeShrub() {
    const auto model = [](const std::vector<Vec2>& profile, int sides) {
        return lathe(profile, {}, sides).scaled(0.46f, 1, 0.72f).gradient(darkLeaves.low, greenLeaves.high);
    };
    static const Prop prop{model({{0.85f, 0}, {1, 0.4f}, {0.88f, 0.72f}, {0.5f, 0.9f}, {0, 0.95f}}, 8),
                           model({{0.95f, 0}, {0.95f, 0.7f}, {0, 0.95f}}, 4)};
    return prop;
}

/// Five petals around a heart, facing up.
Shape bloom(float radius, Color color) {
    Shape petal;
    const std::array<Vec3, 4> corners{{{0, 0, 0}, {-0.42f, 0.15f, 0.78f}, {0, 0.2f, 1}, {0.42f, 0.15f, 0.78f}}};
    // The corners are for a bloom of radius 1: the heart, one side, the tip and the other side.
    for (const Vec3& corner : corners) petal.addVertex(corner * radius, worldUp, color);
    petal.addQuad(0, 1, 2, 3);
    // Yellow petals get an orange heart, as a yellow one would not show.
    const Color heart = color == palette::banana ? palette::orange : palette::banana;
    return petal.ring(5) + disc(radius * 0.33f, heart, 5).at(0, radius * 0.14f, 0);
}

/// A blade that leans toward +z and is lit like the lawn.
Shape blade(float height, float width, float lean, Color foot, Color tip) {
    Shape shape;
    for (const float face : {-0.3f, 0.3f}) {
        // Both normals lean mostly upward, so that the blade takes about the same light as flat
        // ground. `height` must not be zero.
        const Vec3 normal(0, 1, face - lean / height);
        const std::uint32_t first = shape.addVertex({-width / 2, 0, 0.02f}, normal, foot);
        shape.addVertex({width / 2, 0, 0.02f}, normal, foot);
        shape.addVertex({0, height, lean}, normal, tip);
        shape.addTriangle(first, first + 1, first + 2);
    }
    return shape;
}

Prop clump(Color color) {
    const Shape head = bloom(0.11f, color).turned(32, 0, 0);
    const Shape leaves = dome(0.24f, {}, 5).scaled(1, 0.75f, 1).gradient(palette::leaves, greenLeaves.high);
    // The head is tilted and moved toward +z before it is repeated, so the three blooms lean
    // outward around the upright one.
    return {leaves + head.at(0, 0.17f, 0.16f).ring(3) + bloom(0.12f, color).at(0, 0.25f, 0), {}};
}

}  // namespace

const Prop& props::roundTree() {
    static const Prop prop = broadleafTree(greenLeaves);
    return prop;
}

const Prop& props::blossomTree() {
    static const Prop prop = broadleafTree(blossom);
    return prop;
}

const Prop& props::goldenTree() {
    static const Prop prop = broadleafTree(goldenLeaves);
    return prop;
}

const Prop& props::pineTree() {
    static const Prop prop = tree(pine);
    return prop;
}

const Prop& props::palmTree() {
    static const Prop prop = tree(palm);
    return prop;
}

const Prop& props::acacia() {
    static const Prop prop = tree(flatTopped);
    return prop;
}

const Prop& props::bush() {
    static const Prop prop = shrub(greenLeaves);
    return prop;
}

const Prop& props::floweringBush() {
    static const Prop prop = [] {
        Prop flowering = shrub(darkLeaves);
        const Shape flower = bloom(0.13f, palette::pink).at(0, 0.6f, 0);
        // Turning a flower held 0.6 above the origin moves it over a sphere of that radius. Lifted
        // by 0.35, the sphere matches the shrub's main ball, so the flowers sit on its surface.
        // The far model stays without them.
        flowering.near += (flower.turned(28, 0, 0).ring(3) + flower.turned(62, 60, 0).ring(5)).at(0, 0.35f, 0);
        return flowering;
    }();
    return prop;
}

const Prop& props::fern() {
    static const Prop prop{frond(0.85f, 0.36f, 1.5f, 1.15f, 3).ring(5), {}};
    return prop;
}

const Prop& props::grassTuft() {
    static const Prop prop{blade(0.17f, 0.07f, 0.08f, palette::grass.darker(0.12f), Color::hex(0xB0E664)).ring(4), {}};
    return prop;
}

const Prop& props::flowers(int variety) {
    static const auto clumps = [] {
        std::array<Prop, petalColors.size()> all;
        std::ranges::transform(petalColors, all.begin(), clump);
        return all;
    }();
    // The cast turns a negative number into a large positive one, so the index stays in range; 7
    // gives clump 2.
    return clumps[static_cast<std::size_t>(variety) % clumps.size()];
}

const Prop& props::rock() {
    static const Prop prop = [] {
        const Shape boulder = ellipsoid({0.6f, 0.48f, 0.48f}, {}, 7).turned(14, 0, 18).at(0, 0.2f, 0);
        const Shape pebble = ellipsoid({0.3f, 0.22f, 0.26f}, {}, 5).turned(0, 40, -15).at(0.55f, 0.08f, 0.25f);
        const auto weathered = [](const Shape& shape) { return shape.gradient(Color::hex(0x8F8C94), palette::stone); };
        // The far model drops the pebble and the facets. The collider is a post of radius 0.475.
        return Prop{weathered(boulder + pebble).faceted(), weathered(boulder), {0.95f, 0.65f, 0.95f}, true};
    }();
    return prop;
}

void plant(Scenery& scenery, const Prop& prop, Vec3 position, Random& random, float scale) {
    // Each call draws twice, first the yaw and then the size. Another order would change the look
    // of all that is planted later from the same `random`.
    const float yaw = random.range(0, 360);
    scenery.place(prop, position, yaw, scale * random.range(0.85f, 1.2f));
}

void addFlowerBed(Scenery& scenery, Vec3 centre, float radius, int variety) {
    constexpr float spacing = 0.62f;
    constexpr float goldenAngle = 137.5f;
    const Shape rim = lathe({{radius + 0.12f, 0}, {radius + 0.04f, 0.1f}, {radius - 0.08f, 0.05f}}, palette::panel, 14);
    scenery.add((rim + disc(radius, Color::hex(0x7A5233), 14).at(0, 0.05f, 0)).at(centre));

    // Keeps the clumps 0.25 inside the edge, so `radius` should be larger than that.
    const float reach = radius - 0.25f;
    // One clump for each square of side `spacing`: a radius of 1.5 gives 7.07 / 0.384, so 18
    // clumps.
    const int count = std::max(1, static_cast<int>(pi * radius * radius / (spacing * spacing)));
    for (int i = 0; i < count; ++i) {
        const float yaw = goldenAngle * i;
        // The golden angle keeps clumps from lining up in spokes, and the square root spreads them
        // evenly over the area. Without it they would crowd in the middle. For radius 1.5 the
        // distances run from 0.21 to 1.23.
        const Vec3 spot = euler(0, yaw, 0) * Vec3(0, 0.05f, reach * std::sqrt((i + 0.5f) / count));
        // Takes two neighbouring colours by turns.
        scenery.place(props::flowers(variety + i % 2), centre + spot, yaw, 1.25f);
    }
}

void addHedge(Scenery& scenery, Vec3 from, Vec3 to) {
    const Vec3 size(0.8f, 0.9f, glm::distance(from, to));
    const Vec3 centre = (from + to) / 2.0f + worldUp * (size.y / 2);
    const float yaw = yawOf(to - from);
    // 10 m gives 10 shrubs at steps of 1 m. A full-sized one is 1.44 long, so they overlap into a
    // closed hedge.
    const int shrubs = std::max(1, static_cast<int>(size.z / 0.95f));
    const Vec3 step = (to - from) / static_cast<float>(shrubs);
    // Every second shrub is a little smaller, which makes the top uneven.
    for (int i = 0; i < shrubs; ++i) scenery.place(hedgeShrub(), from + step * (i + 0.5f), yaw, i % 2 == 0 ? 1 : 0.93f);
    // The shrubs have no colliders, so this one box stops things along the whole length.
    scenery.addBox(centre, size, yaw);
}

}  // namespace tocalune
