#include "platform/ads/ad_house.h"

#include <utility>

#include "engine/core/world.h"

namespace tocalune {

bool AdHouse::fills(AdFormat format) const {
    if (!AdStage::instance) return false;
    return format != AdFormat::Interstitial || !lastInterstitialAt_ ||
           realTime() - *lastInterstitialAt_ >= interstitialGap;
}

void AdHouse::show(Showing showing) {
    if (showing.format == AdFormat::Interstitial) lastInterstitialAt_ = realTime();
    queue_.push_back(std::move(showing));
    if (interruption_) return;
    interruption_.emplace();
    playNext();
    world().announceFocus(false);
}

std::optional<AdFormat> AdHouse::showing() const {
    return queue_.empty() ? std::nullopt : std::optional(queue_.front().format);
}

void AdHouse::playNext() {
    AdStage::instance->play(queue_.front().format, [this](bool watchedToEnd) { onClosed(watchedToEnd); });
    answer(queue_.front().opened);
}

/// The focus returns before the close is reported. The other way round, the game would take the return for the
/// player's own, and greet it with another ad.
void AdHouse::onClosed(bool watchedToEnd) {
    answer([closed = std::move(queue_.front().closed), watchedToEnd] { closed(watchedToEnd); });
    queue_.pop_front();
    if (!queue_.empty()) {
        playNext();
        return;
    }
    interruption_.reset();
    world().announceFocus(true);
}

bool HouseView::refresh() {
    if (shown_) shown_->setActive(false).destroy();
    shown_ = nullptr;
    if (!loaded || !wanted || !AdStage::instance) return false;
    shown_ = AdStage::instance->addView(layout);
    return !std::exchange(seen_, true);
}

}  // namespace tocalune
