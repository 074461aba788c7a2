/*
 * Holds the tables of options that the menu offers and turns an entry into an illustrated button.
 * A function in choices builds a fresh list on each call, and addChoiceCard paints one entry from
 * back to front: sky, ground, emoji, cage bars if there are any, then the frame. The rows are
 * filled by position, so the order of the members of Choice, Figure and Landscape decides what
 * each value means.
 */
#include "content/scenes/frontend/choice_cards.h"

#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"

namespace tocalune {
namespace {

// The picture leaves 20 at the sides and top. Below it 96 remain, and the caption is centred in
// them, 48 above the bottom edge.
constexpr Vec2 cardSize{300, 376};
// Figure places are measured from the middle of this square, so they run up to 130 each way;
// another size means placing the emoji anew.
constexpr Vec2 pictureSize{260, 260};
constexpr float pictureRadius = 22;
// Lets a table row say what its last value means. A figure without it keeps the default, false,
// and stands still.
constexpr bool lively = true;

// In the order zenith, horizon, ground. Several cards share one landscape, so a change here shows
// on all of them: sunny serves the zoo, the bicycle, the sunny weather, the day and Jumbo.
constexpr Choice::Landscape sunny{Color::hex(0x3FA9FF), Color::hex(0xD5F2FF), palette::grass};
constexpr Choice::Landscape rainy{Color::hex(0x5E7391), Color::hex(0xB9CADB), palette::leaves};
constexpr Choice::Landscape snowy{Color::hex(0x7FA8DC), Color::hex(0xC7DFF5), Color::hex(0xF7FBFF)};
constexpr Choice::Landscape dusk{Color::hex(0x9B5BCF), Color::hex(0xFFC56B), Color::hex(0x6B9A45)};
constexpr Choice::Landscape night{Color::hex(0x161B4A), Color::hex(0x4456A8), Color::hex(0x25604A)};
// Serves both the jungle surroundings and the bamboo cage, as savanna serves its own card and Sir
// Trunk's.
constexpr Choice::Landscape jungle{Color::hex(0x35B99A), Color::hex(0xD2F7B8), palette::leaves};
constexpr Choice::Landscape savanna{Color::hex(0xFFA447), Color::hex(0xFFEDB0), Color::hex(0xD9B44A)};
constexpr Choice::Landscape beach{Color::hex(0x6EC6FF), Color::hex(0x2FC4D9), palette::path};

void addCageBars(Object& picture, Color color) {
    const auto addRod = [&](const Placement& placement) {
        Image& rod = addShape(picture, "Bar", placement, color.lighter(0.2f));
        rod.outlineWidth = 2;
        rod.outlineColor = color.darker(0.35f);
    };
    // The uprights reach from -103 to 87, so their ends stop inside the two rails at -104 and 88.
    // The rails come second and cover those ends.
    for (const float x : {-90.0f, -54.0f, -18.0f, 18.0f, 54.0f, 90.0f}) addRod(centred({9, 190}, {x, -8}));
    for (const float y : {-104.0f, 88.0f}) addRod(centred({212, 20}, {0, y}));
}

// The order of the calls is the order of the layers, so a new part has to go in at its proper
// depth.
void addPicture(Object& face, const Choice& choice) {
    const Choice::Landscape& landscape = choice.landscape;
    Image& sky = addShape(face, "Picture", at(anchor::top, {0, -150}, pictureSize), landscape.zenith, pictureRadius);
    sky.bottomColor = landscape.horizon;
    Object& picture = sky.object();
    // Has the picture's own corner radius, so that the lower corners match.
    addShape(picture, "Ground", at(anchor::bottom, {0, 36}, {pictureSize.x, 72}), landscape.ground, pictureRadius);
    // A square-cornered strip from 34 to 74 above the bottom edge. It covers the ground's rounded
    // upper corners, which end at 72, and so gives a straight horizon. It fades from a lighter
    // tone into the ground's colour, so its lower edge does not show.
    addShape(picture, "Skyline", at(anchor::bottom, {0, 54}, {pictureSize.x, 40}), landscape.ground.lighter(0.25f), 0)
        .bottomColor = landscape.ground;

    for (const Choice::Figure& figure : choice.figures) {
        Object& icon = addIcon(picture, "Figure", centred(Vec2(figure.size), figure.place), figure.emoji).object();
        // The phase follows from the place, so figures at different places across the picture move
        // out of step: the snowflakes at -80 and 78 get -0.8 and 0.78.
        if (figure.lively) icon.add<Sway>(Sway::Reach{.shift = {0, 3}, .turn = 4, .phase = figure.place.x / 100});
    }
    // Comes after the figures, so that the animal is behind the bars.
    if (choice.cageBars) addCageBars(picture, *choice.cageBars);

    // Reaches 2 past the picture on each side, with a radius larger by the same 2, so the two
    // curves stay parallel. It is hollow because it lies over the whole picture.
    Image& frame = addShape(picture, "Frame", stretched({-2, -2}), Color::white(), pictureRadius + 2);
    frame.hollow = true;
    frame.outlineWidth = 5;
}

}  // namespace

// Gives the card its size and leaves its position to the row's layout. The caption's outline is a
// darker shade of the card's own colour, so a new card needs no extra colour for it.
Button& addChoiceCard(Object& row, const Choice& choice) {
    Button& card = addButton(row, choice.name, centred(cardSize), {.color = choice.color, .cornerRadius = 36});
    Object& face = faceOf(card).object();
    addPicture(face, choice);
    addTitle(face, "Caption", at(anchor::bottom, {0, 48}, {264, 56}), choice.caption, 38).outlineColor =
        choice.color.darker(0.55f);
    return card;
}

// clang-format off
Choices choices::modes() {
    // Within a row, later figures lie in front of earlier ones: the bicycle comes after its
    // monkey, which therefore sits behind the frame. Rows that end at the figures have no cage
    // bars.
    return {
        {"ModeSelect", "Zoo", palette::grass, sunny,
         {{"🌴", {68, 20}, 120}, {"☀️", {-82, 84}, 64}, {"🐘", {-50, -22}, 132}, {"🐒", {58, -62}, 104, lively}}},
        {"StoryMode", "Story", palette::grape, dusk,
         {{"⭐", {-86, 88}, 44}, {"✨", {86, 80}, 52}, {"🎬", {-8, 6}, 140, lively}, {"🍿", {78, -70}, 84},
          {"🐵", {-74, -74}, 84}}},
        {"BicycleMode", "Bicycle", palette::orange, sunny,
         {{"☁️", {-72, 88}, 76}, {"🏁", {88, 30}, 64}, {"🐒", {4, 16}, 96, lively}, {"🚲", {-10, -42}, 156}}},
    };
}

Choices choices::weathers() {
    return {
        {"WeatherSelect", "Sunny", palette::orange, sunny,
         {{"🌞", {0, 44}, 140, lively}, {"🌻", {-80, -68}, 84}, {"🦋", {10, -62}, 48, lively}, {"🌻", {84, -74}, 70}}},
        {"RainyWeather", "Rainy", palette::blue, rainy,
         {{"🌧️", {-20, 52}, 140, lively}, {"☔", {66, -52}, 108}, {"🐸", {-70, -80}, 64}}},
        {"SnowyWeather", "Snowy", palette::teal, snowy,
         {{"❄️", {-80, 80}, 60, lively}, {"❄️", {78, 88}, 44, lively}, {"🌲", {70, -10}, 112}, {"⛄", {-30, -36}, 144}}},
    };
}

Choices choices::timesOfDay() {
    return {
        {"DayNightSelect", "Day", palette::orange, sunny,
         {{"☀️", {-56, 62}, 112, lively}, {"☁️", {72, 78}, 80}, {"🌳", {62, -26}, 124}, {"🐒", {-54, -70}, 92}}},
        {"NightTime", "Night", palette::grape, night,
         {{"🌛", {-56, 62}, 104, lively}, {"⭐", {36, 96}, 32}, {"✨", {88, 74}, 48}, {"🌲", {66, -24}, 120},
          {"🦉", {-54, -70}, 92}}},
    };
}

// The elephant has the same place and size on each card. What it wears is placed to fit its head,
// so moving the elephant means moving crown and hat too.
Choices choices::elephants() {
    return {
        {"ElephantSelect", "Jumbo", palette::blue, sunny,
         {{"☁️", {70, 88}, 76}, {"🐘", {4, -22}, 184}, {"🥜", {-88, -98}, 44, lively}}},
        {"RoyalElephant", "Queenie", palette::pink, dusk,
         {{"✨", {80, 82}, 56, lively}, {"🐘", {4, -22}, 184}, {"👑", {-36, 66}, 68, lively}}},
        {"CircusElephant", "Sir Trunk", palette::coral, savanna,
         {{"🎈", {84, 76}, 72, lively}, {"🐘", {4, -22}, 184}, {"🎩", {-36, 68}, 68, lively}}},
    };
}

Choices choices::surroundings() {
    return {
        {"EnvirmentSelect", "Jungle", palette::grass, jungle,
         {{"🌴", {-54, 14}, 148}, {"🦜", {70, 66}, 84, lively}, {"🐅", {50, -62}, 124}, {"🌺", {-84, -90}, 52}}},
        {"SavannaEnvironment", "Savanna", palette::orange, savanna,
         {{"☀️", {-76, 80}, 76, lively}, {"🦒", {46, 4}, 168}, {"🦓", {-62, -64}, 108}}},
        {"BeachEnvironment", "Beach", palette::teal, beach,
         {{"⛵", {-70, -16}, 76, lively}, {"🌴", {52, 10}, 152}, {"☁️", {-70, 88}, 72}, {"🦀", {-24, -90}, 64, lively}}},
    };
}

// The one table that fills the last member, the colour of the bars. The animal stands in the
// middle, behind them.
Choices choices::cages() {
    return {
        {"CagePanalSelect", "Bamboo", palette::grass, jungle, {{"🐒", {0, -28}, 136, lively}}, Color::hex(0xB5C94A)},
        {"IronCage", "Iron", palette::blue, rainy, {{"🙈", {0, -28}, 128, lively}}, palette::elephant},
        {"GoldenCage", "Golden", palette::orange, dusk, {{"🐵", {0, -28}, 128, lively}}, palette::banana},
    };
}
// clang-format on

}  // namespace tocalune
