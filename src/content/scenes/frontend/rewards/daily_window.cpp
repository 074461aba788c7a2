/*
 * Builds the daily rewards dialog: a row of day cells, a claim button, a close button and a hidden
 * prize show on top. One loop fills the window's rewards and its cell components, so an index
 * means the same day in both lists. The cells start with a blank icon and count, and hand the
 * parts that can change to their DailyRewardItem.
 */
#include <array>

#include "content/scenes/frontend/rewards/prize.h"
#include "content/scenes/frontend/rewards/windows.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"

namespace tocalune {
namespace {

using Velkaro::DailyRewardItem;
using Velkaro::DailyRewardsWindow;

// The length of this array sets the number of days. The hint's "whole week" is plain text and has
// to be kept in step by hand.
constexpr std::array coinsByDay{100, 150, 200, 300, 400, 500, 1000};
constexpr Vec2 cellSize{132, 200};
constexpr Vec2 lastCellSize{180, 240};
constexpr float cellRadius = 20;

Object& addTick(Object& cell) {
    Object& veil = addShape(cell, "TickMark", stretched(), palette::panel.withAlpha(0.6f), cellRadius).object();
    Image& badge = addShape(veil, "Badge", centred({76, 76}), palette::leaves);
    badge.outlineWidth = 5;
    addSymbol(badge.object(), Symbol::Check, centred({46, 46}));
    return veil;
}

DailyRewardItem& addCell(Object& row, int day, Vec2 size) {
    Object& cell = addRect(row, "Day" + std::to_string(day), centred(size));
    auto& item = cell.add<DailyRewardItem>();

    // Comes first so that it lies behind the cell, with only its rim showing around the edge.
    item.Glow = addShape(cell, "Glow", stretched({-9, -9}), palette::orange, cellRadius + 8).object();
    item.Glow->add<Sway>(Sway::Reach{.swell = 0.025f, .period = 0.9f});
    // Not handed to the item: it stays in place under GreenPanel and is what shows when that is
    // hidden.
    addShape(cell, "Waiting", stretched(), palette::path, cellRadius);
    Image& green = addShape(cell, "GreenPanel", stretched(), palette::grass.lighter(0.55f), cellRadius);
    green.bottomColor = palette::grass;
    item.GreenPanel = green.object();

    item.DayPanel = addShape(cell, "DayPanel", at(anchor::top, {0, -28}, {size.x - 24, 36}), Color::white());
    addShape(item.DayPanel->object(), "Softener", stretched(), Color::white().withAlpha(0.6f));
    addLabel(item.DayPanel->object(), "Day", stretched(), "Day " + std::to_string(day), 24);
    item.Icon = addIcon(cell, "Icon", centred(Vec2(size.x - 24)), Sprite{});
    item.CountText = addTitle(cell, "CountText", at(anchor::bottom, {0, 28}, {size.x - 16, 42}), "", 34);
    // Comes last so that its translucent veil dims the whole cell beneath the tick.
    item.TickMark = addTick(cell);
    return item;
}

}  // namespace

DailyRewardsWindow& addDailyRewardsWindow(Object& canvas) {
    const Dialog dialog = addDialog(canvas, "DailyRewardsWindow", {1140, 500}, "Daily Rewards");
    auto& window = dialog.root.add<DailyRewardsWindow>();
    addLabel(dialog.card, "Hint", at(anchor::top, {0, -72}, {900, 40}),
             "A bigger present every day, for a whole week!");

    // Six cells of 132, one of 180 and six gaps of 18 come to 1080, which just fits the width of
    // 1100.
    Object& row = addRect(dialog.card, "Days", centred({1100, lastCellSize.y}, {0, 15}));
    row.add<RowLayout>().spacing = {18, 0};
    for (const int coins : coinsByDay) {
        // Counted before the push, so days run from 1 to 7. The day that equals the array's length
        // gets the larger cell.
        const int day = static_cast<int>(window.rewards.size()) + 1;
        window.rewards.push_back({prizeSprite(coins), coins, day});
        window.rewardItemComponents.emplace_back(
            addCell(row, day, day == std::ssize(coinsByDay) ? lastCellSize : cellSize));
    }

    window.ClaimButton = addButton(dialog.card, "ClaimButton", at(anchor::bottom, {0, 72}, {300, 88}),
                                   {.icon = "🎁", .label = "Claim", .key = Key::Enter});
    window.ClaimButton->onClick.add(window, &DailyRewardsWindow::OnClickClaimButton);
    addCloseButton(dialog.card, "OnClickCloseButton").onClick.add(window, &DailyRewardsWindow::OnClickCloseButton);

    // Added after the cells and buttons so that it covers them once it is shown.
    const PrizeShow show = addPrizeShow(dialog.root, "ResultPanel", "Your daily present!");
    window.ResultPanel = show.panel;
    window.ResultIcon = show.icon;
    window.ResultCount = show.count;
    return window;
}

}  // namespace tocalune
