/*
 * Small independent menu pieces: a lock hidden by a stored preference, and a clock that counts
 * down from a random time. The clock is for show: its end triggers nothing but a final zero.
 */
#include "game/frontend/menu_widgets.h"

#include "engine/core/random.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"

namespace tocalune {
namespace {

constexpr int minute = 60;  // seconds
constexpr int hour = 60 * minute;

}  // namespace

void checkUnlock::onCreate() {
    if (preferences().getInt(object().name) == 1) locked->setActive(false);
}

void RandomTimeDisplay::onEnable() {
    const int hours = random().between(1, 24);
    const int minutes = random().between(0, 59);
    // 7 hours and 5 minutes give 25200 + 300 = 25500 seconds.
    remainingTime = hours * hour + minutes * minute;
    // Disabling doesn't stop the routine in this class, so an earlier one is ended here; two
    // together would count at double speed.
    stopAllRoutines();
    startRoutine(countDown());
}

Routine RandomTimeDisplay::countDown() {
    while (remainingTime > 0) {
        remainingTime -= deltaTime();
        // The last frame can overshoot below zero, which would print a minus sign.
        timeText->text = clockText(static_cast<int>(std::max(remainingTime, 0.0)));
        co_await nextFrame();
    }
    timeText->text = clockText(0);
}

std::string clockText(int totalSeconds) {
    // For 3725 seconds: 3725 / 3600 = 1, the remainder 125 / 60 = 2, and 3725 % 60 = 5, giving
    // "01:02:05".
    return fmt::format("{:02}:{:02}:{:02}", totalSeconds / hour, totalSeconds % hour / minute, totalSeconds % minute);
}

}  // namespace tocalune
