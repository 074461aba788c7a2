#include "content/scenes/zoo/fairground/fairground.h"

#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/scenes/zoo/layout.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 dartStall{-2.5f, 0, 27};
constexpr Vec3 hoop{-10, 0, 29.5f};
constexpr Vec3 tornado{-19, 0, 27.5f};
constexpr Vec3 airplanes{-8, 0, 38};
constexpr Vec3 coaster{-33, 0, 34};
constexpr Vec3 balloon{-18, 0, 39};

void addLampsAndGreenery(Scenery& scenery) {
    const float edge = layout::fairground.south + 0.6f;
    const Vec3 hook = worldUp * props::lampHook;
    Vec3 last{0.8f, 0, edge};
    scenery.place(props::lamp(), last);
    for (const float x : {-5.8f, -14.2f, -23.5f}) {
        const Vec3 next{x, 0, edge};
        scenery.place(props::lamp(), next);
        addBunting(scenery, last + hook, next + hook);
        last = next;
    }

    Random random(21);
    scenery.place(props::bench(), {-16.5f, 0, 34}, 150);
    addFlowerBed(scenery, {-20.5f, 0, 35}, 1.2f, 2);
    for (const Vec3& corner : {Vec3(0, 0, 42.5f), Vec3(-14.5f, 0, 43), Vec3(-22, 0, 42.8f)}) {
        plant(scenery, props::blossomTree(), corner, random);
    }
    for (const Vec3& infield : {Vec3(-3, 0, 3), Vec3(2.5f, 0, -1)})
        plant(scenery, props::pineTree(), coaster + infield, random, 0.9f);
    for (int i = 0; i < 16; ++i) {
        const Vec3 spot = coaster + Vec3(random.range(-9, 9), 0, random.range(-7, 9));
        plant(scenery, i % 4 == 0 ? props::floweringBush() : props::flowers(i), spot, random);
    }
}

}  // namespace

void addRoundEnclosure(Zoo& zoo, Vec3 centre, float radius, Color color, const std::string& title) {
    constexpr int sides = 16;
    const Shape floor = disc(radius, {}, sides).patterned(gores(sides, color.lighter(0.45f), palette::panel));
    const Shape post = cylinder(0.06f, 0.95f, Color::white(), 5) + sphere(0.1f, palette::banana, 5).at(0, 1, 0);
    const Shape rail = torus(radius, 0.04f, color, sides, 4);
    zoo.scenery.add(
        (floor.at(0, 0.03f, 0) + post.at(0, 0, radius).ring(sides) + rail.at(0, 0.45f, 0).row(2, worldUp * 0.4f))
            .at(centre));
    zoo.scenery.addPost(centre - worldUp * radius, radius, 2 * radius + 2);
    addSign(zoo.scenery, centre + euler(0, 245, 0) * worldForward * (radius + 1.2f), 180, title, color);
}

bool isUnderRollercoaster(Vec3 position) {
    constexpr float infieldRadius = 9;  // metres; the fence stands about one farther out
    return glm::distance(horizontal(position), coaster) < infieldRadius;
}

void addFairground(Zoo& zoo) {
    addDartStall(zoo, dartStall);
    addBasketballCourt(zoo, hoop);
    addTornadoRide(zoo, tornado);
    addAirplaneRide(zoo, airplanes);
    addRollercoaster(zoo, coaster);
    addBalloon(zoo, balloon);
    addLampsAndGreenery(zoo.scenery);
    zoo.scene.add("Fairground", tornado).add<MapMarker>("🎢");
}

}  // namespace tocalune
