/*
 * Keeps three fingers busy on the game until the time is up. Before each frame every finger counts
 * down its present move and, once that has run out, lets go and picks another at random. A move
 * may set up a touch, a stick push or a key, and keepOnFor says how long it lasts; letGo ends them
 * all alike. The fingers draw from one source of chance, so the order they are served in affects
 * what each of them does.
 */
#include "pilot/random_play.h"

#include <array>
#include <utility>

#include "engine/core/game_time.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/button.h"
#include "engine/ui/ui.h"
#include "pilot/lookup.h"

namespace tocalune::pilot {
namespace {

constexpr std::string_view quitButton = "ExitStateYes";

/// One of the fingers, which does one thing after another.
class RestlessFinger {
public:
    RestlessFinger(Stage& stage, Random& chance) : stage_(stage), chance_(chance) {}
    RestlessFinger(const RestlessFinger&) = delete;
    RestlessFinger& operator=(const RestlessFinger&) = delete;
    ~RestlessFinger() { letGo(); }

    // The count starts at zero, so the first call picks a move at once. A move that returns
    // without keepOnFor leaves the count spent, and the next frame picks again.
    void beforeFrame() {
        // moveBy gets the whole way since the touch began, not the last step: at 5 pixels a frame
        // that is 5, 10, 15.
        if (touch_ && pace_ != Vec2{}) touch_->moveBy(travelled_ += pace_);
        if (--framesLeft_ > 0) return;
        letGo();
        constexpr std::array moves{&RestlessFinger::tapButton, &RestlessFinger::drag, &RestlessFinger::pushStick,
                                   &RestlessFinger::pressKey, &RestlessFinger::rest};
        (this->*chance_.pick(moves))();
    }

private:
    void tapButton() {
        // Whatever Escape presses leads away from the game; tapped as often as the rest, it would leave no time to
        // play.
        auto buttons = ui().pressableButtons();
        if (timeScale() > 0 && chance_.chance(0.95f)) {
            std::erase_if(buttons, [](const auto& button) { return button->key == Key::Escape; });
        }
        if (!buttons.empty()) touch(ui().screenCentre(chance_.pick(buttons)->object()));
        keepOnFor(chance_.chance(0.8f) ? 0.1f : 2);
    }

    void drag() {
        touch(Vec2{chance_.value(), chance_.value()} * Vec2(screenSize()));
        pace_ = {chance_.range(-12, 12), chance_.range(-3, 3)};
        keepOnFor(0.6f);
    }

    void pushStick() {
        const Ref<Object> stick = lookUp("Stick");
        if (!stick || !stick->active() || !ui().reachable(*stick)) return;
        thumb_.emplace(*stick).push({chance_.range(-1, 1), chance_.range(-0.4f, 1)});
        keepOnFor(4);
    }

    void pressKey() {
        key_ = static_cast<Key>(chance_.between(1, keyCount - 1));
        input().queueKey(key_, true);
        keepOnFor(0.8f);
    }

    void rest() { keepOnFor(2); }

    // Taps and drags both begin here, so neither can press down on the quit button. If it is
    // refused, touch_ stays empty and the finger idles until its time is up.
    void touch(Vec2 pixel) {
        const Ref<Object> met = ui().topmostAt(pixel);
        if (!met || met->name != quitButton) touch_.emplace(pixel);
    }

    void keepOnFor(float atMostSeconds) { framesLeft_ = stage_.framesIn(chance_.range(0, atMostSeconds)); }

    // May be called with nothing held. The exchange clears the key, so its release is queued once.
    void letGo() {
        touch_.reset();
        thumb_.reset();
        pace_ = travelled_ = {};
        if (key_ != Key::None) input().queueKey(std::exchange(key_, Key::None), false);
    }

    Stage& stage_;
    Random& chance_;
    std::optional<Touch> touch_;
    std::optional<StickTouch> thumb_;
    Key key_ = Key::None;
    Vec2 pace_;  ///< pixels a frame
    Vec2 travelled_;
    int framesLeft_ = 0;
};

}  // namespace

void playAtRandom(Stage& stage, Random& chance, float seconds) {
    {
        std::array<RestlessFinger, 3> fingers{{{stage, chance}, {stage, chance}, {stage, chance}}};
        for (int left = stage.framesIn(seconds); left > 0; --left) {
            for (RestlessFinger& finger : fingers) finger.beforeFrame();
            stage.frame();
        }
    }
    // The fingers have been destroyed and have let go by now; this frame takes in their releases.
    stage.frame();
}

}  // namespace tocalune::pilot
