/*
 * Builds the balloon moored over the fairground: a stone anchor in the scenery and a moving object
 * with rope, basket and envelope. That object stands at the mooring, so its swing tilts everything
 * about the rope's foot. The envelope is a child with a material of its own, which
 * TextureSetVehicles holds beside the three striped skins.
 */
#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "engine/animation/animator.h"
#include "engine/graphics/mesh_renderer.h"
#include "game/vehicles/vehicle_skins.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float ropeLength = 11;  // metres

Shape envelope() {
    return lathe(
        {{0.5f, 0}, {1.2f, 0.9f}, {2.1f, 2.2f}, {2.5f, 3.4f}, {2.35f, 4.5f}, {1.7f, 5.4f}, {0.9f, 5.85f}, {0, 6}}, {},
        16);
}

Shape ropeAndBasket() {
    // The four rods end 1.7 m above the basket's floor, where addBalloon() hangs the envelope's
    // mouth. Change both together.
    const Shape basket = frustum(0.45f, 0.55f, 0.7f, palette::wood, 8) +
                         torus(0.55f, 0.06f, palette::face, 8, 4).at(0, 0.7f, 0) +
                         rod({0, 0.7f, 0.52f}, {0, 1.7f, 0.52f}, 0.02f, palette::ink, 3).ring(4);
    return rod({}, worldUp * ropeLength, 0.025f, palette::panel, 3) + basket.at(0, ropeLength, 0);
}

TexturePtr stripes(Color first, Color second) {
    // Sixteen stripes match the envelope's sixteen sides. The number is even, so the colours also
    // alternate where the texture's ends meet.
    return paintTexture(128, 2, [=](Vec2 uv) { return static_cast<int>(uv.x * 16) % 2 == 0 ? first : second; });
}

}  // namespace

void addBalloon(Zoo& zoo, Vec3 mooring) {
    zoo.scenery.add(frustum(0.5f, 0.35f, 0.6f, palette::stone, 8).at(mooring));
    zoo.scenery.addPost(mooring, 0.45f, 1);

    Object& balloon = zoo.scene.add("Balloon", mooring);
    show(balloon, meshOf<ropeAndBasket>()).shadow = Shadow::None;
    static const AnimationGraphPtr drift =
        graphOf(AnimationClip::loop(14).swing("", {3, 0, 0}).swing("", {0, 20, 2.5f}, 2));
    balloon.add<Animator>(drift);

    static const std::vector skins{stripes(palette::coral, palette::banana), stripes(palette::teal, palette::panel),
                                   stripes(palette::grape, palette::pink)};
    auto& skin = balloon.add<TextureSetVehicles>();
    skin.type = TextureSetVehicles::VehicleType::AirBalloon;
    // The material must exist before the envelope's renderer is given it below.
    skin.Main = makeMaterial();
    skin.AirBalloon = skins;
    balloon.addChild("Envelope", worldUp * (ropeLength + 1.7f))
        .add<MeshRenderer>(meshOf<envelope>(), skin.Main, Shadow::None);
}

}  // namespace tocalune
