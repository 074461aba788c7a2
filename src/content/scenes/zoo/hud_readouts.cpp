/*
 * Builds the information shown over the controls: coins, gems, map, current task, the elephant's
 * speech and the "Task done!" banner, plus the pause button. Most labels begin empty and are
 * returned so that addReadouts can store them in the Hud or the hub, for others to write to. The
 * speech bubble looks after itself: SpeechBubble watches its label and fades the bubble in and
 * out.
 */
#include "content/scenes/zoo/hud_sections.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/graphics/map_view.h"
#include "game/player/ui_manager.h"

namespace tocalune {
namespace {

constexpr float mapWidth = 168;
constexpr float bannerWidth = 560;

/// Shows its object while a label is being written, and for long enough afterwards to read it.
class SpeechBubble : public Behaviour {
public:
    explicit SpeechBubble(Text& speech) : speech_(speech) {}

private:
    static constexpr float readingTime = 6;  // seconds
    static constexpr float fadeSpeed = 5;    // a second

    // Compares the label with the text last seen, and each change restarts the six seconds. Speech
    // written letter by letter therefore keeps the bubble open until six seconds after the last
    // letter. Writing the same line again changes nothing, and emptying the label starts the fade
    // at once.
    void onUpdate() override {
        if (speech_->text != said_) {
            said_ = speech_->text;
            timeLeft_ = readingTime;
        }
        timeLeft_ -= deltaTime();
        const bool speaking = !said_.empty() && timeLeft_ > 0;
        float& opacity = object().get<UiRect>()->opacity;
        // A full fade takes 1 / 5 = 0.2 seconds. It runs on real time while the reading time uses
        // game time, so a fade still finishes when the game's time is held.
        opacity = moveTowards(opacity, speaking ? 1 : 0, fadeSpeed * realDeltaTime());
    }

    Ref<Text> speech_;
    // Starts empty like the label, so the bubble stays hidden until something is said.
    std::string said_;
    float timeLeft_ = 0;
};

void addMap(Object& readouts) {
    Image& frame = addPanel(readouts, "Map", at(anchor::topLeft, {104, -170}, Vec2(mapWidth)));
    frame.cornerRadius = Image::fullyRound;
    const auto& view = frame.object().add<MapView>();
    addIcon(frame.object(), "MapPicture", stretched({7, 7}), Sprite::texture(view.picture()));
    // Two copies of the same arrow, 26 and 18 units: the larger white one behind gives the coral
    // one an outline. Both stay at the centre of the map.
    addSymbol(frame.object(), Symbol::Up, centred({26, 26}), Color::white());
    addSymbol(frame.object(), Symbol::Up, centred({18, 18}), palette::coral);
}

Text& addGemPill(Object& readouts) {
    Image& pill = addPanel(readouts, "Gems", at(anchor::topLeft, {280, -44}, {112, 48}));
    addIcon(pill.object(), "Icon", at(anchor::left, {27, 0}, {32, 32}), "💎");
    return addLabel(pill.object(), "gemCount", at(anchor::right, {-36, 0}, {54, 40}), "", 26);
}

Text& addTaskBanner(Object& readouts) {
    Object& banner = addPanel(readouts, "TaskBanner", at(anchor::top, {0, -44}, {bannerWidth, 56})).object();
    return addLabel(banner, "currentTaskUIText", stretched({20, 8}), "", 26);
}

/// Low on the screen, where it leaves the speaker's face free.
Text& addSpeechBubble(Object& readouts) {
    Image& bubble = addPanel(readouts, "Speech", at(anchor::bottom, {10, 104}, {480, 72}), palette::sky.lighter(0.78f));
    // SpeechBubble eases the opacity from its current value, so without this the empty bubble
    // would be visible at first and then fade out.
    bubble.object().get<UiRect>()->opacity = 0;
    Image& speaker = addPanel(bubble.object(), "Speaker", at(anchor::left, {-24, 0}, {72, 72}), palette::sky);
    speaker.cornerRadius = Image::fullyRound;
    addIcon(speaker.object(), "Icon", centred({48, 48}), "🐘");

    Text& speech = addLabel(bubble.object(), "taskText", stretched({20, 7}, {6, 0}), "", 20);
    // Text that arrives bit by bit then grows from a fixed left edge, where centred text would
    // shift with every letter.
    speech.alignment = anchor::left;
    speech.wraps = true;
    bubble.object().add<SpeechBubble>(speech);
    return speech;
}

Object& addTaskDoneBanner(Object& readouts) {
    Object& banner =
        addPanel(readouts, "SuccessPanal1", at(anchor::bottom, {0, 200}, {380, 80}), palette::grass).object();
    // Hidden until the hub activates it.
    banner.setActive(false).add<PopIn>();
    addTitle(banner, "Caption", stretched({64, 10}), "Task done!", 42);
    // The sign mirrors the pair: stars at -160 and 160, swaying in opposite directions.
    for (const float side : {-1.0f, 1.0f}) {
        Object& star = addIcon(banner, "Star", centred({56, 56}, {side * 160, 6}), "⭐").object();
        star.add<Sway>(Sway::Reach{.turn = side * 16, .swell = 0.12f, .period = 0.8f});
    }
    return banner;
}

}  // namespace

void addReadouts(Hud& hud) {
    Object& readouts = *hud.readouts;
    // Also where the coin shower flies to, so addHubPanels relies on this being set.
    hud.hub->_Coin = addCoinPill(readouts, "_Coin", anchor::topLeft, {116, -44});
    hud.gemCount = addGemPill(readouts);
    addMap(readouts);
    hud.hub->currentTaskUIText = addTaskBanner(readouts);
    hud.speech = addSpeechBubble(readouts);
    hud.hub->SuccessPanal1 = addTaskDoneBanner(readouts);
    // Spans the two buttons above it: -98 lies midway between their offsets of -54 and -142, and
    // 88 + 76 = 164 is their joint width.
    hud.adCount = addRect(readouts, "AdCount", at(anchor::topRight, {-98, -122}, {164, 34}));
    addButton(readouts, "PauseBtn", at(anchor::topRight, {-54, -54}, {76, 76}),
              {.icon = Symbol::Pause, .color = palette::orange, .key = Key::Escape})
        .onClick.add(hud.hub, &UI_Manager::PauseBtn);
}

}  // namespace tocalune
