#include "content/models/monkey_arms.h"

#include <array>

#include "content/models/kit.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 restingWrist{0.245f, -0.285f, 0.5f};
constexpr Vec3 towardElbow{0.36f, -0.62f, -0.7f};
constexpr float knuckleLength = 0.042f;
constexpr float thumbLength = 0.04f;
constexpr Color creaseTint = Color::hex(0xF0D5CB);

struct Finger {
    Vec3 root;
    float splay;  ///< degrees
    float size;
};

constexpr std::array<Finger, fingerCount> fingers{{
    {{-0.036f, 0, 0.092f}, -7, 1},
    {{-0.012f, 0.002f, 0.1f}, -2, 1.08f},
    {{0.013f, 0.002f, 0.097f}, 4, 1},
    {{0.036f, 0, 0.088f}, 11, 0.86f},
}};

/// A lock of fur that lies along -y, lifting toward +z, with a lighter tip.
Shape lock(float width, float length, float lift) {
    return lathe({{width * 0.5f, -length * 0.3f}, {width, length * 0.35f}, {0, length}}, {}, 4)
        .scaled(1, 1, 0.5f)
        .gradient(Color::white().darker(0.14f), Color::white())
        .turned(180 - lift, 0, 0);
}

/// Stands on the wrist.
Shape uprightForearm() {
    constexpr int rows = 4;
    constexpr int locksAround = 6;
    const auto radiusAt = [](float height) { return lerp(0.04f, 0.066f, height / 0.3f); };

    Shape arm =
        lathe({{0, -0.02f}, {radiusAt(0), 0}, {radiusAt(0.3f), 0.3f}, {0.075f, 0.75f}}, Color::white().darker(0.14f));
    arm += lock(0.02f, 0.05f, 18).at(0, 0.035f, 0.036f).ring(9);
    Random chance(7);
    for (int row = 1; row <= rows; ++row) {
        const float height = 0.035f + 0.055f * static_cast<float>(row);
        for (int i = 0; i < locksAround; ++i) {
            const float around = 360.0f * (static_cast<float>(i) + chance.range(0, 0.7f)) / locksAround;
            arm += lock(0.024f, chance.range(0.045f, 0.06f), chance.range(8, 18))
                       .at(0, height + chance.range(-0.012f, 0.012f), radiusAt(height) - 0.008f)
                       .turned(0, around, 0);
        }
    }
    return arm;
}

Shape forearm() {
    return uprightForearm().pointed(towardElbow);
}

/// Furred over the top and well down the sides, so that from above the hand is one with the forearm and only the
/// fingers come out bare, from under the fur's front edge.
Shape backOfHand() {
    const Shape fringe = lock(0.018f, 0.045f, 0).turned(-84, 0, 0).at(-0.03f, 0.024f, 0.078f).row(4, {0.02f, 0, 0});
    const Color tone = Color::white().darker(0.08f);
    // A band over the knuckles keeps the fur as wide as the fingers where they come out.
    const Shape knuckles = ellipsoid({0.056f, 0.026f, 0.032f}, tone).at(0, 0.004f, 0.084f);
    return ellipsoid({0.058f, 0.034f, 0.066f}, tone).at(0, 0.002f, 0.048f) + knuckles + fringe;
}

/// A bare pad that fills the underside of the fur: it shows from below, or when the hand closes round something.
Shape palm() {
    const Shape heel = ellipsoid({0.02f, 0.013f, 0.024f}, creaseTint, 6).at(-0.024f, -0.02f, 0.058f);
    return ellipsoid({0.046f, 0.017f, 0.048f}).at(0, -0.015f, 0.068f) + heel;
}

Shape knuckle() {
    return limb({}, {0, 0, knuckleLength}, 0.0145f, 0.013f, {}, 6);
}

Shape fingertip() {
    const Shape nail = ellipsoid({0.0085f, 0.0045f, 0.011f}, Color::hex(0xE3B3AA), 5).at(0, 0.0095f, 0.033f);
    return limb({}, {0, 0, 0.033f}, 0.013f, 0.0138f, {}, 6).gradient(Color::white(), creaseTint, worldForward) + nail;
}

/// The part for that side, with a skin's pattern running along and across it.
template <Shape (*part)()>
const MeshPtr& meshFor(ArmSide side) {
    const auto mapped = [](const Shape& shape) {
        constexpr float repeatsPerMetre = 4;
        MeshPtr mesh = shape.build();
        for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
            const Vec3 point = mesh->vertices[i];
            mesh->uvs[i] = Vec2{point.x + point.y * 0.6f, point.z + point.y * 0.4f} * repeatsPerMetre;
        }
        return mesh;
    };
    static const MeshPtr right = mapped(part());
    static const MeshPtr left = mapped(part().mirrored());
    return side.sign > 0 ? right : left;
}

void addDigit(Object& root, const std::string& tipName, float length, const MaterialPtr& skin) {
    root.add<MeshRenderer>(meshOf<knuckle>(), skin);
    root.addChild(tipName, {0, 0, length}).add<MeshRenderer>(meshOf<fingertip>(), skin);
}

}  // namespace

Object& addMonkeyArm(Object& parent, ArmSide side, const MaterialPtr& fur, const MaterialPtr& skin) {
    Object& shoulder = parent.addChild(side.joint("shoulder"), side.offset(restingWrist));
    Object& arm = shoulder.addChild(side.joint("arm"));
    arm.add<MeshRenderer>(meshFor<forearm>(side), fur);

    Object& hand = arm.addChild(side.joint("wrist")).addChild(side.joint("hand"));
    hand.add<MeshRenderer>(meshFor<palm>(side), skin);
    hand.add<MeshRenderer>(meshFor<backOfHand>(side), fur);

    for (int i = 0; const Finger& finger : fingers) {
        Object& root = hand.addChild(side.joint("knuckle", i), side.offset(finger.root));
        root.setLocalEuler(side.turn({0, finger.splay, 0})).setLocalScale(finger.size);
        addDigit(root, side.joint("fingertip", i++), knuckleLength, skin);
    }
    // Tucked under the index finger and lying along it, so that at rest it points forward and closes under the
    // fingers as the hand does.
    Object& thumb = hand.addChild(side.joint("thumb"), side.offset({-0.036f, -0.02f, 0.066f}));
    thumb.setLocalEuler(side.turn({15, 6, 30})).setLocalScale(0.9f);
    addDigit(thumb, side.joint("thumbtip"), thumbLength, skin);
    return shoulder;
}

}  // namespace tocalune
