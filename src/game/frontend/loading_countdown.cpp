/*
 * Drives a loading screen by elapsed time, not by real loading progress: the scene is requested
 * only after the count is over. Each frame adds its delta time until 100 % is reached.
 */
#include "game/frontend/loading_countdown.h"

#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune {
namespace {

constexpr float doneTextTime = 0.5f;  // seconds

}  // namespace

Routine LoadingScreenOwner::LoadingCountdown(Display shown, const char* doneText, const char* scene) const {
    int count = 0;
    float elapsed = 0;
    while (count < 100) {
        elapsed += deltaTime();
        // A duration of 0 or less gives 1 at once, without a division.
        const float progress = elapsed < countDuration ? elapsed / countDuration : 1;
        // Text and bar change only with the whole percentage. At 1.24 s of 5 s the text reads
        // "24%" and the bar stands at 0.248.
        if (const auto percent = static_cast<int>(100 * progress); percent != count) {
            count = percent;
            if (shown.text) shown.text->text = fmt::format("{}%", count);
            if (shown.bar) shown.bar->fillAmount = progress;
        }
        co_await nextFrame();
    }

    if (shown.text) shown.text->text = doneText;
    if (shown.bar) shown.bar->fillAmount = 1;
    // done is a reference, so this reaches the owner's flag although shown is a copy. Set before
    // the pause, it lets watchers stop while the final text is still up.
    shown.done = true;
    co_await seconds(doneTextTime);
    loadScene(scene);
}

}  // namespace tocalune
