/*
 * Builds the two games of skill, the dart stall and the basketball court. Each has a fixed model
 * in the scenery with boxes that repeat its measures, and live objects for the play. The darts
 * carry a Darts component and the board's colliders a tag; at the court, a BasketBall component on
 * the net's trigger is linked to the DropBasketBall on the hoop. Both games get a confetti system
 * that is made first and then handed to these components.
 */
#include <array>

#include "content/models/kit.h"
#include "content/palette.h"
#include "content/scenes/zoo/fairground/attractions.h"
#include "content/templates/item_particles.h"
#include "content/templates/items.h"
#include "engine/graphics/map_view.h"
#include "engine/physics/collider.h"
#include "game/shared/pickable_object.h"
#include "game/vehicles/basket_ball.h"
#include "game/vehicles/darts.h"

namespace tocalune {
namespace {

using namespace kit;

constexpr float boardRadius = 0.95f;
constexpr Vec3 stallSize{4, 3, 3.4f};
constexpr float counterHeight = 0.8f;

constexpr float hoopHeight = 2.3f;
constexpr float hoopRadius = 0.36f;
constexpr Vec3 backboardSize{1.9f, 1.3f, 0.1f};

ParticleSystem& addCelebration(Object& parent, Vec3 offset) {
    ParticleStyle style = particles::confetti();
    // With a rate of 0 there is no steady stream of confetti. The returned system goes to the
    // game's components as their CelebrationParticle.
    style.rate = 0;
    style.speed = {2, 4.5f};
    style.spread = 70;
    return particles::addWaiting(parent.addChild("Confetti", offset), style);
}

/// Seen from -z.
Shape dartBoard() {
    constexpr int sectors = 20;
    struct Ring {
        float radius;  ///< share of the board's
        Color first;
        Color second;
    };
    // From the largest to the smallest, and the order matters: each disc covers the middle of
    // those before it. Of the first, only the band from 0.8 to 0.9 of the radius stays in sight.
    constexpr std::array rings{
        Ring{0.9f, palette::coral, palette::leaves},   Ring{0.8f, palette::ink, palette::panel},
        Ring{0.52f, palette::coral, palette::leaves},  Ring{0.42f, palette::ink, palette::panel},
        Ring{0.18f, palette::leaves, palette::leaves}, Ring{0.09f, palette::coral, palette::coral}};
    Shape board = cylinder(boardRadius, 0.12f, palette::wood, sectors).at(0, -0.12f, 0);
    float lift = 0;
    for (const Ring& ring : rings) {
        // Each disc lies 4 mm above the last, so that no two share a plane and flicker.
        lift += 0.004f;
        board += disc(ring.radius * boardRadius, {}, sectors)
                     .patterned(gores(sectors, ring.first, ring.second))
                     .at(0, lift, 0);
    }
    // The board is built lying down with its face up; the turn brings the face round to -z.
    return board.turned(-90, 0, 0);
}

Shape stall() {
    constexpr int stripes = 8;
    constexpr float stripe = stallSize.x / stripes;
    const float back = stallSize.z / 2;
    Shape shape = box({stallSize.x, stallSize.y, 0.15f}, palette::teal).at(0, stallSize.y / 2, back) +
                  cylinder(0.07f, stallSize.y, Color::white(), 6).at(stallSize.x / 2, 0, -back).paired() +
                  roundedBox({stallSize.x, 0.08f, 0.7f}, 0.03f, palette::wood).at(0, counterHeight - 0.04f, -back) +
                  roundedBox({2.2f, 0.6f, 0.1f}, 0.05f, palette::panel).at(0, stallSize.y + 0.45f, -back - 0.2f);
    // Each pass makes one stripe of the counter, the awning and its scalloped edge at x = 0, then
    // moves all three into place. Stripes are 0.5 m wide, with middles from -1.75 to 1.75.
    for (int i = 0; i < stripes; ++i) {
        const Color color = i % 2 == 0 ? palette::coral : Color::white();
        shape += (box({stripe, counterHeight - 0.08f, 0.4f}, color).at(0, counterHeight / 2 - 0.04f, -back) +
                  box({stripe, 0.06f, stallSize.z + 0.4f}, color).at(0, stallSize.y, 0) +
                  cylinder(stripe / 2, 0.04f, color, 12).turned(90, 0, 0).at(0, stallSize.y - 0.1f, -back - 0.24f))
                     .at((static_cast<float>(i) + 0.5f) * stripe - stallSize.x / 2, 0, 0);
    }
    for (int i = 0; i < stripes; ++i) {
        // The side walls are striped along their depth instead, at 3.4 / 8 = 0.425 m a stripe, and
        // paired() makes the opposite wall.
        const float width = stallSize.z / stripes;
        shape += box({0.08f, stallSize.y, width}, i % 2 == 0 ? palette::panel : palette::teal)
                     .at(stallSize.x / 2, stallSize.y / 2, (static_cast<float>(i) + 0.5f) * width - back)
                     .paired();
    }
    const auto balloon = [back](Color color, float x, float y) {
        return ellipsoid({0.2f, 0.25f, 0.2f}, color, 8).at(x, y, back - 0.25f);
    };
    return shape + (balloon(palette::banana, 1.5f, 2.5f) + balloon(palette::pink, 1.65f, 1.9f) +
                    balloon(palette::orange, 1.45f, 1.3f))
                       .paired();
}

/// From the foot of its pole, with the hoop toward -z.
Shape hoopStand(Vec3 ring) {
    // The board's middle is 0.5 m above the ring and 0.48 m behind it. addBasketballCourt()
    // repeats this offset for the backboard's box, so the two must agree.
    const Vec3 board = ring + Vec3(0, 0.5f, hoopRadius + 0.12f);
    // A cord drops 0.5 m while turning 45 degrees, which is one step of ring(8). With its mirror
    // image, which slants the other way, the sixteen cords cross as a net.
    const Shape cord =
        rod({0, 0, hoopRadius}, euler(0, 45, 0) * Vec3(0, -0.5f, hoopRadius * 0.65f), 0.012f, Color::white(), 3);
    // The coral and white panels each stand out 0.01 m further than what is behind them, and the
    // white one is smaller, which leaves a coral frame 0.07 m wide.
    return cylinder(0.1f, board.y, palette::blue, 8) + frustum(0.32f, 0.2f, 0.5f, palette::coral) +
           rod({0, board.y - 0.1f, 0}, board, 0.07f, palette::blue) +
           roundedBox(backboardSize, 0.04f, Color::white()).at(board) +
           box({0.8f, 0.6f, 0.02f}, palette::coral).at(board + Vec3(0, -0.1f, -0.05f)) +
           box({0.66f, 0.46f, 0.02f}, Color::white()).at(board + Vec3(0, -0.1f, -0.06f)) +
           (torus(hoopRadius, 0.03f, palette::orange, 14, 4) + cord.paired().ring(8)).at(ring);
}

Shape court() {
    // Every rectangle starts 0.5 m behind the pole and runs toward -z, whatever its length. The
    // heights rise from layer to layer, so that later paint lies on top; the white shows as a 0.1
    // m line at the sides and the far end.
    const auto paint = [](Vec2 size, Color color, float height) {
        return quad(size, color).turned(90, 0, 0).at(0, height, -size.y / 2 + 0.5f);
    };
    return paint({6.4f, 6.6f}, Color::white(), 0.012f) + paint({6.2f, 6.5f}, palette::orange.lighter(0.2f), 0.018f) +
           paint({2.4f, 4}, palette::blue, 0.024f) + disc(1.2f, Color::white(), 18).at(0, 0.03f, -3.5f) +
           disc(1.1f, palette::coral, 18).at(0, 0.036f, -3.5f);
}

}  // namespace

void addDartStall(Zoo& zoo, Vec3 centre) {
    // The middle of the counter's top. The box below is centred on its position and so is lowered
    // by half the counter's height.
    const Vec3 counter = centre + Vec3(0, counterHeight, -stallSize.z / 2);
    const Vec3 wall = centre + Vec3(0, stallSize.y / 2, stallSize.z / 2);
    zoo.scenery.add(stall().at(centre));
    zoo.scenery.addBox(counter - worldUp * (counterHeight / 2), {stallSize.x, counterHeight, 0.7f});
    zoo.scenery.addBox(wall, {stallSize.x, stallSize.y, 0.15f});
    for (const float side : {-0.5f, 0.5f}) {
        zoo.scenery.addBox(centre + stallSize * Vec3(side, 0.5f, 0), {0.1f, stallSize.y, stallSize.z});
    }
    // 0.8 + 2.65 puts the title at 3.45 m, level with the sign panel, and 0.02 m in front of its
    // face.
    zoo.scenery.addLabel("🎯 DARTS", counter + Vec3(0, stallSize.y - 0.35f, -0.27f), 180, 0.45f, palette::ink);

    Object& board = zoo.scene.add("DartBoard", wall + Vec3(0, 0.05f, -0.2f));
    board.tag = "DartBoard";
    // The picture of the board is fixed scenery; the object itself carries the tag, the colliders
    // and the confetti.
    zoo.scenery.add(dartBoard().at(board.position()));
    // Two squares, one turned against the other, come close to the round board.
    for (const float roll : {0.0f, 45.0f}) {
        // The squares' half side is 0.74 m and their half diagonal 1.04 m. Together their outline
        // stays between 0.80 and 1.04 m from the middle, around the board's 0.95.
        Object& square = board.addChild("Face", {0, 0, 0.08f}).setLocalEuler({0, 0, roll});
        // The colliders sit on these children, so the tag has to be repeated here.
        square.tag = board.tag;
        square.add<BoxCollider>(Vec3(1.55f * boardRadius, 1.55f * boardRadius, 0.12f));
    }
    board.add<MapMarker>("🎯");

    ParticleSystem& confetti = addCelebration(board, {0, 0, -0.4f});
    for (int number = 1; number <= 3; ++number) {
        // The numbers 1 to 3 give -0.6, 0 and 0.6 m along the counter.
        const float x = 0.6f * static_cast<float>(number - 2);
        Object& dart = items::place(items::dart(), counter + worldRight * x, {0, 25, 0});
        dart.name = "StallDart" + std::to_string(number);
        dart.get<PickableObject>()->throwForce = 32;
        dart.add<Darts>().CelebrationParticle = confetti;
    }
}

void addBasketballCourt(Zoo& zoo, Vec3 foot) {
    // Measured from the pole's foot. The model, the hoop and the backboard's box all use it, so
    // they move together.
    constexpr Vec3 ring{0, hoopHeight, -1.1f};
    zoo.scenery.add((court() + hoopStand(ring)).at(foot));
    zoo.scenery.addPost(foot, 0.2f, 3);
    zoo.scenery.addBox(foot + ring + Vec3(0, 0.5f, hoopRadius + 0.12f), backboardSize).name = "Backboard";

    // The drop point is wider than the ring, so that a fair throw goes in.
    Object& hoop = zoo.scene.add("Hoop", foot + ring);
    // A radius of 0.5 m against the ring's 0.36.
    hoop.add<SphereCollider>(0.5f);
    hoop.add<MapMarker>("🏀");
    // The net's trigger is a small box 0.7 m under the ring, on a layer of its own choosing apart
    // from the hoop's collider.
    Object& net = hoop.addChild("Net", worldUp * -0.7f).setLayer(Layer::Zone);
    net.add<BoxCollider>(Vec3(0.15f)).setTrigger(true);
    auto& basket = net.add<BasketBall>();
    basket.dropBasketBall = hoop.add<DropBasketBall>();
    basket.CelebrationParticle = addCelebration(hoop, {});

    int balls = 0;
    for (const Vec3& spot : {Vec3(0.5f, 0, -4.2f), Vec3(-1.8f, 0, -3), Vec3(2.2f, 0, -1.5f)}) {
        Object& ball = items::place(items::basketball(), foot + spot);
        ball.name = "CourtBall" + std::to_string(++balls);
        ball.get<PickableObject>()->throwForce = 14;
    }
}

}  // namespace tocalune
