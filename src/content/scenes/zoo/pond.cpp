/*
 * Makes a round pond with a bank, a jetty and flamingos, and ends the game for a player who wades
 * into its middle. Nearly everything is placed by bearing and distance through aroundPond, so
 * moving the pond moves its surroundings too. addPond hangs an invisible trigger under the water's
 * surface; when the player touches it, DeepWater sets off splashInPond and reports the failure to
 * the screen.
 */
#include "content/scenes/zoo/pond.h"

#include <array>

#include "content/animations/animal_clips.h"
#include "content/animations/texture_drift.h"
#include "content/models/animals.h"
#include "content/models/kit.h"
#include "content/scenery/furniture.h"
#include "content/scenery/plants.h"
#include "content/scenes/zoo/ground.h"
#include "content/scenes/zoo/layout.h"
#include "content/scenes/zoo/zoo.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/map_view.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "game/player/ui_manager.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

using namespace kit;
using layout::pond;

// Below the level ground, so the bank stands above the surface; lilies and the trigger are
// measured from it.
constexpr float waterLevel = -0.12f;
constexpr float waterRadius = layout::pondRadius - 0.35f;
constexpr float fenceRadius = layout::pondRadius + 1;
// Half the side of a square trigger, not a true radius: its corners reach about 3.1 m from the
// middle, still inside the 3.6 m at which the flamingos stand.
constexpr float deepRadius = 2.2f;
constexpr Vec3 jettySize{1.5f, 0.1f, 3.8f};

/// On the ground plan; bearing 0 is north.
Vec3 aroundPond(float bearing, float distance) {
    return pond + alongYaw(bearing) * distance;
}

/// The deep middle, where a monkey is out of its depth.
class DeepWater : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override {
        // The tag is the one that addPlayer sets, so animals and other bodies pass unnoticed. Once
        // it has fired, the trigger ignores the player for good, which keeps the failure from
        // being reported twice.
        if (other.object().tag != "Player" || sunk_) return;
        sunk_ = true;
        splashInPond(other.object().position());
        UI_Manager::Instance->FailFun();
    }

    // Never cleared here, so a new try needs a new DeepWater.
    bool sunk_ = false;
};

TexturePtr ripples() {
    static const TexturePtr texture = paintTexture(64, 64, [](Vec2 uv) {
        // One whole turn across the picture in either direction. The waves use only whole
        // multiples of it, so opposite edges match and the texture can repeat and drift without a
        // seam.
        const Vec2 at = uv * 2.0f * pi;
        const float wave = std::sin(2 * at.y + 1.3f * std::sin(at.x)) * std::sin(at.x + std::sin(at.y));
        // Only crests above 0.72 turn lighter, which gives thin streaks and leaves the rest plain
        // water.
        return lerp(palette::water, Color::white(), 0.55f * smoothStep(0.72f, 0.9f, wave));
    });
    return texture;
}

// A flat fan of 24 triangles round a middle point, in coordinates relative to the pond because the
// object is placed there. It is nearly opaque in the middle and clearer at the rim, which makes
// the middle look deep.
Shape waterSurface() {
    constexpr int sides = 24;
    constexpr float metresToRepeat = 2.2f;
    Shape water;
    const auto addPoint = [&water](Vec3 at, Color color) {
        // Texture coordinates come from the place in metres, so the ripples keep their size
        // whatever the pond's radius.
        return water.addVertex(at, worldUp, color, Vec2(at.x, at.z) / metresToRepeat);
    };
    const std::uint32_t middle = addPoint({}, Color{0.7f, 0.82f, 1, 0.95f});
    // Runs one step past the last side: the 25th rim point falls on the first and closes the
    // circle.
    for (int i = 0; i <= sides; ++i) {
        const std::uint32_t rim =
            addPoint(aroundPond(360.0f / sides * static_cast<float>(i), waterRadius) - pond, Color{1, 1, 1, 0.7f});
        // Relies on the rim points being added one after another, so that the one before has the
        // next lower index. The order of the corners sets which side is the front; swapping two
        // would turn the surface over.
        if (i > 0) water.addTriangle(middle, rim - 1, rim);
    }
    return water;
}

Shape lily() {
    return disc(0.3f, palette::leaves.lighter(0.15f), 8) + disc(0.2f, palette::leaves, 7).at(0.45f, 0, 0.2f) +
           cone(0.05f, 0.16f, palette::pink, 4).turned(40, 0, 0).ring(6) +
           sphere(0.045f, palette::banana, 5).at(0, 0.06f, 0);
}

Shape reeds() {
    const Shape stalk = rod({}, {0, 1.1f, 0}, 0.015f, palette::leaves, 3) +
                        capsule({0, 0.85f, 0}, {0, 1.02f, 0}, 0.04f, palette::fur, 4);
    return stalk.turned(9, 0, 0).at(0, 0, 0.1f).ring(3) + cone(0.05f, 0.8f, palette::grass, 3).turned(20, 0, 0).ring(5);
}

void addJetty(Scenery& scenery) {
    constexpr int planks = 9;
    // From the start of one plank to the next, 3.8 / 9 or about 0.42 m. The planks are 4 cm
    // narrower than that, which leaves the gaps between them.
    constexpr float pitch = jettySize.z / planks;
    // Placed so that the outer end lies 0.2 m beyond the fence and the rest reaches in over the
    // water from the south.
    const Vec3 centre = aroundPond(180, fenceRadius + 0.2f - jettySize.z / 2) + worldUp * 0.02f;
    const Shape plank = box({jettySize.x, jettySize.y, pitch - 0.04f}, palette::wood.lighter(0.2f));
    const Shape pile =
        cylinder(0.09f, 1.2f, palette::wood, 7).at(jettySize.x / 2, -0.8f, jettySize.z / 2 - 0.1f).paired();
    scenery.add(
        (plank.at(0, 0, (pitch - jettySize.z) / 2).row(planks, {0, 0, pitch}) + pile.row(2, {0, 0, -1.7f})).at(centre));
    // One solid box for the walker, without the gaps; its top is at 0.07 m, some 0.19 m above the
    // water.
    scenery.addBox(centre, jettySize).name = "Jetty";
}

void addBank(Scenery& scenery) {
    constexpr int posts = 12;
    constexpr float gap = 10;  // degrees to either side of the jetty
    for (int i = 0; i < posts; ++i) {
        const auto post = [](int n) {
            // Goes from 190 to 530 degrees, the long way round past north, in twelve steps of
            // about 28 degrees. Ending at 170 instead would send the fence across the jetty.
            // Neighbouring lengths share a post because both work it out from the same number.
            return aroundPond(lerp(180 + gap, 540 - gap, static_cast<float>(n) / posts), fenceRadius);
        };
        addFence(scenery, post(i), post(i + 1));
    }
    addSign(scenery, aroundPond(146, fenceRadius - 0.6f), 160, "🦩 Deep water!", palette::coral);

    Random random(14);
    // Four clumps, each followed clockwise by a rock, a fern and a lily at fixed angles, so that
    // the plants of a clump do not stand in one another.
    for (const float bearing : {10.0f, 75.0f, 225.0f, 300.0f}) {
        scenery.add(reeds().at(aroundPond(bearing, waterRadius)));
        plant(scenery, props::rock(), aroundPond(bearing + 16, waterRadius + 0.4f), random, 0.7f);
        plant(scenery, props::fern(), aroundPond(bearing + 34, waterRadius + 0.8f), random);
        scenery.addDetail(lily()
                              .turned(0, bearing, 0)
                              .at(aroundPond(bearing + 40, random.range(1, 3)) + worldUp * (waterLevel + 0.02f)));
    }
    plant(scenery, props::palmTree(), aroundPond(335, fenceRadius - 0.6f), random);
}

void addFlamingos(Scene& scene) {
    struct Stance {
        float bearing;
        float yaw;
        const char* state;
        float time;
    };
    // The two standing birds start at different points of their clip, so they do not move in step.
    constexpr std::array stances{Stance{35, 220, "Stand", 0}, Stance{100, 250, "Dabble", 0.2f},
                                 Stance{265, 130, "Stand", 0.6f}, Stance{325, 110, "Flap", 0}};
    for (const Stance& stance : stances) {
        const Vec3 spot = aroundPond(stance.bearing, 3.6f);
        // The height of the ground at the spot puts the feet on the pond's bed and not on the
        // water.
        Object& bird = scene.add("Flamingo", spot + worldUp * groundHeightAt(spot)).setLocalEuler({0, stance.yaw, 0});
        animals::flamingo().build(bird.setLocalScale(1.15f));
        bird.add<Animator>(animal_clips::flamingo()).play(stance.state, 0, stance.time);
    }
}

}  // namespace

void splashInPond(Vec3 place) {
    ParticleStyle spray = particles::splash(palette::water.lighter(0.6f));
    spray.burst = 90;
    spray.speed = {3, 6};
    spray.area = {0.9f, 0.1f, 0.9f};
    // The height of the given place is dropped, so the spray rises at ground level even when the
    // body that caused it has its origin higher or lower. The object removes itself once the burst
    // is over.
    instantiate(particles::burstOf("Splash", spray), horizontal(place)).destroy(2);
    SoundManager::Instance().PlaySoundEffect(sounds::splash(), 0.7f);
}

void addPond(Zoo& zoo) {
    Object& water = zoo.scene.add("Pond", pond + worldUp * waterLevel);
    water.add<MeshRenderer>(meshOf<waterSurface>(), makeMaterial({.gloss = 0.6f, .translucent = true}, ripples()),
                            Shadow::None);
    water.add<TextureDrift>(Vec2(0.03f, 0.018f));
    water.add<MapMarker>("🦩");

    // Its top lies so low that only feet on the pond's bed reach it, not those on the jetty.
    Object& deep = water.addChild("DeepWater", worldUp * -0.9f).setLayer(Layer::Zone);
    // The parent is at -0.12 m and this centre 0.9 m lower, so a box 1 m high ends at -0.52 m,
    // well under the jetty's top.
    deep.add<BoxCollider>(Vec3(2 * deepRadius, 1, 2 * deepRadius)).setTrigger(true);
    deep.add<DeepWater>();

    addJetty(zoo.scenery);
    addBank(zoo.scenery);
    addFlamingos(zoo.scene);
}

}  // namespace tocalune
