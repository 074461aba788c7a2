/*
 * Turns moments into text of fixed width and back. Reading accepts only the exact shape that
 * writing produces and then checks the ranges, so the two functions have to change together.
 */
#include "game/frontend/rewards/reward_times.h"

#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "engine/services/preferences.h"

namespace tocalune::Velkaro {

std::optional<LocalTime> storedTime(const std::string& key) {
    namespace chrono = std::chrono;
    constexpr std::string_view form = "0000-00-00T00:00:00";
    const std::string text = preferences().getText(key);
    const auto fits = [](char found, char wanted) {
        // A 0 in the form stands for any digit, and other characters stand for themselves.
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    };
    // Comes before the parsing, which relies on fixed positions and on digits that stoi can read.
    if (!std::ranges::equal(text, form, fits)) return std::nullopt;

    const auto field = [&text](std::size_t at, std::size_t digits = 2) { return std::stoi(text.substr(at, digits)); };
    const chrono::year_month_day date = chrono::year(field(0, 4)) / field(5) / field(8);
    // The right shape can still hold no real date: 2026-02-30 is turned down by ok().
    if (!date.ok() || field(11) > 23 || field(14) > 59 || field(17) > 59) return std::nullopt;
    return chrono::local_days(date) + chrono::hours(field(11)) + chrono::minutes(field(14)) +
           chrono::seconds(field(17));
}

void storeTime(const std::string& key, LocalTime time) {
    // Splitting at midnight turns 2026-03-01T09:30:00 into that date and a clock of 9 hours and 30
    // minutes.
    const auto midnight = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(midnight);
    const std::chrono::hh_mm_ss clock(time - midnight);
    preferences().setText(key, fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int{date.year()},
                                           unsigned{date.month()}, unsigned{date.day()}, clock.hours().count(),
                                           clock.minutes().count(), clock.seconds().count()));
}

}  // namespace tocalune::Velkaro
