/*
 * Draws the attractions as full-screen posters, banners and medium rectangles. The table holds the
 * words, emoji and colour, and the builders derive everything else from them, so a new entry needs
 * no drawing code. addPoster fills its parent for the full-screen ads, while addSmallAd chooses
 * between the two small layouts and sets them against an edge or corner of the canvas. Those two
 * share the card and the edge placement; the poster and the rectangle share the star.
 */
#include "content/ads/posters.h"

#include <array>

#include "content/widgets/motion.h"
#include "content/widgets/sunburst.h"
#include "content/widgets/widgets.h"
#include "engine/services/ad_stage.h"

namespace tocalune {
namespace {

// Canvas units
constexpr float bannerHeight = 48;
constexpr Vec2 rectangleSize{300, 250};
// The gap between a small ad and the edge of the screen; the banner's strip adds it above and
// below the card too.
constexpr float screenMargin = 6;

// The ads come up in this order. The array's size is written out and must grow with the list.
constexpr std::array<Attraction, 6> allAttractions{{
    {"🐘", "🧢", "Meet the elephant!", "He has lost his things again. Can you find them?", palette::orange},
    {"🎢", "🎠", "Visit the fairground!", "Rides that whirl, darts that fly and hoops to shoot.", palette::coral},
    {"🍌", "🍎", "Fresh from the orchard", "Shake a tree. Eat the fruit. Or throw it.", palette::leaves},
    {"🚗", "🏁", "Take a joyride!", "A car and a bike wait in the garage. No licence needed.", palette::blue},
    {"🦒", "🦩", "Tall tales at the pens", "Say hello to the giraffe, the zebra and the flamingos.", palette::teal},
    {"🎭", "💸", "The prank shop", "Masks, shockers and a gun that shoots money.", palette::grape},
}};

// Makes a gradient from one colour, a quarter lighter above and somewhat darker below.
Image& addBackdrop(Object& parent, std::string name, const Placement& placement, Color color, float cornerRadius) {
    Image& backdrop = addShape(parent, std::move(name), placement, color.lighter(0.25f), cornerRadius);
    backdrop.bottomColor = color.darker(0.15f);
    return backdrop;
}

// The inset and the sway grow with the size: at 330 the picture is inset by 49.5 and drifts by
// 6.6, at 124 by 18.6 and about 2.5.
void addStar(Object& parent, const Attraction& attraction, Vec2 centre, float size) {
    Object& star = addRect(parent, "Star", centred({size, size}, centre));
    // The pop is on the star and the sway on the picture inside it, so the two motions never work
    // on the same object.
    star.add<PopIn>();
    addShape(star, "Spotlight", stretched(), palette::panel).shadowColor = attraction.color.darker(0.35f);
    addIcon(star, "Picture", stretched(Vec2(size * 0.15f)), attraction.emoji)
        .object()
        .add<Sway>(Sway::Reach{.shift = {0, size * 0.02f}, .turn = 6, .swell = 0.04f});
}

void addProps(Object& parent, const Attraction& attraction) {
    // Three places on the left, mirrored on the right, in a ring about the star and clear of the
    // headline below.
    constexpr std::array<Vec2, 6> places{{{-300, 190}, {-470, 70}, {-290, -10}, {300, 190}, {470, 70}, {290, -10}}};
    float order = 0;
    for (const Vec2& place : places) {
        Object& prop = addRect(parent, "Prop", centred({100, 100}, place));
        // Counted up before use, so the props pop in one after another, the first after 0.06 s and
        // the sixth after 0.36 s.
        prop.add<PopIn>().delay = 0.06f * ++order;
        addIcon(prop, "Picture", stretched(), attraction.props)
            .object()
            .add<Sway>(Sway::Reach{.shift = {0, 14}, .turn = 14, .period = 2, .phase = order * 0.37f});
    }
}

Vec2 anchorOf(AdPosition position) {
    switch (position) {
        case AdPosition::Top: return anchor::top;
        case AdPosition::Bottom: return anchor::bottom;
        case AdPosition::TopLeft: return anchor::topLeft;
        case AdPosition::TopRight: return anchor::topRight;
        case AdPosition::BottomLeft: return anchor::bottomLeft;
        case AdPosition::BottomRight: return anchor::bottomRight;
    }
    // Reached just for a value that is none of the enumerators.
    return anchor::top;
}

// Pivot and anchor are the same point, so the ad's own edge or corner lies on the screen's. The
// offset then moves it inward by the margin: for the top left the direction is (1, -1) and the
// offset (6, -6), while for the top centre it is (0, -6).
Placement againstEdge(AdPosition position, Vec2 size) {
    const Vec2 point = anchorOf(position);
    const Vec2 inward = (anchor::centre - point) * 2.0f;
    return {.anchorMin = point, .anchorMax = point, .pivot = point, .size = size, .offset = inward * screenMargin};
}

Object& addCard(Object& parent, const Placement& placement, Color color) {
    Image& card = addBackdrop(parent, "Card", placement, color, 14);
    card.outlineWidth = 3;
    return card.object();
}

void addBanner(Object& parent, const Attraction& attraction, const AdViewLayout& layout) {
    const Placement placement = againstEdge(layout.position, {layout.width, bannerHeight});
    // The strip is anchored to both sides with a width of 0, so it stretches across the screen.
    // Its height is 48 + 2 * 6 = 60, which leaves the margin visible above and below the card. It
    // is added first to lie behind the card.
    if (layout.spansScreen) {
        const Placement strip{.anchorMin = {0, placement.pivot.y},
                              .anchorMax = {1, placement.pivot.y},
                              .pivot = placement.pivot,
                              .size = {0, bannerHeight + 2 * screenMargin}};
        addShape(parent, "Strip", strip, layout.background.value_or(attraction.color), 0);
    }
    Object& card = addCard(parent, placement, attraction.color);
    addIcon(card, "Picture", at(anchor::left, {28, 0}, {36, 36}), attraction.emoji);
    addTitle(card, "Headline", stretched({50, 10}, {2, 0}), attraction.headline, 19);
    addBadge(card, "AdMark", at(anchor::right, {-25, 0}, {34, 22}), "AD", palette::ink);
}

// The size is fixed, so the layout's width plays no part here. From the centre, whose edges are
// 125 away, the star spans 110 to -14, the headline -27 to -61 and the slogan -63 to -113.
void addMediumRectangle(Object& parent, const Attraction& attraction, AdPosition position) {
    Object& card = addCard(parent, againstEdge(position, rectangleSize), attraction.color);
    addStar(card, attraction, {0, 48}, 124);
    addTitle(card, "Headline", centred({280, 34}, {0, -44}), attraction.headline, 26);
    addLabel(card, "Slogan", centred({270, 50}, {0, -88}), attraction.slogan, 18, Color::white());
    addBadge(card, "AdMark", at(anchor::topLeft, {30, -22}, {38, 24}), "AD", palette::ink);
}

}  // namespace

// The table is static, so the span and references into it stay valid for the whole run.
std::span<const Attraction> attractions() {
    return allAttractions;
}

Object& addPoster(Object& parent, const Attraction& attraction) {
    // Shared by the sunburst and the star, so that the rays start behind the picture.
    constexpr Vec2 starCentre{0, 100};
    Object& poster = addBackdrop(parent, "Poster", stretched(), attraction.color, 0).object();
    addSunburst(poster, starCentre);
    // The layers go from back to front: rays, props, star and then the words.
    addProps(poster, attraction);
    addStar(poster, attraction, starCentre, 330);
    addTitle(poster, "Headline", centred({1100, 90}, {0, -135}), attraction.headline, 72);
    addTitle(poster, "Slogan", centred({1100, 44}, {0, -208}), attraction.slogan, 32, palette::panel);
    return poster;
}

void addSmallAd(Object& parent, const Attraction& attraction, const AdViewLayout& layout) {
    // Whatever is not a medium rectangle is laid out as a banner.
    if (layout.format == AdFormat::MediumRectangle) {
        addMediumRectangle(parent, attraction, layout.position);
    } else {
        addBanner(parent, attraction, layout);
    }
}

}  // namespace tocalune
