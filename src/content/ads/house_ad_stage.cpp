/*
 * Plays the house ads: small views that stay on their canvas, and full-screen ads that end with a
 * click and report whether they were watched to the end. A full-screen ad is built in one go as a
 * template under the stage's object, either a still poster or a video of three posters. From then
 * on its own behaviours run it, and closeOnClick takes it down and calls back. All formats draw
 * their posters from one counter, so the attractions keep rotating from ad to ad.
 */
#include "content/ads/house_ad_stage.h"

#include "content/ads/posters.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/core/template.h"

namespace tocalune {
namespace {

// Real seconds
constexpr float closableAfter = 1;
constexpr float videoLength = 5;

constexpr int shotsInVideo = 3;
constexpr Vec2 progressSize{760, 26};
const Placement cornerButton = at(anchor::topRight, {-62, -58}, {76, 76});

/// Shows an object a second after the ad has come up.
class LateReveal : public Behaviour {
public:
    // Hides the target at once, so that there is no frame in which it can be clicked too early.
    explicit LateReveal(Object& target) : target_(target.setActive(false)) {}

private:
    void onStart() override { startRoutine(reveal()); }
    Routine reveal() {
        co_await realSeconds(closableAfter);
        target_->setActive(true);
    }

    Ref<Object> target_;
};

/// Runs the rewarded video: cuts from shot to shot, and at the end trades the way to skip it for the reward.
class Video : public Behaviour {
public:
    // buildVideo and addProgress fill these in after the component is added. They must all be set
    // before the first update, which uses them without a test.
    std::vector<Ref<Object>> shots;
    Ref<Object> whilePlaying;
    Ref<Object> afterwards;
    Ref<Image> progress;
    Ref<Object> runner;
    Ref<Text> countdown;

private:
    void onUpdate() override {
        // Real time, so the video runs on even if the game's own time is stopped.
        played_ += realDeltaTime();
        const float share = clamp01(played_ / videoLength);
        // Each shot gets a third of the five seconds, about 1.67 s. At 2.5 s the share is 0.5 and
        // the shot 1; at the end 1 * 3 would give 3, so it is held to the last index, 2.
        const int shot = std::min(static_cast<int>(share * shotsInVideo), shotsInVideo - 1);
        for (int i = 0; i < shotsInVideo; ++i) shots[i]->setActive(i == shot);
        progress->fillAmount = share;
        runner->setLocalPosition({share * progressSize.x, 0, 0});
        // Rounded up, so it reads 5 at 0.2 s and still 1 at 4.2 s. Past the end the label is
        // hidden along with its parent.
        countdown->text = fmt::format("Reward in {:.0f}", std::ceil(videoLength - played_));
        whilePlaying->setActive(share < 1);
        afterwards->setActive(share >= 1);
    }

    float played_ = 0;
};

// The callback is copied into the handler, because the reference belongs to a call that is long
// over when the click comes.
void closeOnClick(Button& button, Object& screen, const AdStage::Closed& closed, bool watchedToEnd) {
    button.onClick.add(screen, [&screen, closed, watchedToEnd] {
        // A screen already closed ignores further clicks, so the callback runs once at most.
        if (!screen.activeSelf()) return;
        // Hidden before it is destroyed, which is what makes the check above turn a second click
        // away.
        screen.setActive(false).destroy();
        closed(watchedToEnd);
    });
}

void addAdMark(Object& screen) {
    addBadge(screen, "AdMark", at(anchor::topLeft, {62, -46}, {72, 40}), "AD", palette::ink);
}

void addProgress(Object& parent, Video& video) {
    video.progress = addBar(parent, "Progress", at(anchor::bottom, {0, 52}, progressSize), palette::banana);
    // The bar's fill sits inside the track. The prize and the runner hang on the track, so that
    // they are placed along its full width, not along the filled part.
    Object& track = *video.progress->object().parent();
    addIcon(track, "Prize", at(anchor::right, {44, 8}, {64, 64}), "🎁");
    video.runner = addRect(track, "Runner", at(anchor::left, {}, {}));
    addIcon(*video.runner, "Monkey", centred({58, 58}, {0, 16}), "🐵")
        .object()
        .add<Sway>(Sway::Reach{.shift = {0, 6}, .turn = 10, .period = 0.45f});
    video.countdown = addTitle(parent, "Countdown", at(anchor::top, {0, -44}, {400, 46}), "", 34);
}

}  // namespace

// The view is returned to the caller, who is the one to hide or remove it; nothing here closes it.
Object& HouseAdStage::addView(const AdViewLayout& layout) {
    const auto build = [&](Object& view) {
        view.add<Canvas>().sortOrder = canvas_order::banners;
        addSmallAd(view, nextAttraction(), layout);
    };
    return instantiate(Template(layout.format == AdFormat::Banner ? "BannerAd" : "RectangleAd", build), object());
}

void HouseAdStage::play(AdFormat format, Closed closed) {
    // Captures by reference, so the template must be built within this call and not kept.
    const auto build = [&](Object& screen) {
        screen.add<Canvas>().sortOrder = canvas_order::fullScreenAds;
        // An invisible shape over the whole screen keeps touches that miss the ad's buttons from
        // reaching the game.
        addShape(screen, "TouchShield", stretched(), Color::clear(), 0).blocksTouches = true;
        if (format == AdFormat::Rewarded) {
            buildVideo(screen, closed);
        } else {
            buildStill(screen, closed);
        }
        addAdMark(screen);
    };
    instantiate(Template("FullScreenAd", build), object());
}

// The remainder wraps the count round the list: with six attractions the seventh poster is the
// first again. A video uses up three turns.
const Attraction& HouseAdStage::nextAttraction() {
    return attractions()[postersShown_++ % attractions().size()];
}

// A still ad has no way to skip it, so closing it counts as watched to the end.
void HouseAdStage::buildStill(Object& screen, const Closed& closed) {
    addPoster(screen, nextAttraction());
    Button& close = addButton(screen, "CloseAd", cornerButton, {.icon = Symbol::Close, .color = palette::ink});
    closeOnClick(close, screen, closed, true);
    // The timer sits on the screen because the button itself is inactive until it is revealed.
    screen.add<LateReveal>(close.object());
}

void HouseAdStage::buildVideo(Object& screen, const Closed& closed) {
    auto& video = screen.add<Video>();
    for (int i = 0; i < shotsInVideo; ++i)
        video.shots.emplace_back(addPoster(screen, nextAttraction()).setActive(i == 0));

    // Holds the bar, the countdown and the skip button, so that one switch removes them together
    // when the video ends.
    video.whilePlaying = addRect(screen, "WhilePlaying");
    addProgress(*video.whilePlaying, video);
    Button& skip = addButton(*video.whilePlaying, "SkipAd", at(anchor::topRight, {-150, -54}, {250, 64}),
                             {.label = "Skip, no reward", .color = palette::steel});
    closeOnClick(skip, screen, closed, false);
    screen.add<LateReveal>(skip.object());

    // Starts hidden. Video shows it once the full length has played, which is why its button can
    // report true without checking the time.
    video.afterwards = addRect(screen, "Afterwards").setActive(false);
    Button& claim = addButton(*video.afterwards, "CloseAd", at(anchor::bottom, {0, 66}, {380, 84}),
                              {.icon = "🎁", .label = "Take the reward"});
    closeOnClick(claim, screen, closed, true);
}

}  // namespace tocalune
