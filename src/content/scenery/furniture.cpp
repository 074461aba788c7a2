/*
 * Models park furniture and puts it into a Scenery. The `props` functions build a near and a far
 * model at the first call and keep them in a static, so that later calls cost nothing and the
 * returned reference stays valid. The `add` functions instead shape their geometry to the given
 * points and hand it over at once. What should stop things gets a plain box or post beside the
 * drawn shape; bunting gets none.
 */
#include "content/scenery/furniture.h"

#include <array>

#include "content/models/kit.h"
#include "engine/core/object.h"
#include "engine/graphics/world_label.h"

namespace tocalune {

namespace {

using namespace kit;

constexpr Color ironwork = Color::hex(0x1F8F86);
constexpr Color planks = Color::hex(0xDB9A52);
constexpr std::array festive{palette::coral, palette::teal,  palette::orange, palette::blue,
                             palette::pink,  palette::grape, palette::banana};

// The sitter looks along +z. The three seat planks lie at z -0.15, 0.01 and 0.17, and one end is
// modelled at x 0.76 and paired for the other side.
Shape benchModel() {
    const Shape plank = box({1.7f, 0.05f, 0.14f}, planks);
    const Shape seat = plank.at(0, 0.43f, -0.15f).row(3, {0, 0, 0.16f});
    const Shape back = plank.turned(80, 0, 0).at(0, 0.63f, -0.26f).row(2, {0, 0.17f, -0.03f});
    const Shape end =
        tube({{0, 0, 0.24f}, {0, 0.55f, 0.22f}, {0, 0.63f, 0}, {0, 0.62f, -0.3f}}, {0.035f}, ironwork, 4, 1) +
        rod({0, 0, -0.22f}, {0, 0.9f, -0.35f}, 0.035f, ironwork, 4);
    return seat + back + end.at(0.76f, 0, 0).paired();
}

// Keeps the places and outer measures of benchModel(), so that the outline hardly changes when the
// far model takes over.
Shape distantBench() {
    return box({1.7f, 0.06f, 0.46f}, planks).at(0, 0.43f, 0) + box({1.7f, 0.32f, 0.05f}, planks).at(0, 0.72f, -0.28f) +
           box({0.06f, 0.6f, 0.45f}, ironwork).at(0.76f, 0.3f, -0.03f).paired();
}

Shape lampModel(int sides) {
    const Shape post =
        lathe({{0.19f, 0}, {0.15f, 0.35f}, {0.065f, 0.6f}, {0.05f, 3.2f}, {0.16f, 3.32f}}, ironwork, sides);
    const Shape globe = sphere(0.25f, Color::hex(0xFFF3B8), sides + 2).at(0, 3.5f, 0);
    return post + globe + cone(0.27f, 0.22f, ironwork, sides).at(0, 3.66f, 0);
}

Shape binModel() {
    return lathe({{0.22f, 0}, {0.28f, 0.68f}}, palette::blue, 8) +
           lathe({{0.28f, 0.64f}, {0.32f, 0.68f}, {0.24f, 0.86f}, {0, 0.92f}}, palette::banana, 8) +
           ellipsoid({0.14f, 0.06f, 0.06f}, palette::ink, 6).at(0, 0.77f, 0.245f);
}

// The points must not lie one above the other: the cross product would be zero and give no
// direction. Each face has its own three vertices, because their normals differ.
Shape pennant(Vec3 left, Vec3 right, Color color) {
    const Vec3 across = normalized(glm::cross(right - left, worldUp));
    Shape flag;
    for (const float face : {-1.0f, 1.0f}) {
        const Vec3 normal = across * face + worldUp;  // tipped up, so that the side in the shade stays bright
        const std::uint32_t first = flag.addVertex(left, normal, color);
        flag.addVertex(right, normal, color);
        flag.addVertex((left + right) / 2.0f - worldUp * 0.42f, normal, color.lighter(0.15f));
        flag.addTriangle(first, first + 1, first + 2);
    }
    return flag;
}

/// Writes on the two faces of a board, one of which looks in the direction `yaw`.
void letter(Scenery& scenery, const std::string& text, Vec3 centre, float yaw, Vec3 room, Color color) {
    for (const float side : {yaw, yaw + 180}) {
        // Half the board's thickness, and 12 mm more to keep the text clear of the surface.
        const Vec3 face = centre + alongYaw(side) * (room.z / 2 + 0.012f);
        scenery.addLabel(text, face, side, room.y, color).maxWidth = room.x;
    }
}

}  // namespace

const Prop& props::bench() {
    // The solid box ends at the height of the seat, not of the back.
    static const Prop prop{benchModel(), distantBench(), {1.7f, 0.46f, 0.5f}};
    return prop;
}

const Prop& props::lamp() {
    // As a round prop it is stopped by a post of radius 0.12, half the given width.
    static const Prop prop{lampModel(10), lampModel(4), {0.24f, 3.6f, 0.24f}, true};
    return prop;
}

const Prop& props::bin() {
    static const Prop prop{binModel(), cylinder(0.27f, 0.85f, palette::blue, 4), {0.56f, 0.9f, 0.56f}, true};
    return prop;
}

void addFence(Scenery& scenery, Vec3 from, Vec3 to, float height, Color color) {
    constexpr float postSpacing = 1.8f;
    const float length = glm::distance(from, to);
    // Rounds to the nearest number of spans and then stretches them to fit: 10 m gives 6 spans of
    // 1.67 m. At least one is kept, which also avoids a division by zero below.
    const int spans = std::max(1, static_cast<int>(std::lround(length / postSpacing)));
    const Quat along = lookRotation(to - from);
    const Vec3 middle = (from + to) / 2.0f;

    const Shape post = lathe({{0.085f, 0}, {0.085f, height}, {0, height + 0.09f}}, color, 5);
    // One post more than there are spans, so that both ends have one.
    scenery.add(post.at(from).row(spans + 1, (to - from) / static_cast<float>(spans)));
    const Shape rail = box({0.06f, 0.12f, length}, color.lighter(0.18f)).turned(along);
    scenery.add(rail.at(middle + worldUp * (height * 0.4f)).row(2, worldUp * (height * 0.42f)));
    // Takes only the yaw, so the box stays level while the rails follow the slope between the
    // ends.
    scenery.addBox(middle + worldUp * (height / 2), {0.17f, height, length}, eulerAngles(along).y);
}

void addBunting(Scenery& scenery, Vec3 from, Vec3 to) {
    constexpr float pennantSpacing = 0.48f;
    const float length = glm::distance(from, to);
    const int count = std::max(1, static_cast<int>(length / pennantSpacing));
    const float sag = std::min(length * 0.07f, 0.6f);
    // The factor 4 makes the drop equal `sag` at the middle, where share * (1 - share) is 0.25,
    // and zero at both ends.
    const auto point = [&](float share) { return lerp(from, to, share) - worldUp * (4 * sag * share * (1 - share)); };

    Shape pennants;
    for (int i = 0; i < count; ++i) {
        // Each pennant fills the middle 80 % of its stretch, which leaves gaps between neighbours.
        pennants += pennant(point((i + 0.1f) / count), point((i + 0.9f) / count), festive[i % festive.size()]);
    }
    scenery.add(pennants);
    // The thin string is detail and is left out of the far mesh; the pennants stay.
    scenery.addDetail(tube({from, point(0.25f), point(0.5f), point(0.75f), to}, {0.014f}, palette::panel, 3, 2));
}

void addSign(Scenery& scenery, Vec3 foot, float yaw, const std::string& text, Color color) {
    constexpr Vec3 board(2, 0.72f, 0.1f);
    // Smaller than the board but 0.03 thicker, so it stands out 0.015 on both sides and leaves a
    // coloured frame.
    constexpr Vec3 face(1.82f, 0.54f, 0.13f);
    constexpr Vec3 centre(0, 1.45f, 0);
    const Shape posts = rod({0.75f, 0, 0}, {0.75f, 1.2f, 0}, 0.05f, palette::wood, 5).paired();
    const Shape sign = posts + (roundedBox(board, 0.045f, color) + box(face, palette::panel)).at(centre);
    scenery.add(sign.turned(0, yaw, 0).at(foot));
    // `centre` lies on the vertical axis, so the sign's yaw does not move it.
    letter(scenery, text, foot + centre, yaw, face * Vec3(0.92f, 0.75f, 1), palette::ink);
    scenery.addBox(foot + worldUp * 0.9f, {1.7f, 1.8f, 0.12f}, yaw);
}

void addSignpost(Scenery& scenery, Vec3 foot, const std::vector<SignArm>& arms) {
    constexpr float lowest = 1.5f;
    constexpr float step = 0.42f;
    constexpr float thickness = 0.06f;
    const float height = lowest + step * static_cast<float>(arms.size());
    scenery.add(
        (cylinder(0.07f, height, palette::wood, 6) + sphere(0.12f, palette::banana, 6).at(0, height, 0)).at(foot));
    scenery.addPost(foot, 0.1f, height);

    for (std::size_t i = 0; i < arms.size(); ++i) {
        const std::vector<Vec2> arrow{{0, -0.18f}, {1.45f, -0.18f}, {1.68f, 0}, {1.45f, 0.18f}, {0, 0.18f}};
        // The last arm sits at 1.5 + 0.2 * 0.42 = 1.58 m however many there are; more arms make
        // the post taller.
        const Vec3 root = foot + worldUp * (height - step * (static_cast<float>(i) + 0.8f));
        // The arrow is drawn along +x, and a turn by yaw - 90 brings +x to the arm's yaw. Its flat
        // sides then look along `faceYaw` and the opposite way.
        const float faceYaw = arms[i].yaw - 90;
        scenery.add(extrude(arrow, thickness, festive[i % festive.size()]).turned(0, faceYaw, 0).at(root));
        // Text 1.3 wide about 0.8 runs from 0.15 to 1.45, just where the arrow starts to narrow.
        const Vec3 centre = root + alongYaw(arms[i].yaw) * 0.8f;
        letter(scenery, arms[i].text, centre, faceYaw, {1.3f, 0.29f, thickness}, Color::white());
    }
}

}  // namespace tocalune
