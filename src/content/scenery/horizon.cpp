/*
 * Builds the distant surroundings around a centre: a ring of wedges, each one mesh with meadow,
 * hill slopes and trees, then a sun and a ring of clouds. Ridge::point() is the one formula for
 * the ground of the hills; slopes, normals and trees all take their places from it. A single
 * random sequence runs through the wedges in order, so an extra draw in one changes the trees
 * after it. The hills and the sun stay in place, while the clouds follow the camera.
 */
#include "content/scenery/horizon.h"

#include <array>

#include "content/models/kit.h"
#include "content/palette.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {

namespace {

using namespace kit;

constexpr int sectors = 12;  // each is a mesh of its own, so that those behind the camera cost nothing
constexpr float sectorAngle = 360.0f / sectors;

/// A ring of hills.
struct Ridge {
    float beyond;  ///< metres from the meadow's inner edge to the crest
    float depth;   ///< metres from the foot to the crest
    // The swell in point() runs from 0.32 to 1, so this is the most a crest can rise.
    float height;
    // A whole number, so that the waves in point() close after a full turn.
    int humps;
    Color foot;
    Color crest;
    int treesPerSector;

    /// `climb` runs from 0 at the foot to 1 on the crest.
    Vec3 point(float radius, float yaw, float climb) const {
        const float angle = toRadians(yaw);
        // `beyond` shifts the phase of the first wave, which gives each ridge its own pattern.
        const float swell =
            0.66f + 0.22f * std::sin(angle * humps + beyond) + 0.12f * std::sin(angle * (2 * humps + 1));
        // The sine makes the slope steep at the foot and level at the crest.
        const float lift = height * swell * std::sin(climb * pi / 2);
        // Sinks the foot to -0.1, just under the meadow at -0.08, so that the slope comes up
        // through it without a gap.
        return alongYaw(yaw) * (radius + beyond - depth * (1 - climb)) + worldUp * (lift - 0.1f);
    }
};

// The second and third ridges start at 85 - 40 = 45 and 135 - 45 = 90 metres, a little behind the
// crests at 42 and 85.
constexpr std::array<Ridge, 3> ridges{{
    {42, 28, 15, 7, palette::grass, Color::hex(0x9BDB5A), 13},
    {85, 40, 32, 5, Color::hex(0x3FA060), Color::hex(0x6CC468), 9},
    {135, 45, 62, 8, Color::hex(0x4F93B8), Color::hex(0x86A9E0), 0},
}};

Shape slope(const Ridge& ridge, float radius, float fromYaw) {
    constexpr int columns = 10;
    constexpr int rows = 3;
    Shape hill;
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            // The last column has the same yaw as the first of the next sector, so the edges meet.
            const float yaw = fromYaw + sectorAngle * column / columns;
            const float climb = static_cast<float>(row) / rows;
            const Vec3 point = ridge.point(radius, yaw, climb);
            // A tiny step uphill crossed with a tiny step round gives the normal, which points up
            // and inward. Swapping the two would turn it into the hill.
            const Vec3 normal = glm::cross(ridge.point(radius, yaw, climb + 0.01f) - point,
                                           ridge.point(radius, yaw + 0.1f, climb) - point);
            // Coloured by height and not by climb: where the swell is only 0.5, the crest gets
            // about half of the crest colour.
            const std::uint32_t corner =
                hill.addVertex(point, normal, lerp(ridge.foot, ridge.crest, point.y / ridge.height));
            // Each column holds rows + 1 = 4 vertices, so corner - 4 is the same row one column
            // back and corner - 5 the one below that.
            if (column > 0 && row > 0) hill.addQuad(corner, corner - 1, corner - rows - 2, corner - rows - 1);
        }
    }
    return hill;
}

Shape meadow(float radius, float fromYaw) {
    Shape ground;
    const float outer = radius + ridges.front().beyond;
    const float toYaw = fromYaw + sectorAngle;
    // Starts a little inside `radius`, so that the meadow passes under the edge of the scene's own
    // ground.
    const float inner = radius * 0.96f;
    for (const Vec3& corner :
         {alongYaw(fromYaw) * inner, alongYaw(fromYaw) * outer, alongYaw(toYaw) * outer, alongYaw(toYaw) * inner}) {
        ground.addVertex(corner - worldUp * 0.08f, worldUp, palette::grass);
    }
    ground.addQuad(0, 1, 2, 3);
    return ground;
}

Shape distantTree(Random& random) {
    constexpr std::array greens{palette::leaves, Color::hex(0x2E8B57), Color::hex(0x58B548)};
    const Color green = random.pick(greens);
    const Shape crown = random.chance(0.35f) ? lathe({{1.7f, 0}, {0, 6}}, {}, 5)
                                             : lathe({{1.9f, 0}, {2.3f, 1.6f}, {1.6f, 3.4f}, {0, 4.1f}}, {}, 6);
    // Sunk by 0.4, so that the downhill side does not hang in the air on a slope.
    return crown.gradient(green.darker(0.12f), green.lighter(0.12f)).at(0, -0.4f, 0);
}

Shape sector(float radius, float fromYaw, Random& random) {
    Shape land = meadow(radius, fromYaw);
    for (const Ridge& ridge : ridges) {
        land += slope(ridge, radius, fromYaw);
        for (int i = 0; i < ridge.treesPerSector; ++i) {
            const float yaw = fromYaw + random.range(0, sectorAngle);
            // Stops at 0.9 to keep trees off the crest. All sectors together get 12 * (13 + 9) =
            // 264 trees.
            const Vec3 foot = ridge.point(radius, yaw, random.range(0, 0.9f));
            const Shape tree = distantTree(random);
            land += tree.scaled(random.range(0.8f, 1.3f)).at(foot);
        }
    }
    return land;
}

Shape cloud() {
    // Heights above zero stay, those below shrink to a quarter: -0.4 becomes -0.1.
    const auto flatBottomed = [](Vec3 point) { return Vec3(point.x, std::max(point.y, point.y * 0.25f), point.z); };
    const Shape puffs = sphere(1, {}, 14).at(0, 0.35f, 0) + sphere(0.75f, {}, 12).at(1.15f, 0.15f, 0) +
                        sphere(0.68f, {}, 12).at(-1.1f, 0.12f, 0) + sphere(0.45f).at(1.95f, 0.05f, 0) +
                        sphere(0.4f).at(-1.8f, 0.05f, 0);
    return puffs.warped(flatBottomed).painted([](Vec3 point) {
        return lerp(Color::hex(0xCFE6FB), Color::white(), smoothStep(-0.25f, 0.45f, point.y));
    });
}

/// Carries the clouds slowly round, and along with the camera so that they are never reached.
class CloudDrift : public Behaviour {
    void onLateUpdate() override {
        constexpr float degreesPerSecond = 0.25f;
        // A full turn takes 1440 seconds, or 24 minutes.
        object().turn(euler(0, degreesPerSecond * deltaTime(), 0));
        // Leaves out the camera's height, so that climbing does not lift the clouds. Without a
        // camera they turn where they are.
        if (const Ref<Camera> camera = mainCamera()) object().setPosition(horizontal(camera->object().position()));
    }
};

Shape sun() {
    static constexpr Color light = Color::hex(0xFFFBD8);
    // The glow is opaque where it meets the disc at radius 1 and fades to about 0.06 at 2.5 and
    // 0.01 at 4.5.
    const auto glow = [](Vec3 point) { return light.withAlpha(std::pow(glm::length(point), -3.0f)); };
    return disc(1, light, 24) + lathe({{4.5f, 0}, {2.5f, 0}, {1.5f, 0}, {1, 0}}, {}, 24).painted(glow);
}

void addSun(Object& horizon) {
    const Vec3 toward = normalized(Daylight{}.towardSun);
    // The disc is modelled facing up, so its up axis is turned back toward the centre of the
    // horizon.
    Object& disc = horizon.addChild("Sun", toward * 320.0f).setLocalRotation(fromToRotation(worldUp, -toward));
    disc.setLocalScale(15).add<MeshRenderer>(meshOf<sun>(), makeMaterial({.unlit = true, .translucent = true}));
}

void addClouds(Object& horizon) {
    constexpr int count = 13;
    constexpr float distance = 300;
    Object& clouds = horizon.addChild("Clouds");
    clouds.add<CloudDrift>();
    const MaterialPtr bright = makeMaterial({.unlit = true});
    // Has its own sequence, so that changes to the hills do not move the clouds.
    Random random(5);
    for (int i = 0; i < count; ++i) {
        // A cloud strays by at most half of its 27.7 degree slot, so neighbours stay at least 13.8
        // degrees apart.
        const float yaw = 360 * (i + random.range(0, 0.5f)) / count;
        const float elevation = i % 2 == 0 ? random.range(13, 18) : random.range(21, 33);
        const Quat toward = euler(-elevation, yaw, 0);
        Object& puff = clouds.addChild("Cloud", toward * worldForward * distance);
        // Tilts the cloud by only part of its elevation, so that some of its flat underside shows.
        puff.setLocalEuler({-elevation * 0.7f, yaw, 0}).setLocalScale(random.range(12, 20));
        puff.add<MeshRenderer>(meshOf<cloud>(), bright, Shadow::None);
    }
}

}  // namespace

void addHorizon(Scene& scene, float radius, Vec3 centre) {
    Object& horizon = scene.add("Horizon", centre);
    Random random(3);
    for (int i = 0; i < sectors; ++i) {
        horizon.addChild("Hills").add<MeshRenderer>(sector(radius, sectorAngle * i, random).build(), nullptr,
                                                    Shadow::None);
    }
    addSun(horizon);
    addClouds(horizon);
}

}  // namespace tocalune
