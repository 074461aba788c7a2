/*
 * Builds the scenery behind the front-end screens: a camera, a round stage on a lawn, and plants,
 * fences and lamps out to the horizon. The placements are fixed by hand around the constants
 * below, except for a scatter of small plants drawn from a seeded generator. CanvasLens adjusts
 * the camera as the canvas changes, so the stage keeps its place beside the controls. addBackdrop
 * returns an object on top of the stage, facing the camera, for the caller to put something on.
 */
#include "content/scenes/frontend/backdrop.h"

#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/horizon.h"
#include "content/scenery/plants.h"
#include "engine/core/behaviour.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/environment.h"
#include "engine/ui/canvas.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 eyePosition{0, 1.15f, -3.7f};
constexpr float eyePitch = 4;
constexpr float fieldOfView = 38;  // degrees over the canvas's reference height
constexpr Vec3 stagePosition{-0.98f, 0, 0};
constexpr float stageRadius = 0.62f;
constexpr float stageHeight = 0.2f;
// Also passed to addHorizon, so that the horizon begins where the lawn ends.
constexpr float lawnRadius = 30;

/// Widens its camera's view with the canvas, so that the scene and the controls keep their places to each other.
class CanvasLens : public Behaviour {
private:
    void onLateUpdate() override {
        // Picture height goes with the tangent of half the angle, not with the angle, so it is the
        // tangent that is scaled. On a canvas 1.2 times the reference height, tan 19° grows from
        // 0.344 to 0.413 and the view opens from 38 to about 44.9 degrees.
        const float halfHeight = std::tan(toRadians(fieldOfView / 2)) * canvasSize().y / Canvas::referenceSize.y;
        object().get<Camera>()->fieldOfView = 2 * toDegrees(std::atan(halfHeight));
    }
};

Shape stage() {
    constexpr int sides = 32;
    const Shape::Paint stripes = gores(sides / 2, palette::coral, palette::panel);
    const Shape rim = torus(stageRadius, 0.03f, palette::banana, sides);
    // The cylinder stops 0.01 short of the stage's height, so its own top lies under the teal disc
    // and doesn't flicker through it.
    return cylinder(stageRadius, stageHeight - 0.01f, {}, sides).patterned(stripes) + rim.at(0, 0.03f, 0) +
           rim.at(0, stageHeight - 0.02f, 0) + disc(stageRadius, palette::teal, sides).at(0, stageHeight, 0);
}

Shape lawn() {
    std::vector<Vec2> rings;
    // The rings give the lawn points between centre and edge for the colour pattern to vary at.
    // The step of 1.5 divides the radius exactly, so the last ring is the centre itself and leaves
    // no hole.
    for (float radius = lawnRadius; radius >= 0; radius -= 1.5f) rings.emplace_back(radius, 0);
    return lathe(rings, {}, 40).painted([](Vec3 p) {
        const float patch = 0.5f + 0.5f * std::sin(p.x * 0.8f + 1) * std::sin(p.z * 0.6f);
        return lerp(palette::grass.darker(0.08f), palette::grass.lighter(0.12f), patch);
    });
}

void addPath(Scenery& scenery) {
    scenery.add(disc(1.25f, palette::path, 32).at(stagePosition + worldUp * 0.02f));
    for (int step = 0; step < 9; ++step) {
        const auto along = static_cast<float>(step);
        // The stones curve from x = -0.3 in front of the stage to x = 1.3 at z = 8.8, the middle
        // of the gap that addFurniture leaves in the fence. They are 0.84 across and 0.9 apart in
        // z, so they don't touch.
        scenery.add(
            disc(0.42f, palette::path, 14).at(1.3f - 1.6f * std::pow(1 - along / 8, 2.0f), 0.02f, 1.6f + along * 0.9f));
    }
}

void addGreenery(Scenery& scenery) {
    struct Planting {
        const Prop& prop;
        Vec3 position;
        float scale;
    };
    const Planting plantings[] = {
        {props::palmTree(), {-4.6f, 0, 5}, 0.8f},
        {props::palmTree(), {5.2f, 0, 6}, 0.8f},
        {props::palmTree(), {-8.5f, 0, 8}, 1},
        {props::blossomTree(), {-7, 0, 15}, 1},
        {props::roundTree(), {-13, 0, 14}, 1.1f},
        {props::roundTree(), {-1, 0, 22}, 1},
        {props::acacia(), {6, 0, 20}, 1},
        {props::goldenTree(), {11, 0, 14}, 1},
        {props::roundTree(), {16, 0, 17}, 1.1f},
        {props::floweringBush(), {-3.6f, 0, 3}, 0.7f},
        {props::floweringBush(), {4.2f, 0, 3.6f}, 0.8f},
        {props::bush(), {-5.6f, 0, 4}, 0.9f},
        {props::bush(), {6.5f, 0, 5}, 1},
        {props::fern(), {-2.7f, 0, 0.9f}, 0.6f},
        {props::fern(), {2.9f, 0, 1}, 0.6f},
        {props::rock(), {3.4f, 0, 2.2f}, 0.5f},
    };
    // The fixed seed makes the greenery come out the same each time.
    Random random(7);
    for (const Planting& planting : plantings) plant(scenery, planting.prop, planting.position, random, planting.scale);

    for (int i = 0; i < 110; ++i) {
        // Drawn in a statement of its own because C++ leaves the order of constructor arguments
        // open; two draws in one call could swap x and z between compilers.
        const float x = random.range(-6, 6);
        const Vec3 spot(x, 0, random.range(-1.2f, 8));
        // Keeps the stage and the 1.25 wide ring of path around it free, so fewer than 110 plants
        // may be placed.
        if (glm::distance(spot, stagePosition) < 1.45f) continue;
        plant(scenery, i % 3 == 0 ? props::flowers(i / 3) : props::grassTuft(), spot, random, 0.5f);
    }
}

void addFurniture(Scenery& scenery) {
    addFence(scenery, {-14, 0, 9}, {0.4f, 0, 9});
    addFence(scenery, {2.2f, 0, 9}, {14, 0, 9});
    // Holds the end of the previous string of bunting. Each turn hangs a string from there to the
    // new lamp and then moves on; the first string starts at x = -13, where no lamp stands.
    Vec3 hook(-13, props::lampHook, 8.4f);
    for (const float x : {-6.4f, 0.0f, 6.8f, 13.0f}) {
        scenery.place(props::lamp(), {x, 0, hook.z});
        addBunting(scenery, hook, {x, hook.y, hook.z});
        hook.x = x;
    }
}

}  // namespace

Object& addBackdrop(Scene& scene) {
    Object& eye = scene.add("Camera", eyePosition).setLocalEuler({eyePitch, 0, 0});
    eye.add<Camera>().fieldOfView = fieldOfView;
    eye.add<CanvasLens>();
    // Ground is level except on the stage, so things that ask for its height there get the top of
    // the stage.
    eye.add<Environment>().groundHeight = [](Vec3 point) {
        return glm::distance(horizontal(point), stagePosition) < stageRadius ? stageHeight : 0;
    };

    Scenery scenery(scene);
    scenery.add(lawn());
    scenery.add(stage().at(stagePosition));
    addPath(scenery);
    addGreenery(scenery);
    addFurniture(scenery);
    addHorizon(scene, lawnRadius);

    // The height difference is dropped from the direction, so whatever stands here turns to the
    // camera without leaning.
    return scene.add("Stage", stagePosition + worldUp * stageHeight)
        .setRotation(lookRotation(horizontal(eyePosition - stagePosition)));
}

}  // namespace tocalune
