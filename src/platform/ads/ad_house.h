#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/core/game_time.h"
#include "engine/input/input.h"
#include "engine/services/ad_stage.h"
#include "platform/services/worker.h"

namespace tocalune {

/// What the two house networks share: the thread that their callbacks come from, and the one screen on which their
/// full-screen ads take turns.
class AdHouse {
public:
    static constexpr float interstitialGap = 60;  ///< real seconds

    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::function<void()> opened;
        AdStage::Closed closed;
    };

    explicit AdHouse(Threading threading) : worker_(threading) {}

    /// Sends a callback by way of the house's thread to a later frame.
    void answer(std::function<void()> callback) { worker_.answer(std::move(callback)); }

    /// Whether an ad of that format could show now.
    bool fills(AdFormat format) const;
    /// Shows an ad that `fills` allows, after those that are waiting. Until the last has closed the game has no input
    /// and no focus, and its time stands still.
    void show(Showing showing);
    /// The format of the full-screen ad that is up.
    std::optional<AdFormat> showing() const;

private:
    struct Interruption {
        TimeHold time;
        InputBlock input;
    };

    void playNext();
    void onClosed(bool watchedToEnd);

    std::deque<Showing> queue_;  ///< the first is up
    std::optional<Interruption> interruption_;
    std::optional<float> lastInterstitialAt_;
    Worker worker_;
};

/// A banner or medium rectangle of either house network, which is on the stage while it is both loaded and wanted.
class HouseView {
public:
    AdViewLayout layout;
    bool loaded = false;
    bool wanted = false;

    /// Brings the stage in line with the fields. True the first time that the view shows, which is its impression.
    bool refresh();

private:
    Ref<Object> shown_;
    bool seen_ = false;
};

}  // namespace tocalune
