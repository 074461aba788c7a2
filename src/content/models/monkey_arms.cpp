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
    {{-0.04f, 0, 0.1f}, -7, 1},
    {{-0.013f, 0.002f, 0.108f}, -2, 1.08f},
    {{0.015f, 0.002f, 0.104f}, 4, 1},
    {{0.041f, 0, 0.094f}, 11, 0.86f},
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

Shape backOfHand() {
    const Shape fringe = lock(0.017f, 0.05f, 0).turned(-82, 0, 0).at(-0.033f, 0.021f, 0.062f).row(4, {0.022f, 0, 0});
    return ellipsoid({0.053f, 0.029f, 0.06f}, Color::white().darker(0.08f)).at(0, 0.008f, 0.036f) + fringe;
}

Shape palm() {
    const Shape heel = ellipsoid({0.028f, 0.022f, 0.036f}, creaseTint, 6).at(-0.028f, -0.014f, 0.04f);
    return ellipsoid({0.059f, 0.026f, 0.064f}).at(0, -0.003f, 0.06f) + heel;
}

Shape knuckle() {
    return limb({}, {0, 0, knuckleLength}, 0.0165f, 0.0148f, {}, 6);
}

Shape fingertip() {
    const Shape nail = ellipsoid({0.0095f, 0.005f, 0.012f}, Color::hex(0xE3B3AA), 5).at(0, 0.011f, 0.033f);
    return limb({}, {0, 0, 0.033f}, 0.0148f, 0.0155f, {}, 6).gradient(Color::white(), creaseTint, worldForward) + nail;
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
    Object& thumb = hand.addChild(side.joint("thumb"), side.offset({-0.042f, -0.01f, 0.04f}));
    thumb.setLocalEuler(side.turn({10, -55, 55})).setLocalScale(1.08f);
    addDigit(thumb, side.joint("thumbtip"), thumbLength, skin);
    return shoulder;
}

}  // namespace tocalune
