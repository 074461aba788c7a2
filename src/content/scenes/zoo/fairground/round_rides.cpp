/*
 * Builds two round rides, planes on swinging arms and tubs on a turntable, out of nested objects
 * that each carry one motion. A child inherits its parent's turning and adds its own, so a
 * propeller spins on a plane that rises on an arm that circles with the hub. The shape functions
 * model parts around their own pivots, which lets those objects turn them in place. In each ride
 * only the first seat gets a rider.
 */
#include <array>

#include "content/animations/spin.h"
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/sounds/sounds.h"
#include "content/templates/ride_dummies.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {
namespace {

using namespace kit;
using DummyType = RV_DummyPlayerSetting::DummyType;

constexpr float armLength = 3.3f;
constexpr float hubHeight = 2.3f;

/// Flying toward +z at the end of an arm that comes from -x.
template <const Color& paint>
Shape airplane() {
    // The profile is drawn up the y axis from tail to nose, then tipped over so that the nose
    // points to +z.
    const Shape fuselage =
        lathe({{0, -1.15f}, {0.14f, -1.05f}, {0.4f, -0.2f}, {0.44f, 0.35f}, {0.34f, 0.8f}, {0, 0.95f}}, {}, 10)
            .turned(90, 0, 0)
            .gradient(paint.darker(0.1f), paint.lighter(0.15f));
    return fuselage + ellipsoid({1.15f, 0.06f, 0.32f}, palette::panel, 8).at(0, -0.08f, 0.25f) +
           ellipsoid({0.5f, 0.04f, 0.17f}, palette::panel, 6).at(0, 0.03f, -0.95f) +
           ellipsoid({0.04f, 0.34f, 0.2f}, paint, 6).at(0, 0.22f, -0.98f) +
           torus(0.27f, 0.06f, palette::wood, 8, 4).at(0, 0.37f, 0) + disc(0.27f, palette::ink, 8).at(0, 0.42f, 0) +
           rod({}, {-armLength, 0, 0}, 0.07f, palette::steel);
}

Shape propeller() {
    return ellipsoid({0.48f, 0.08f, 0.02f}, palette::wood, 6) + sphere(0.1f, palette::banana, 6);
}

Shape tower() {
    const Shape::Paint stripes = gores(12, palette::blue, Color::white());
    return frustum(0.9f, 0.55f, 0.6f, palette::banana, 12) + cylinder(0.38f, 3.8f, {}, 12).patterned(stripes) +
           sphere(0.62f, palette::coral).at(0, hubHeight, 0) +
           lathe({{0, 0}, {1.5f, 0}, {1.45f, 0.2f}, {0.5f, 0.7f}, {0, 1.4f}}, {}, 12)
               .patterned(stripes)
               .at(0, 3.8f, 0) +
           sphere(0.2f, palette::banana, 8).at(0, 5.25f, 0);
}

Shape funnel() {
    constexpr int coils = 7;
    Shape shape;
    for (int i = 0; i < coils; ++i) {
        // Divided by one less than the count, so the last coil reaches exactly 1.
        const float up = static_cast<float>(i) / (coils - 1);
        const Color color = lerp(palette::grape, palette::sky.lighter(0.6f), up).lighter(i % 2 == 0 ? 0 : 0.35f);
        // Widens faster toward the top: halfway up the blend is 0.5 * 0.7 = 0.35, a radius of
        // about 0.57 rather than the even 0.73.
        const float radius = lerp(0.2f, 1.25f, up * (0.4f + 0.6f * up));
        // The coils wander up to 0.3 off the axis, so turning the funnel makes it sway visibly.
        shape += torus(radius, 0.3f + 0.08f * up, color, 10, 5)
                     .at(0.3f * std::sin(up * 6), 0.5f + 3.3f * up, 0.3f * up * std::cos(up * 6));
    }
    return shape;
}

Shape turntable() {
    return cylinder(3, 0.25f, {}, 16).patterned(gores(8, palette::grape, palette::banana));
}

template <const Color& paint>
Shape tub() {
    // The profile climbs the outside, crosses the rim and comes back down to a floor at 0.3, which
    // gives the tub an inside.
    return lathe({{0, 0}, {0.4f, 0}, {0.66f, 0.25f}, {0.72f, 0.62f}, {0.62f, 0.62f}, {0.5f, 0.3f}, {0, 0.3f}}, {}, 12)
               .patterned(gores(6, paint, paint.lighter(0.5f))) +
           torus(0.67f, 0.06f, Color::white(), 12, 4).at(0, 0.62f, 0);
}

AudioSource& addWind(Object& ride) {
    auto& wind = ride.add<AudioSource>();
    wind.clip = sounds::whoosh();
    wind.loop = true;
    wind.pitch = 0.5f;
    wind.volume = 0.5f;
    wind.spatial = true;
    wind.range = 12;
    return wind;
}

}  // namespace

void addAirplaneRide(Zoo& zoo, Vec3 centre) {
    addRoundEnclosure(zoo, centre, 4.9f, palette::blue, "✈️ Sky Monkeys");
    zoo.scenery.add(tower().at(centre));

    Object& hub = spinning(zoo.scene.add("AirplaneRide", centre + worldUp * hubHeight), &Rotation::y, -38);
    AnimationClip riseAndFall = AnimationClip::loop(4.5f);
    const std::array planes{meshOf<airplane<palette::coral>>(), meshOf<airplane<palette::banana>>(),
                            meshOf<airplane<palette::teal>>()};
    for (std::size_t i = 0; i < planes.size(); ++i) {
        // A third of a turn per plane, used both for the arm's direction and for its phase in the
        // clip, so the planes rise one after another instead of together.
        const float share = static_cast<float>(i) / planes.size();
        Object& arm = hub.addChild("Arm" + std::to_string(i)).setLocalEuler({0, 360 * share, 0});
        // The clip finds its arm by name, which is why each arm's name carries its index. Tilting
        // about z lifts the plane because it lies along the arm's x axis.
        riseAndFall.swing(arm.name, {0, 0, 17}, 1, share);
        Object& plane = addPart(arm, "Airplane", planes[i], worldRight * armLength);
        // Set just beyond the nose, which ends at 0.95.
        spinning(addPart(plane, "Propeller", meshOf<propeller>(), {0, 0, 0.98f}), &Rotation::z, 900);
        if (i == 0) addRideDummy(plane, {0, 0.2f, -0.02f}, DummyType::Airplane);
    }
    // Added after the loop, once the clip holds the swing of every arm.
    hub.add<Animator>(graphOf(riseAndFall));
}

void addTornadoRide(Zoo& zoo, Vec3 centre) {
    addRoundEnclosure(zoo, centre, 3.5f, palette::grape, "🌪️ Twister");
    Object& table = spinning(zoo.scene.add("TornadoRide", centre), &Rotation::y, 55);
    show(table, meshOf<turntable>()).shadow = Shadow::None;
    AudioSource& wind = addWind(table);
    // Starts inactive and is handed to the rider's settings below. It is a child of the table, so
    // the table's turning adds to its own.
    Object& whirlwind = spinning(addPart(table, "Tornadopart", meshOf<funnel>()), &Rotation::y, 330).setActive(false);

    const std::array tubs{meshOf<tub<palette::coral>>(), meshOf<tub<palette::teal>>(), meshOf<tub<palette::orange>>(),
                          meshOf<tub<palette::blue>>()};
    for (std::size_t i = 0; i < tubs.size(); ++i) {
        // Quarter turns at 2.1 out, on the turntable's top at 0.25. A tub is about 0.73 in radius,
        // so it stays within the table's radius of 3.
        const Vec3 place = euler(0, 90.0f * static_cast<float>(i), 0) * Vec3(0, 0.25f, 2.1f);
        // The table's 55 adds to these, so neighbouring tubs turn at -155 and 175 as seen from the
        // ground: opposite ways at similar rates.
        Object& seat = spinning(addPart(table, "Tub", tubs[i], place), &Rotation::y, i % 2 == 0 ? -210 : 120);
        if (i > 0) continue;
        RV_DummyPlayerSetting& dummy = addRideDummy(seat, {0, 0.5f, -0.15f}, DummyType::Tornado);
        dummy.Tornadopart = whirlwind;
        // Shares the ride's own wind source instead of making another, so addWind has to run
        // before the tubs are built.
        auto& grenade = dummy.object().add<Grenade>();
        grenade.explosionSound = wind;
        grenade.setEnabled(false);
    }
}

}  // namespace tocalune
