/*
 * Builds the quests dialog: an empty list, a template for its rows and a hidden prize show on top.
 * No quest is read here. buildRow lays out one blank row and hands its widgets to a QuestItem, and
 * the window gets the template, the list and the parts of the prize show.
 */
#include "content/scenes/frontend/rewards/prize.h"
#include "content/scenes/frontend/rewards/windows.h"
#include "content/widgets/widgets.h"
#include "game/frontend/rewards/reward_hub.h"

namespace tocalune {
namespace {

using Velkaro::QuestItem;
using Velkaro::QuestWindow;

constexpr Vec2 rowSize{800, 124};

void addProgress(QuestItem& item) {
    Image& fill = addBar(item.object(), "Progress", at(anchor::left, {370, -24}, {420, 36}));
    // addBar returns the fill, not the track around it. The slider and the progress component
    // belong on the track, so this steps up to the parent, which must exist.
    Object& track = *fill.object().parent();
    item.ProgressBar = track.add<Velkaro::ProgressBar>();
    item.ProgressBar->slider = track.add<Slider>();
    item.ProgressBar->slider->fill = fill;
    item.ProgressText = addTitle(track, "ProgressText", stretched(), "", 24);
}

void addRowButtons(QuestItem& item) {
    // Both buttons and the label share this spot, so only one of them should be visible at a time.
    // The item gets a reference to each.
    const Placement place = at(anchor::right, {-106, 2}, {170, 76});
    Button& go = addButton(item.object(), "GoButton", place, {.label = "Go", .color = palette::blue});
    // The item's own listener is added before the one that opens the daily rewards. That one reads
    // Main::instance at the tap, so the hub must exist by then but not while the row is built.
    go.onClick.add(item, &QuestItem::OnClickGoButton);
    // Every quest is about the daily rewards, so that is where it leads.
    go.onClick.add(item, [] { Velkaro::Main::instance->OnClickDailyRewardsButton(); });
    item.GoButton = go.object();

    Button& claim = addButton(item.object(), "ClaimButton", place, {.label = "Claim"});
    claim.onClick.add(item, &QuestItem::OnClickClaimButton);
    item.ClaimButton = claim.object();
    item.ClaimedLabel = addLabel(item.object(), "ClaimedLabel", place, "✅ Done", 32, palette::leaves).object();
}

void buildRow(Object& row) {
    // The row's children are placed against this rectangle, so it is added before them.
    row.add<UiRect>().size = rowSize;
    auto& item = row.add<QuestItem>();
    item.BG = addShape(row, "BG", stretched(), Color::white(), 22);
    item.BG->shadowColor = palette::path;
    item.ClaimedColor = palette::grass.lighter(0.7f);

    item.RewardIcon = addIcon(row, "RewardIcon", at(anchor::left, {80, 10}, {92, 92}), Sprite{});
    item.RewardCountText =
        addTitle(row, "RewardCountText", at(anchor::left, {80, -38}, {130, 38}), "", 30, palette::banana);
    item.DescriptionText = addLabel(row, "DescriptionText", at(anchor::left, {370, 24}, {420, 44}), "", 30);
    item.DescriptionText->alignment = anchor::left;
    addProgress(item);
    addRowButtons(item);
}

}  // namespace

QuestWindow& addQuestWindow(Object& canvas) {
    const Dialog dialog = addDialog(canvas, "QuestWindow", {880, 510}, "Quests", palette::blue);
    auto& window = dialog.root.add<QuestWindow>();
    // Passes buildRow as a function, so no row is laid out at this point.
    window.QuestItemPrefab = Template("QuestItem", buildRow);

    // Has the rows' width but no height of its own. Three rows of 124 with two gaps of 20 take 412
    // of the dialog's 510.
    Object& list = addRect(dialog.card, "DataList", centred({rowSize.x, 0}, {0, -12}));
    list.add<ColumnLayout>().spacing = {0, 20};
    window.DataList = list.add<Velkaro::DataList>();
    addCloseButton(dialog.card, "Close").onClick.add(window, &QuestWindow::Close);

    const PrizeShow show = addPrizeShow(dialog.root, "RewardClaimingPanel", "Quest complete!");
    window.RewardClaimingPanel = show.panel;
    window.RewardClaimingIcon = show.icon;
    window.RewardClaimingCount = show.count;
    return window;
}

}  // namespace tocalune
