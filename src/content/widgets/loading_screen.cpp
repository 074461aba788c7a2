/*
 * Draws the logo, the countryside backdrop and the two loading screens out of plain shapes, emoji
 * and letters. A loading screen is the countryside with the logo and a parade of animals on it,
 * and either a bar with a percentage or a fixed caption. Pieces added later cover earlier ones, so
 * the order of the calls is the order of depth. The motion comes from Sway behaviours, and the bar
 * and percentage are left for the caller to update.
 */
#include "content/widgets/loading_screen.h"

#include "content/widgets/bars.h"
#include "content/widgets/labels.h"
#include "content/widgets/motion.h"
#include "content/widgets/shapes.h"

namespace tocalune {
namespace {

struct Letter {
    char sign;
    float x;
    Color color;
};

// Each x is measured from the logo's middle and spaced by eye for the letter's width: the narrow
// 'l' has 62 on either side, the 'n' 82.
constexpr Letter logoLetters[] = {
    {'T', -264, palette::banana}, {'o', -196, palette::orange}, {'c', -120, palette::coral},
    {'a', -42, palette::pink},    {'l', 20, palette::banana},   {'u', 82, palette::grass},
    {'n', 164, palette::teal},    {'e', 246, palette::orange},
};

/// One coat of the name, its letters fattened by `swelling`, in one colour or else in their own.
void addLogoCoat(Object& logo, float swelling, std::optional<Color> coat) {
    constexpr float arch = 0.0004f;  // drop per square unit from the middle
    constexpr float lean = -0.03f;   // degrees per unit
    for (const Letter& letter : logoLetters) {
        // The middle of the name stands highest. The 'T' at -264 drops by about 28, to a height of
        // 28, and is turned by 7.9 degrees; the last 'e' leans the other way.
        const Vec2 place(letter.x, 56 - arch * letter.x * letter.x);
        Text& text =
            addLabel(logo, "Letter", centred({170, 170}, place), {letter.sign}, 118, coat.value_or(letter.color));
        text.outlineWidth = swelling;
        text.outlineColor = text.color;
        // Has to come before the Sway, which takes the rotation it finds on creation as its rest.
        text.object().setLocalEuler({0, 0, letter.x * lean});
        // The phase depends on x alone, so the coats of one letter move as one, while neighbours
        // lag a little and a wave runs through the name.
        text.object().add<Sway>(Sway::Reach{.shift = {0, 4}, .turn = 2, .period = 2.2f, .phase = letter.x / 600});
    }
}

// Huge shapes set mostly below the screen's edge, so that only their tops show: the meadow's
// centre is 2750 down and it reaches 3000 up, which leaves 250 in view.
void addHills(Object& screen) {
    addShape(screen, "Hill", at(anchor::bottomLeft, {240, -560}, {1700, 1700}), palette::leaves.lighter(0.25f));
    addShape(screen, "Hill", at(anchor::bottomRight, {-200, -590}, {1700, 1700}), palette::leaves.lighter(0.12f));
    Image& meadow = addShape(screen, "Meadow", at(anchor::bottom, {0, -2750}, {6000, 6000}), palette::grass);
    meadow.outlineWidth = 8;
    meadow.outlineColor = palette::grass.lighter(0.25f);
}

void addCloud(Object& screen, Vec2 anchorPoint, Vec2 offset, float phase) {
    Object& cloud = addRect(screen, "Cloud", at(anchorPoint, offset, {220, 60}));
    addShape(cloud, "Puff", stretched(), Color::white());
    addShape(cloud, "Puff", centred({100, 100}, {-24, 26}), Color::white());
    addShape(cloud, "Puff", centred({72, 72}, {42, 22}), Color::white());
    // Sits on the parent of the puffs, so the cloud drifts in one piece.
    cloud.add<Sway>(Sway::Reach{.shift = {30, 0}, .period = 9, .phase = phase});
}

void addParade(Object& screen) {
    const char* animals[] = {"🐘", "🦒", "🐒", "🐅", "🦩"};
    // Five animals 150 apart run from -300 to 300, centred on the screen. Phases in steps of 0.2
    // spread them evenly over one cycle, so no two hop together.
    Vec2 place{-300, 290};
    float phase = 0;
    for (const char* animal : animals) {
        addIcon(screen, "Animal", at(anchor::bottom, place, {124, 124}), animal)
            .object()
            .add<Sway>(Sway::Reach{.shift = {0, 12}, .turn = 5, .period = 0.7f, .phase = phase});
        place.x += 150;
        phase += 0.2f;
    }
}

// The root is inactive from the start, before anything is put on it; the owner shows the screen
// when the wait begins.
Object& addWaitingScreen(Object& parent, std::string name) {
    Object& root = addCountryside(parent, std::move(name)).setActive(false);
    addLogo(root, anchor::centre, {0, 170});
    addParade(root);
    return root;
}

}  // namespace

Object& addLogo(Object& parent, Vec2 anchorPoint, Vec2 offset) {
    Object& logo = addRect(parent, "Logo", at(anchorPoint, offset, {620, 230}));
    // Widest coat first, since each covers the middle of the one before. What remains visible is a
    // white rim of 6 around an ink rim of 8.5 around the coloured letters.
    addLogoCoat(logo, 18, Color::white());
    addLogoCoat(logo, 12, palette::ink);
    addLogoCoat(logo, 3.5f, std::nullopt);

    Image& plank = addShape(logo, "Plank", centred({340, 92}, {0, -66}), palette::wood.lighter(0.15f), 26);
    plank.bottomColor = palette::wood.darker(0.1f);
    plank.outlineWidth = 6;
    plank.outlineColor = palette::ink;
    plank.shadowColor = palette::ink.withAlpha(0.3f);
    addTitle(plank.object(), "Zoo", centred({200, 92}), "ZOO", 72, palette::panel);
    addIcon(plank.object(), "Monkey", at(anchor::left, {8, 0}, {104, 104}), "🐵").object().setLocalEuler({0, 0, 12});
    addIcon(plank.object(), "Banana", at(anchor::right, {-6, 0}, {96, 96}), "🍌");
    return logo;
}

Object& addCountryside(Object& parent, std::string name) {
    // Square corners and a stretched placement let the sky fill its parent, so blocking touches on
    // this one image is enough for the whole screen.
    Image& sky = addShape(parent, std::move(name), stretched(), palette::sky.darker(0.06f), 0);
    sky.bottomColor = palette::sky.lighter(0.85f);
    sky.blocksTouches = true;

    Object& screen = sky.object();
    addCloud(screen, anchor::topLeft, {170, -130}, 0);
    addCloud(screen, anchor::topRight, {-170, -190}, 0.4f);
    addHills(screen);
    addIcon(screen, "Palm", at(anchor::bottomLeft, {110, 340}, {170, 170}), "🌴");
    addIcon(screen, "Palm", at(anchor::bottomRight, {-110, 315}, {170, 170}), "🌴");
    return screen;
}

LoadingScreen addLoadingScreen(Object& parent, std::string name) {
    Object& root = addWaitingScreen(parent, std::move(name));
    // Stands just right of the bar: the bar ends 310 from the middle and the spinner begins at
    // 327.
    addIcon(root, "Spinner", at(anchor::bottom, {355, 165}, {56, 56}), "🍌");
    return {
        .root = root,
        .fillBar = addBar(root, "fillBar", at(anchor::bottom, {0, 165}, {620, 40}), palette::banana),
        .loadingText = addTitle(root, "loadingText", at(anchor::bottom, {0, 115}, {620, 48}), "0%", 32),
    };
}

Object& addPlainLoadingScreen(Object& parent, std::string name) {
    Object& root = addWaitingScreen(parent, std::move(name));
    addTitle(root, "Caption", at(anchor::bottom, {0, 150}, {620, 60}), "Loading...", 44);
    return root;
}

}  // namespace tocalune
