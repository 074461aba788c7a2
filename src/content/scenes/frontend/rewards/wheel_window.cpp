/*
 * Builds the lucky wheel dialog: coloured wedges with pegs on their borders, a fixed needle at the
 * top and a button to spin. The slice table drives the wedges, the rewards and the peg spacing, so
 * an index means the same slice in the window's rewards and its components. Wedges and pegs are
 * children of the wheel and turn with it, while the needle and the hub hang on the rim and stay
 * put. The spin button does not turn the wheel itself but calls requestReward with the wheel's
 * reward code.
 */
#include <array>

#include "content/scenes/frontend/rewards/prize.h"
#include "content/scenes/frontend/rewards/windows.h"
#include "content/widgets/widgets.h"
#include "game/frontend/rewards/needle.h"
#include "game/services/rewarded_loading_ads.h"

namespace tocalune {
namespace {

using Velkaro::SpinWheelController;

struct Slice {
    int coins;
    Color color;
};

// Listed counter-clockwise from the top. The last entry also supplies the jackpot picture, so the
// largest prize belongs there, and the hint's 1000 coins is plain text to keep in step.
constexpr auto slices = std::to_array<Slice>({
    {100, palette::coral},
    {250, palette::teal},
    {50, palette::orange},
    {500, palette::blue},
    {75, palette::pink},
    {150, palette::grass},
    {300, palette::sky},
    {1000, palette::grape},
});
// With eight slices this is 45 degrees.
constexpr float sliceAngle = 360.0f / slices.size();  // degrees
constexpr float wheelRadius = 208;
constexpr float pegOrbit = wheelRadius + 8;
constexpr float pegRadius = 9;

/// Counter-clockwise from straight up.
Vec2 toward(float degrees) {
    // The sine is negated because positive angles turn left: 90 degrees gives (-1, 0).
    return {-std::sin(toRadians(degrees)), std::cos(toRadians(degrees))};
}

Velkaro::RewardItemComponent& addSlice(Object& wheel, int index) {
    Image& wedge = addShape(wheel, "Slice" + std::to_string(index), stretched(), slices[index].color, 0);
    // The wedge is a fan: the centre, then seven points along the arc from -22.5 to 22.5 degrees
    // in steps of 7.5.
    wedge.polygon = {anchor::centre};
    for (int step = -3; step <= 3; ++step) {
        // Polygon points are fractions of the rectangle, where the wheel's radius is one half,
        // hence the division by 2.
        wedge.polygon.push_back(anchor::centre + toward(sliceAngle / 6 * static_cast<float>(step)) / 2.0f);
    }
    // Each wedge is drawn pointing up and then turned as a whole, so its text and icon turn along
    // with it. Slice 2 ends up at 90 degrees, on the left.
    Object& slice = wedge.object().setLocalEuler({0, 0, sliceAngle * static_cast<float>(index)});
    auto& view = slice.add<Velkaro::RewardItemComponent>();
    view.CountText = addTitle(slice, "CountText", centred({110, 40}, {0, wheelRadius - 38}), "", 32);
    view.Icon = addIcon(slice, "Icon", centred({74, 74}, {0, wheelRadius - 94}), Sprite{});
    return view;
}

void addPeg(Object& wheel, float degrees) {
    // The pivot at the lower end keeps the spoke's foot on the wheel's centre while it is turned
    // to its angle.
    addShape(wheel, "Spoke", {.pivot = anchor::bottom, .size = {5, wheelRadius}}, Color::white(), 0)
        .object()
        .setLocalEuler({0, 0, degrees});
    // The picture is 22 across, a little more than the trigger's 18.
    Image& peg = addShape(wheel, "Peg", centred(Vec2(2 * pegRadius + 4), toward(degrees) * pegOrbit), palette::banana);
    peg.outlineWidth = 3;
    peg.object().add<FlatTrigger>().radius = pegRadius;
}

FlatTrigger& addNeedle(Object& stand) {
    // Sits at the top of the circle on which the pegs travel, so each peg passes through this
    // point as the wheel turns.
    Object& tip = addRect(stand, "Needle", centred({20, 20}, {0, pegOrbit}));
    Object& pointer = addRect(tip, "Pointer", centred({20, 20}, {0, 34}));
    Image& blade = addShape(pointer, "Blade", {.pivot = anchor::top, .size = {40, 58}}, palette::coral.darker(0.1f), 0);
    // The point is at the bottom. The blade hangs 58 down from a pivot 34 above the tip, so it
    // reaches 24 past the pegs' circle towards the centre.
    blade.polygon = {{0.5f, 0}, {1, 1}, {0, 1}};
    addShape(pointer, "Head", centred({42, 42}), palette::coral);
    addShape(pointer, "Pin", centred({16, 16}), Color::white());

    // The component is on the tip but holds the pointer, a child. Turning the pointer therefore
    // leaves the tip's trigger where it is.
    tip.add<Velkaro::Needle>().RectTransform = pointer;
    auto& trigger = tip.add<FlatTrigger>();
    trigger.radius = 5;
    // Starts switched off; the window gets this trigger as SpinWheelArrowCollider.
    trigger.setEnabled(false);
    return trigger;
}

void addWheel(SpinWheelController& window, Object& card) {
    // The rim is 460 across, a radius of 230, so it still frames the pegs, which reach out to 227.
    Image& rim = addShape(card, "Rim", at(anchor::left, {280, -30}, Vec2(2 * pegOrbit + 28)), palette::wood);
    rim.outlineWidth = 4;
    rim.outlineColor = palette::wood.darker(0.3f);
    rim.shadowColor = palette::ink.withAlpha(0.3f);

    Object& wheel = addRect(rim.object(), "Wheel", centred(Vec2(2 * wheelRadius)));
    for (int i = 0; i < std::ssize(slices); ++i) {
        window.rewards.push_back({prizeSprite(slices[i].coins), slices[i].coins});
        window.rewardItemComponents.emplace_back(addSlice(wheel, i));
    }
    // The half step puts the pegs on the borders between slices, at 22.5, 67.5 degrees and so on.
    // They come after the wedges so that the spokes lie on top.
    for (int i = 0; i < std::ssize(slices); ++i) addPeg(wheel, sliceAngle * (static_cast<float>(i) + 0.5f));

    // A child of the rim and not of the wheel, so the face stays upright during a spin.
    Image& hub = addShape(rim.object(), "Hub", centred({96, 96}), palette::banana);
    hub.outlineWidth = 6;
    addIcon(hub.object(), "Face", centred({64, 64}), "🐵");

    window.Wheel = wheel;
    window.Curve = {{{0, 0, 3}, {1, 1, 0}}};
    window.SpinWheelArrowCollider = addNeedle(rim.object());
}

}  // namespace

SpinWheelController& addSpinWheelWindow(Object& canvas) {
    const Dialog dialog = addDialog(canvas, "SpinWheelWindow", {920, 570}, "", palette::grape);
    auto& window = dialog.root.add<SpinWheelController>();
    addWheel(window, dialog.card);

    constexpr float column = -200;
    addTitle(dialog.card, "Heading", at(anchor::right, {column, 195}, {350, 70}), "Lucky Wheel", 54, palette::banana);
    addIcon(dialog.card, "Jackpot", at(anchor::right, {column, 55}, {190, 190}), prizeSprite(slices.back().coins));
    addLabel(dialog.card, "Hint", at(anchor::right, {column, -85}, {320, 80}),
             "Watch a short video\nto win up to 1000 coins!", 27);
    Button& spin = addButton(dialog.card, "SpinButton", at(anchor::right, {column, -195}, {290, 92}),
                             {.icon = "🎬", .label = "Spin!", .key = Key::Enter});
    spin.onClick.add(window, requestReward, RewardCode::SpinWheel);
    addAdBadge(spin.object());
    addCloseButton(dialog.card, "Close").onClick.add(window, &SpinWheelController::Close);

    const PrizeShow show = addPrizeShow(dialog.root, "ResultPanel", "You win!");
    window.ResultPanel = show.panel;
    window.ResultIcon = show.icon;
    window.ResultCount = show.count;
    return window;
}

}  // namespace tocalune
