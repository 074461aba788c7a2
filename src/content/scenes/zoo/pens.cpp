/*
 * Fences in two plots and fills them with scenery and walking animals. addPens gives each plot its
 * furniture through addPen and then its two animals through addAnimal, which sets up a Roaming
 * behaviour for the frames that follow. The two animals of a pen share its centre and differ in
 * circle, so their ways never cross. Planting and roaming draw from generators seeded with fixed
 * layout values, so neither depends on the clock.
 */
#include "content/scenes/zoo/pens.h"

#include "content/animations/animal_clips.h"
#include "content/models/animals.h"
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace tocalune {
namespace {

using namespace kit;
using layout::Plot;

constexpr Plot giraffePen{-43, -16.5f, -32.5f, -5};
constexpr Plot zebraPen{-31, -16.5f, -21.5f, -5};
constexpr Color savanna = Color::hex(0xE3D37A);
constexpr Color dust = Color::hex(0xE9B878);
constexpr Color hay = Color::hex(0xF2C94C);

/// Ambles round a circle, stopping now and then to graze or look about.
class Roaming : public Behaviour {
public:
    Vec3 centre;
    float radius = 2;    ///< metres
    float angle = 0;     ///< degrees round the circle
    float speed = 0.6f;  ///< metres a second

    // The heading is a quarter turn ahead of the bearing, which is the tangent in the direction of
    // growing angle: at bearing 0 the animal stands north of the centre and faces east. Any code
    // that changes angle must call this, or the object stays where it was.
    void standOnCircle() { object().setPose(centre + alongYaw(angle) * radius, euler(0, angle + 90, 0)); }

private:
    void onStart() override { startRoutine(roam()); }

    Routine roam() {
        const Ref<Animator> animator = object().get<Animator>();
        // The starting bearing doubles as the seed, so animals that start at different angles rest
        // and walk at different times. It must be set before the routine starts and must not be
        // negative, since it is converted to an unsigned number.
        Random whim(static_cast<std::uint64_t>(angle));
        while (true) {
            animator->play(whim.chance(0.5f) ? "Graze" : "Idle");
            co_await seconds(whim.range(3, 7));
            animator->play("Walk");
            for (float left = whim.range(3, 7); left > 0; left -= deltaTime()) {
                // Arc length over radius gives radians, so the pace in metres holds on a circle of
                // any size but zero. The grown giraffe walks 0.92 m/s on a 3.2 m circle, about
                // 0.29 radians or 16 degrees a second. The angle is never wrapped.
                angle += toDegrees(speed * deltaTime() / radius);
                standOnCircle();
                // Gives the frame back to the engine; without it the whole walk would run inside a
                // single frame.
                co_await nextFrame();
            }
        }
    }
};

struct Animal {
    const char* name;
    // Held by reference, so the figure must live until addAnimal has built from it.
    const Figure& figure;
    // Before scale is applied: the calf passes the same 2.3 as the grown giraffe and is made small
    // by its scale of 0.6.
    float height;  ///< metres to its back
    float scale;
    float circle;  ///< the radius of its way round the pen, which it has to itself
    float angle;
};

void addAnimal(Scene& scene, const Plot& pen, const Animal& animal) {
    Object& object = scene.add(animal.name).setLocalScale(animal.scale);
    animal.figure.build(object);
    object.add<Animator>(animal_clips::fourLegged());
    // Roaming sets the pose directly, so the body is kinematic and is not pushed about by forces
    // or gravity.
    object.add<RigidBody>().setKinematic(true);
    object.add<BoxCollider>(Vec3(0.9f, animal.height, 1.7f), worldUp * (animal.height / 2));

    auto& roaming = object.add<Roaming>();
    roaming.centre = pen.centre();
    roaming.radius = animal.circle;
    roaming.angle = animal.angle;
    // Taller animals stride faster. Scale has to be multiplied in here, because the circle is
    // measured in world metres: the foal gets 0.4 * 1.5 * 0.65 = 0.39 m/s.
    roaming.speed = 0.4f * animal.height * animal.scale;
    // The routine begins with a rest of three to seven seconds and moves nothing until that is
    // over, so the animal must be put on its circle now. Centre, radius and angle have to be set
    // first.
    roaming.standOnCircle();
}

/// Bare where the animals walk, and greener toward the fence.
Shape dryGround(const Plot& pen) {
    const Vec3 radii = pen.size() * 0.49f + worldUp;
    // Works on the unit disc, where 0 is the middle and 1 the rim. At 0.55 the colour is pure
    // dust, by 0.25 and 0.85 it is back to savanna, and from there it turns up to 80 percent grass
    // at the rim.
    const auto shade = [](Vec3 at) {
        const float out = glm::length(at);
        const float trodden = 1 - smoothStep(0.05f, 0.3f, std::abs(out - 0.55f));
        return lerp(lerp(savanna, dust, trodden), palette::grass, smoothStep(0.85f, 1, out) * 0.8f);
    };
    // Pushes the diagonals outward and leaves the axes alone: at x = z = 0.707 the factor is
    // 1.225, so the point moves to 0.866, while a point at x = 1, z = 0 stays put.
    const auto squarish = [](Vec3 at) { return at * (1 + 0.9f * at.x * at.x * at.z * at.z); };
    // The inner rings add nothing to the flat outline; they give the shade points at which to
    // change. Painting must come before warping and scaling, because shade expects distances from
    // 0 to 1.
    return lathe({{1, 0}, {0.85f, 0}, {0.55f, 0}, {0.25f, 0}, {0, 0}}, {}, 16)
        .painted(shade)
        .warped(squarish)
        .scaled(radii)
        .at(pen.centre() + worldUp * 0.015f);
}

/// A thatched roof on posts, with straw to lie on.
Shape shelter(float height) {
    const Shape thatch = lathe({{0, 0.2f}, {1.75f, 0}, {1.1f, 0.6f}, {1.25f, 0.55f}, {0, 1.5f}}, {}, 9);
    // The posts run 0.2 m past the base of the roof so that their tops end inside the thatch,
    // whose underside slopes.
    return rod({0.8f, 0, 0.8f}, {0.8f, height + 0.2f, 0.8f}, 0.08f, palette::wood, 5).ring(4) +
           thatch.gradient(hay.darker(0.25f), hay.lighter(0.2f)).at(0, height, 0) +
           dome(0.9f, hay, 7).scaled(1, 0.3f, 1);
}

Shape waterTub() {
    return lathe({{0.5f, 0}, {0.6f, 0.42f}, {0.52f, 0.42f}, {0.5f, 0.3f}}, palette::stone, 9) +
           disc(0.53f, palette::water, 9).at(0, 0.35f, 0);
}

Shape manger() {
    return roundedBox({1.8f, 0.45f, 0.7f}, 0.06f, palette::wood).at(0, 0.4f, 0) +
           box({0.12f, 0.3f, 0.6f}, palette::wood.darker(0.2f)).at(0.7f, 0.15f, 0).paired() +
           dome(0.3f, hay, 7).at(-0.5f, 0.6f, 0).row(3, {0.5f, 0, 0});
}

void addPen(Zoo& zoo, const Plot& pen, const std::string& emoji, const std::string& title, Color color,
            float headroom) {
    Scenery& scenery = zoo.scenery;
    const Vec3 southWest{pen.west, 0, pen.south};
    const Vec3 southEast{pen.east, 0, pen.south};
    const Vec3 northEast{pen.east, 0, pen.north};
    const Vec3 northWest{pen.west, 0, pen.north};
    addFence(scenery, southWest, southEast);
    addFence(scenery, southEast, northEast);
    addFence(scenery, northEast, northWest);
    addFence(scenery, northWest, southWest);
    addSign(scenery, southEast + Vec3(-1.6f, 0, 0.5f), 180, emoji + " " + title, color);
    zoo.scene.add(title, pen.centre()).add<MapMarker>(emoji);

    // Both pens lie at negative coordinates, so the sign is turned to make a valid unsigned seed.
    // The two pens have different west edges and so get different planting.
    Random random(static_cast<std::uint64_t>(-pen.west));
    scenery.add(dryGround(pen));
    scenery.add(manger().at(southWest + Vec3(1.6f, 0, 0.8f)));
    // The manger's model does not bring a collider along, so this box repeats its offset from the
    // corner; move both together.
    scenery.addBox(southWest + Vec3(1.6f, 0.3f, 0.8f), {1.8f, 0.6f, 0.7f});
    plant(scenery, props::acacia(), northWest + Vec3(1.2f, 0, -1.2f), random, 1.15f);
    scenery.add(shelter(headroom).at(northEast + Vec3(-1.3f, 0, -1.3f)));
    scenery.add(waterTub().at(southWest + Vec3(0.9f, 0, 2.2f)));
    plant(scenery, props::rock(), northWest + Vec3(3, 0, -0.9f), random, 1.2f);
    plant(scenery, props::bush(), northEast + Vec3(-3.6f, 0, -0.8f), random);
    for (int i = 0; i < 14; ++i) {
        // The braces fix the order of the two draws, x before z. In a call with parentheses the
        // order would be up to the compiler, and the tufts could land elsewhere.
        const Vec3 spot{random.range(pen.west, pen.east), 0, random.range(pen.south, pen.north)};
        plant(scenery, props::grassTuft(), spot, random, 1.3f);
    }
}

}  // namespace

// The headroom follows the animal: the giraffes' shelter is 4.2 m high, the zebras' 2.3 m. Young
// ones reuse the grown figure at a smaller scale and take the inner circle, 1.7 m inside the
// giraffe's and 1.6 m inside the zebra's.
void addPens(Zoo& zoo) {
    addPen(zoo, giraffePen, "🦒", "Giraffes", palette::orange, 4.2f);
    addAnimal(zoo.scene, giraffePen, {"Giraffe", animals::giraffe(), 2.3f, 1, 3.2f, 130});
    addAnimal(zoo.scene, giraffePen, {"GiraffeCalf", animals::giraffe(), 2.3f, 0.6f, 1.5f, 250});

    addPen(zoo, zebraPen, "🦓", "Zebras", palette::steel, 2.3f);
    addAnimal(zoo.scene, zebraPen, {"Zebra", animals::zebra(), 1.5f, 1, 3.2f, 160});
    addAnimal(zoo.scene, zebraPen, {"ZebraFoal", animals::zebra(), 1.5f, 0.65f, 1.6f, 90});
}

}  // namespace tocalune
