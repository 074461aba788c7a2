/*
 * Builds the entrance lodge as one model facing +z, then turns it a quarter to face west and sets
 * it on the middle of the hall's west edge. In the model's own axes the hall's z size is therefore
 * the width and its x size the depth. After the model come a box, two posts and a label, all given
 * in world axes. They repeat the model's measures, so a change to one side has to be made on the
 * other.
 */
#include "content/scenes/zoo/entrance.h"

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenery/scenery.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr Vec3 hall = entranceHall.size();
constexpr float hallHeight = 3.3f;
constexpr float towerRadius = 1.15f;
constexpr float signHeight = 4.05f;

// The pieces face +z from the middle of the curtain's foot.

Shape curtain() {
    constexpr int strips = 13;
    // The hall is 5.2 m wide, which gives 0.4 m a strip, with the middles running from -2.4 to
    // 2.4.
    constexpr float width = hall.z / strips;
    const Color colors[]{palette::teal, palette::banana, palette::coral};
    Shape cloth;
    for (int strip = 0; strip < strips; ++strip) {
        cloth += cylinder(width * 0.56f, hallHeight, colors[strip % 3], 6)
                     .scaled(1, 1, 0.45f)
                     .at(width * (static_cast<float>(strip) - (strips - 1) / 2.0f), 0, 0);
    }
    return cloth;
}

Shape tower() {
    const Shape roof = lathe({{0, 4.3f}, {1.55f, 4.3f}, {0.7f, 5.3f}, {0, 6.6f}}, palette::coral, 12);
    const Shape pennant = rod({0, 6.4f, 0}, {0, 7.4f, 0}, 0.03f, palette::panel, 4) +
                          extrude({{0, 6.95f}, {0.8f, 7.17f}, {0, 7.4f}}, 0.03f, palette::banana);
    const Shape ticketWindow = roundedBox({0.9f, 0.9f, 0.3f}, 0.12f, palette::sky.darker(0.25f)).at(0, 1.65f, 1.03f) +
                               box({1.15f, 0.1f, 0.5f}, palette::wood).at(0, 1.15f, 1.1f);
    return cylinder(towerRadius, 4.3f, palette::panel, 12) + cylinder(towerRadius + 0.08f, 0.6f, palette::stone, 12) +
           roof + pennant + ticketWindow;
}

Shape lodge() {
    // The walls are 0.2 m less deep than the hall but share its middle, so their front lies 0.1 m
    // behind the curtain's line.
    const Shape walls =
        box({hall.z + 0.4f, hallHeight, hall.x - 0.2f}, palette::panel).at(0, hallHeight / 2, -hall.x / 2);
    const Shape roof = box({hall.z + 0.8f, 0.35f, hall.x + 0.8f}, palette::wood).at(0, hallHeight + 0.1f, -hall.x / 2);
    const Shape signBoard = roundedBox({hall.z, 1.15f, 0.25f}, 0.12f, palette::leaves).at(0, signHeight, 0.2f);
    return walls + roof + signBoard + curtain() + tower().at(hall.z / 2 + towerRadius, 0, -0.4f).paired();
}

}  // namespace

void addEntranceLodge(Scenery& scenery) {
    const Vec3 door{entranceHall.west, 0, entranceHall.centre().z};
    scenery.add(lodge().turned(0, -90, 0).at(door));
    scenery.addBox(entranceHall.centre() + worldUp * (hallHeight / 2), {hall.x, hallHeight, hall.z + 0.4f});
    scenery.addLabel("🐒 ENTRANCE 🐘", door + Vec3{-0.35f, signHeight, 0}, -90, 0.62f, palette::panel);
    for (const float side : {-1.0f, 1.0f}) {
        // The quarter turn takes the towers' z of -0.4 to a world x of +0.4, and their x of 3.75
        // to 3.75 m either side of the door.
        scenery.addPost(door + Vec3{0.4f, 0, side * (hall.z / 2 + towerRadius)}, towerRadius, 4.3f);
    }
}

}  // namespace tocalune
