/*
 * Lays out the fairground by handing each attraction a fixed position on the ground, then adds the
 * midway and one map marker at the tornado. addRoundEnclosure() is the shared surround for round
 * rides, with floor, railing and sign.
 */
#include "content/scenes/zoo/fairground/fairground.h"

#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/scenes/zoo/layout.h"
#include "engine/graphics/map_view.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 dartStall{-2.5f, 0, 27};
constexpr Vec3 hoop{-10, 0, 29.5f};
constexpr Vec3 tornado{-19, 0, 27.5f};
constexpr Vec3 airplanes{-8, 0, 38};
constexpr Vec3 balloon{-17.5f, 0, 42.4f};

}  // namespace

void addRoundEnclosure(Zoo& zoo, Vec3 centre, float radius, Color color, const std::string& title) {
    constexpr int sides = 16;
    const Shape floor = disc(radius, {}, sides).patterned(gores(sides, color.lighter(0.45f), palette::panel));
    const Shape post = cylinder(0.06f, 0.95f, Color::white(), 5) + sphere(0.1f, palette::banana, 5).at(0, 1, 0);
    const Shape rail = torus(radius, 0.04f, color, sides, 4);
    // The rail is repeated 0.4 m higher, at 0.45 and 0.85 m, below the posts' tops.
    zoo.scenery.add(
        (floor.at(0, 0.03f, 0) + post.at(0, 0, radius).ring(sides) + rail.at(0, 0.45f, 0).row(2, worldUp * 0.4f))
            .at(centre));
    // The post starts one radius below the ground and ends radius + 2 above it: for a radius of 3,
    // from -3 to 5.
    zoo.scenery.addPost(centre - worldUp * radius, radius, 2 * radius + 2);
    // Yaw 0 is +z, so 215 puts the sign on the south-west side, 0.25 m outside the rail.
    addSign(zoo.scenery, centre + alongYaw(215) * (radius + 0.25f), 205, title, color);
}

void addFairground(Zoo& zoo) {
    addDartStall(zoo, dartStall);
    addBasketballCourt(zoo, hoop);
    addTornadoRide(zoo, tornado);
    addAirplaneRide(zoo, airplanes);
    addRollercoaster(zoo, layout::coaster.centre());
    addBalloon(zoo, balloon);
    addMidway(zoo.scenery);
    zoo.scene.add("Fairground", tornado).add<MapMarker>("🎢");
}

}  // namespace tocalune
