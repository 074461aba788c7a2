/*
 * Chooses a picture for an amount of coins and builds the show in which a prize springs up over
 * its window. addPrizeShow adds the children from back to front, and one Animator on the panel
 * moves them. The clip refers to the children by name, so the names in celebration() and
 * addPrizeShow must agree. Icon and count start blank, and the caller gets references through
 * which to fill them.
 */
#include "content/scenes/frontend/rewards/prize.h"

#include "content/models/treasure.h"
#include "content/widgets/sunburst.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "game/frontend/rewards/reward_result.h"

namespace tocalune {
namespace {

constexpr int flyingCoins = 14;

std::string coinName(int index) {
    return "FlyingCoin" + std::to_string(index);
}

/// From nothing at `start`, past full size, to rest.
AnimationClip::Keys springUp(float start) {
    return {{start, Vec3(0)}, {start + 0.08f, Vec3(1.2f)}, {start + 0.13f, Vec3(1)}};
}

AnimationClip celebration() {
    AnimationClip clip = AnimationClip::once(Velkaro::resultDuration)
                             .scale("ResultIcon", springUp(0))
                             .swing("ResultIcon", {0, 0, 5}, 3)
                             .scale("Cheer", springUp(0.05f))
                             .scale("ResultCount", springUp(0.1f));
    for (int i = 0; i < flyingCoins; ++i) {
        // Spreads the coins evenly in a circle, about 25.7 degrees apart, with the first going
        // straight up.
        const Vec3 outward = euler(0, 0, 360.0f / flyingCoins * static_cast<float>(i)) * worldUp;
        // Flattens the circle to an ellipse. Even coins fly up to 420 sideways or 270 upwards, odd
        // ones up to 308 or 198, which makes two rings.
        const Vec3 far = outward * Vec3(1.4f, 0.9f, 0) * (i % 2 == 0 ? 300.0f : 220.0f);
        // Coins start to drop at 0.4 to 0.56 seconds in five groups, so they don't fall as one
        // sheet. The last ones land their final key at 0.86.
        const float fall = 0.4f + 0.04f * static_cast<float>(i % 5);
        clip.move(coinName(i),
                  {{0, {}}, {0.15f, far}, {fall, far * 1.1f}, {fall + 0.3f, far * 1.2f - worldUp * 1100.0f}})
            .swing(coinName(i), {0, 0, 40}, 4, static_cast<float>(i) / 5);
    }
    return clip;
}

}  // namespace

Sprite prizeSprite(int coins) {
    // The portraits are made once, all four on the first call, and shared by later calls.
    static const Sprite few = Sprite::portrait(treasure::fewCoins().build());
    static const Sprite stacks = Sprite::portrait(treasure::coinStacks().build());
    static const Sprite bag = Sprite::portrait(treasure::moneyBag().build());
    static const Sprite chest = Sprite::portrait(treasure::chest().build());
    // The bounds are exclusive: 100 gives a few coins, 150 the stacks, 300 the bag and 1000 the
    // chest.
    if (coins < 150) return few;
    if (coins < 300) return stacks;
    return coins < 1000 ? bag : chest;
}

PrizeShow addPrizeShow(Object& window, std::string name, std::string cheer) {
    Image& backdrop = addShape(window, std::move(name), stretched(), palette::grape, 0);
    backdrop.bottomColor = palette::blue.darker(0.25f);
    backdrop.blocksTouches = true;
    Object& panel = backdrop.object().setActive(false);

    addSunburst(panel);
    for (int i = 0; i < flyingCoins; ++i) addIcon(panel, coinName(i), centred({60, 60}), coinSprite());
    Image& icon = addIcon(panel, "ResultIcon", centred({280, 280}, {0, 10}), Sprite{});
    addTitle(panel, "Cheer", centred({760, 90}, {0, 220}), std::move(cheer), 64);
    Text& count = addTitle(panel, "ResultCount", centred({480, 110}, {0, -190}), "", 92, palette::banana);

    // The clip is the same for each show, so all of them share one graph.
    static const AnimationGraphPtr graph = graphOf(celebration(), "clip");
    panel.add<Animator>(graph);
    return {panel, icon, count};
}

}  // namespace tocalune
