/*
 * Builds a rollercoaster from one closed curve and runs a train round it. A position on the ride
 * is a fraction of a lap, which trackPoint turns into a point, trackHeading into a direction and
 * trackRotation into a banked pose. The rails, the trestles and the moving cars sample those same
 * functions, so a change to the curve moves them together. The fixed parts merge into one shape,
 * while the cars are children of an object that Train poses every frame, relative to the ride's
 * centre.
 */
#include <array>

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/templates/ride_dummies.h"
#include "engine/core/curve.h"
#include "engine/core/random.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 radii{8.3f, 0, 7.6f};
// The height curve peaks here and Train measures its fall from here, so both have to use the same
// number.
constexpr float summit = 8;    // metres
constexpr float gauge = 0.8f;  // metres between the rails
constexpr int sleepers = 72;

/// The middle of the track, from the ride's centre, `lap` of the way round. It begins at the station in the south.
Vec3 trackPoint(float lap) {
    // Level at 0.9 from 0.93 through the end and on to 0.08, so the height has no step where one
    // lap meets the next.
    static const Curve height{
        {{0, 0.9f}, {0.08f, 0.9f}, {0.38f, summit}, {0.57f, 1.6f}, {0.72f, 4.8f}, {0.93f, 0.9f}, {1, 0.9f}}};
    // Wraps any lap into 0 to 1, negative ones too: -0.02 becomes 0.98. Callers rely on this when
    // they look behind the train or either side of the start.
    lap -= std::floor(lap);
    const float angle = 2 * pi * lap;
    // Three gentle bulges a lap, each moving the track up to 6% outward or inward from the
    // ellipse.
    const float swerve = 1 + 0.06f * std::cos(3 * angle);
    return Vec3(-std::sin(angle), 0, -std::cos(angle)) * radii * swerve + worldUp * height.at(lap);
}

/// Metres to a whole lap, were the track all as it is here.
Vec3 trackHeading(float lap) {
    // A central difference across 0.004 of a lap. Dividing by that span leaves metres per lap, so
    // the vector's length converts between speed and lap fraction.
    constexpr float step = 0.002f;
    return (trackPoint(lap + step) - trackPoint(lap - step)) / (2 * step);
}

Quat trackRotation(float lap) {
    // Leans in between 0.35 and 0.55, holds 18 degrees until 0.8 and is level again by 0.95, so
    // there is no jump in tilt at the lap's seam.
    const float bank =
        18 * smoothStep(0.35f, 0.55f, lap - std::floor(lap)) * (1 - smoothStep(0.8f, 0.95f, lap - std::floor(lap)));
    return lookRotation(trackHeading(lap)) * euler(0, 0, -bank);
}

Shape track() {
    std::vector<Vec3> left;
    std::vector<Vec3> right;
    Shape shape;
    // Runs one past the last sleeper, back to the starting point, so that both rail tubes close.
    for (int i = 0; i <= sleepers; ++i) {
        const float lap = static_cast<float>(i) / sleepers;
        const Vec3 across = trackRotation(lap) * worldRight * (gauge / 2);
        left.push_back(trackPoint(lap) - across);
        right.push_back(trackPoint(lap) + across);
        // The drop of 0.08 comes before the turn, so a sleeper sits below the rails along the
        // track's own tilt, not straight down.
        shape += box({gauge + 0.2f, 0.06f, 0.2f}, palette::banana)
                     .at(0, -0.08f, 0)
                     .turned(trackRotation(lap))
                     .at(trackPoint(lap));
    }
    return shape + tube(left, {0.08f}, palette::coral, 4, 1) + tube(right, {0.08f}, palette::coral, 4, 1);
}

Shape trestles() {
    Shape shape;
    for (int i = 0; i < sleepers; i += 3) {
        const float lap = static_cast<float>(i) / sleepers;
        const Vec3 top = trackPoint(lap) - worldUp * 0.1f;
        // Flattened and renormalised, so that banking neither tilts the trestle nor narrows it.
        const Vec3 across = normalized(horizontal(trackRotation(lap) * worldRight));
        // A share of 0 is the foot on the ground and 1 is the top under the track. Feet spread
        // with height: for a top at 5 m they stand 0.8 m out, against 0.35 m at the top.
        const auto leg = [&](float side, float share) {
            return lerp(horizontal(top) + across * side * (0.4f + top.y * 0.08f), top + across * side * 0.35f, share);
        };
        for (const float side : {-1.0f, 1.0f}) {
            shape += rod(leg(side, 0), leg(side, 1), 0.07f, Color::white(), 4);
            if (top.y > 2.5f) shape += rod(leg(side, 0.25f), leg(-side, 0.7f), 0.04f, palette::teal, 3);
        }
    }
    return shape;
}

Shape station() {
    const Shape post = cylinder(0.08f, 3.3f, Color::white(), 6).at(2, 0, -1.1f).row(2, {0, 0, 2.2f}).paired();
    const Shape roof =
        cone(2.2f, 1.2f, {}, 12).patterned(gores(12, palette::coral, palette::panel)).scaled(1.35f, 1, 0.9f);
    return post + roof.at(0, 3.2f, 0) + roundedBox({4.4f, 0.6f, 0.7f}, 0.06f, palette::wood).at(0, 0.3f, -1);
}

template <const Color& paint>
Shape car() {
    return roundedBox({0.95f, 0.5f, 1.3f}, 0.18f, paint, 2).at(0, 0.38f, 0) +
           roundedBox({0.8f, 0.5f, 0.16f}, 0.07f, palette::panel).at(0, 0.75f, -0.5f) +
           box({0.66f, 0.02f, 0.7f}, paint.darker(0.5f)).at(0, 0.63f, -0.08f) +
           sphere(0.1f, palette::banana, 6).at(0.26f, 0.42f, 0.63f).paired() +
           rod({-0.5f, 0.14f, -0.4f}, {0.5f, 0.14f, -0.4f}, 0.13f, palette::ink).row(2, {0, 0, 0.8f});
}

/// Draws its children round the track, slowly up the first hill and from then on as gravity drives them.
class Train : public Behaviour {
private:
    void onUpdate() override {
        constexpr float carLength = 1.45f;  // metres
        constexpr float haulSpeed = 2.4f;   // metres a second
        // Measured about a metre behind the leading car, nearer the middle of the train, and
        // clamped so the root below never sees a negative number.
        const float fall = std::max(summit - trackPoint(lap_ - 0.02f).y, 0.0f);
        // At lap 0.4 the measured point is at 0.38, the summit, so the fall starts from 0 and the
        // speed leaves the haul smoothly. A fall of 4 m asks for 2.4 + 6 = 8.4 metres a second.
        // From 0.92 the haul speed is wanted again, which brakes the train into the station.
        const float wanted = lap_ > 0.4f && lap_ < 0.92f ? haulSpeed + std::sqrt(9 * fall) : haulSpeed;
        speed_ = moveTowards(speed_, wanted, 14 * deltaTime());
        lap_ = std::fmod(lap_ + speed_ * deltaTime() / glm::length(trackHeading(lap_)), 1.0f);

        float lap = lap_;
        for (const auto& carriage : object().children()) {
            carriage->setLocalPose(trackPoint(lap), trackRotation(lap));
            // Steps back by the local metres per lap, so the cars keep their spacing whatever the
            // stretch of track. The first child therefore leads.
            lap -= carLength / glm::length(trackHeading(lap));
        }
    }

    float lap_ = 0;
    float speed_ = 0;  ///< metres a second
};

void addFences(Scenery& scenery, Vec3 centre) {
    constexpr int sides = 12;
    const auto corner = [centre](int i) {
        // The half step centres a side on each multiple of 30 degrees. Corner 12 comes round to
        // corner 0, which closes the ring.
        return centre + alongYaw(360.0f / sides * (static_cast<float>(i) + 0.5f)) * (radii + Vec3(2, 0, 2.5f));
    };
    for (int i = 0; i < sides; ++i) addFence(scenery, corner(i), corner(i + 1), 1, Color::white());
}

void plantInfield(Scenery& scenery, Vec3 centre) {
    Random random(21);
    for (const Vec3& foot : {Vec3(-3, 0, 3), Vec3(2.5f, 0, -1)}) {
        plant(scenery, props::pineTree(), centre + foot, random, 0.9f);
    }
    for (int i = 0; i < 16; ++i) {
        const Vec3 spot = centre + Vec3(random.range(-9, 9), 0, random.range(-7, 9));
        plant(scenery, i % 4 == 0 ? props::floweringBush() : props::flowers(i), spot, random);
    }
}

}  // namespace

void addRollercoaster(Zoo& zoo, Vec3 centre) {
    // Built on the first call around the origin and then reused, with only the shift to the centre
    // done per ride.
    static const Shape structure = track() + trestles() + station().at(horizontal(trackPoint(0)));
    zoo.scenery.add(structure.at(centre));
    addFences(zoo.scenery, centre);
    plantInfield(zoo.scenery, centre);
    addSign(zoo.scenery, centre + Vec3(-4.7f, 0, -8.35f), 210, "🎢 Banana Express", palette::coral);

    Object& train = zoo.scene.add("Rollercoaster", centre);
    train.add<Train>();
    for (const MeshPtr& mesh :
         {meshOf<car<palette::blue>>(), meshOf<car<palette::teal>>(), meshOf<car<palette::grape>>()}) {
        addPart(train, "CoasterCar", mesh);
    }
    // The rider sits in the first child, the leading car, so the cars have to be added before
    // this.
    addRideDummy(*train.children().front(), {0, 0.55f, -0.2f}, RV_DummyPlayerSetting::DummyType::Rollercoaster);
}

}  // namespace tocalune
