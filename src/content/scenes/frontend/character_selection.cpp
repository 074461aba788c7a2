/*
 * Builds the screen where the player looks at the monkeys one after another and picks, buys or
 * tries one. The SelectionManager on the canvas is the hub: the builders create objects, store
 * them in its fields and point the buttons' clicks at its methods. The models stand on the
 * backdrop's stage, while thumbnails, mottoes, locks and buttons lie on the canvas, and one doll
 * index ties the two sides together. The manager has to exist before the panels, and the buttons
 * are tied to the dolls last because that step reads fields the earlier ones fill.
 */
#include "content/animations/monkey_clips.h"
#include "content/models/close_up.h"
#include "content/models/monkey_figure.h"
#include "content/scenes/frontend/backdrop.h"
#include "content/scenes/frontend/frontend.h"
#include "content/scenes/frontend/frontend_parts.h"
#include "content/scenes/kept_managers.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "game/frontend/menu_widgets.h"
#include "game/frontend/player_wallet.h"
#include "game/frontend/selection_helpers.h"
#include "game/frontend/selection_manager.h"
#include "game/services/ad_triggers.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

// What this screen adds to a doll. The trick is a function rather than a finished clip, which lets
// the table be constexpr; the clip is made when artOf calls it.
struct DollOffer {
    // In coins, and 0 for the doll that needs no buying.
    int price;
    const char* motto;
    AnimationClip (*trick)();
};

/// In the order of monkeyDolls.
constexpr DollOffer offers[] = {
    {0, "The cheekiest monkey in the zoo.", monkey_clips::wave},
    {1000, "Knows every short cut to the bananas.", monkey_clips::walk},
    {2500, "The terror of the flamingo pond.", monkey_clips::cheer},
    {5000, "Rules the zoo, or so he says.", monkey_clips::dance},
};
// A doll added without an offer stops the build here, where offers[index] would otherwise read
// past the end of the table.
static_assert(std::size(offers) == std::tuple_size_v<decltype(monkeyDolls)>);

// Used twice: as the preference set once the gift is taken, and as the name of the object that
// holds the gift. The thumbnails follow the same pattern with their ownedKey, so treat such names
// as data and not as mere labels.
constexpr const char* giftTakenKey = "WelcomeGift";
constexpr float stageX = -278;  // where the stage shows, from the screen's middle
constexpr Vec2 thumbnailSize{108, 120};

/// Turns the doll on its object, beginning a little to one side of its front each time it is shown.
class Turntable : public Behaviour {
private:
    // The yaw falls from 35 degrees, so the doll passes its front, at 0, in under two seconds.
    void onEnable() override { object().setLocalEuler({0, 35, 0}); }
    void onUpdate() override {
        // It lingers on the face and hurries past the back.
        const float backness = 0.5f - 0.5f * std::cos(toRadians(object().localEuler().y));
        // In degrees a second: 22 at the front, 76 side on and 130 at the back. The cosine gives
        // both sides the same pace and makes no jump where the angle wraps round.
        object().turn(euler(0, -lerp(22.0f, 130.0f, backness) * deltaTime(), 0));
    }
};

// The portrait goes on the doll's thumbnail, the graph drives its model on the stage.
struct DollArt {
    Sprite portrait;
    AnimationGraphPtr graph;
};

// The first call makes the art of all the dolls, and it stays for later visits to the screen. The
// vector does not change after that, so the references given out remain valid. An index out of
// range throws.
const DollArt& artOf(int index) {
    static const std::vector<DollArt> art = [] {
        std::vector<DollArt> made;
        for (std::size_t i = 0; i < monkeyDolls.size(); ++i) {
            // The still portrait uses the idle pose for each doll; the trick from the offer goes
            // into the moving graph alone.
            made.push_back({Sprite::portrait(posedMonkey(monkeyDolls[i], monkey_clips::idle()).build(), {5, 165, 0}),
                            monkey_clips::livelyGraph(offers[i].trick())});
        }
        return made;
    }();
    return art.at(index);
}

// The outer object takes the scale and the turning, while the animator is added to the figure. The
// outer one is returned for DollModels, and tieButtonsToDolls later adds its components to that
// same object.
Object& addDollModel(Object& stage, int index) {
    Object& doll = stage.addChild("DollModel").setLocalScale(1.15f);
    doll.add<Turntable>();
    refineForCloseUp(addMonkeyFigure(doll, monkeyDolls.at(index))).add<Animator>(artOf(index).graph);
    return doll;
}

Placement thumbnailPlace(int index) {
    return at(anchor::top, {(static_cast<float>(index) - 1.5f) * (thumbnailSize.x + 14), -122}, thumbnailSize);
}

/// The ring around a doll's thumbnail, with its name and motto.
Object& addHighlight(Object& card, int index) {
    // The ring moves with the index, but name and motto have the same place for each doll, so two
    // highlights shown together would print over each other.
    Object& highlight = addRect(card, "Hover");
    Placement ring = thumbnailPlace(index);
    // The ring becomes 122 by 140. With the shift of 3 below, it reaches 7 past the thumbnail at
    // the sides and top, and 13 at the bottom.
    ring.size += Vec2(14, 20);
    ring.offset.y -= 3;
    addShape(highlight, "Ring", ring, palette::coral, 28);
    addLabel(highlight, "Name", at(anchor::top, {0, -238}, {460, 60}), monkeyDolls.at(index).name, 50, palette::coral);
    addLabel(highlight, "Motto", at(anchor::top, {0, -286}, {480, 36}), offers[index].motto, 25);
    return highlight;
}

/// Gives its lock.
Object& addThumbnail(Object& card, SelectionManager& selection, int index) {
    Button& thumbnail = addButton(card, SelectionManager::ownedKey(index), thumbnailPlace(index),
                                  {.color = palette::sky, .cornerRadius = 22});
    thumbnail.onClick.add(selection, &SelectionManager::ClickModel, index);
    Object& face = faceOf(thumbnail).object();
    addIcon(face, "Portrait", stretched({-2, 0}), artOf(index).portrait);

    Object& lock = addIcon(face, "Lock", at(anchor::bottomRight, {-20, 22}, {44, 44}), "🔒").object();
    thumbnail.object().add<checkUnlock>().locked = lock;
    // The first doll is free, so its lock begins hidden and the others begin shown.
    return lock.setActive(index > 0);
}

// "Let's go!" spans -165 to 165, across both "Buy" (-236 to -8) and "Try" (8 to 236) at the same
// height. It is an alternative to that pair, so they must not be shown together.
void addPurchaseRow(Object& card, SelectionManager& selection) {
    Object& tag = addShape(card, "PriceTag", at(anchor::bottom, {0, 160}, {200, 52}), palette::path).object();
    addIcon(tag, "Coin", at(anchor::left, {28, 0}, {42, 42}), coinSprite());
    selection.CashRequired = addLabel(tag, "CashRequired", stretched({36, 4}, {18, 0}), "", 32);

    Button& select = addButton(card, "Selectbtn", at(anchor::bottom, {0, 72}, {330, 88}),
                               {.icon = Symbol::Play, .label = "Let's go!", .key = Key::Enter});
    select.onClick.add(selection, &SelectionManager::DollSelect);
    selection.Selectbtn = select.object();

    Button& buy = addButton(card, "PlayerBuy", at(anchor::bottom, {-122, 72}, {228, 84}),
                            {.icon = coinSprite(), .label = "Buy", .color = palette::orange});
    buy.onClick.add(selection, &SelectionManager::BuyDoll);
    selection.PlayerBuy = buy.object();

    Button& watch = addButton(card, "WatchVideo", at(anchor::bottom, {122, 72}, {228, 84}),
                              {.icon = "🎬", .label = "Try", .color = palette::blue});
    // Goes to requestReward instead of a method of the manager; the code tells this reward from
    // the menu's FreeCoins and ClaimDouble.
    watch.onClick.add(selection, requestReward, RewardCode::PlayerUnlock);
    addAdBadge(watch.object());
    selection.WatchVideo = watch.object();
}

// Both arrows are placed from stageX, at -548 and -8, so they stay on either side of the doll if
// the stage is moved.
void addArrows(Object& screen, SelectionManager& selection) {
    addButton(screen, "PreviousDoll", centred({84, 84}, {stageX - 270, -20}),
              {.icon = Symbol::Left, .color = palette::blue, .key = Key::A})
        .onClick.add(selection, &SelectionManager::PreviousDoll);
    addButton(screen, "NextDoll", centred({84, 84}, {stageX + 270, -20}),
              {.icon = Symbol::Right, .color = palette::blue, .key = Key::D})
        .onClick.add(selection, &SelectionManager::NextDoll);
}

Object& addLowCashNotice(Object& screen) {
    Object& notice = addPanel(screen, "LowCashText", centred({400, 68}, {stageX + 20, -230}), palette::coral).object();
    notice.add<PopIn>();
    addLabel(notice, "Words", stretched({16, 6}), "Not enough coins!", 34, Color::white());
    return notice.setActive(false);
}

/// Can be opened once.
void addWelcomeGift(Object& screen, SelectionManager& selection) {
    Object& spot = addRect(screen, giftTakenKey, at(anchor::bottomLeft, {84, 88}, {112, 112}));
    spot.add<Sway>(Sway::Reach{.turn = 5, .swell = 0.04f, .period = 1.1f});
    Button& gift = addButton(spot, "GetEnoughMoneyRewarded", centred({112, 112}),
                             {.icon = "🎁", .label = "Gift", .color = palette::pink, .cornerRadius = 28});
    addAdBadge(gift.object());
    // The check and the sway sit on the holder, which stays active when the button inside it is
    // hidden.
    spot.add<checkUnlock>().locked = gift.object();

    gift.onClick.add(selection, &SelectionManager::GetEnoughMoneyRewarded);
    // A second listener on the same click: it stores that the gift is taken and hides the button
    // at once, so it cannot be pressed again. The lambda lives in the button's own onClick, so the
    // button it refers to outlives it.
    gift.onClick.add(gift, [&gift] {
        preferences().setInt(giftTakenKey, 1);
        gift.object().setActive(false);
    });
}

Object& addGiftPanel(Object& canvas) {
    const Dialog dialog = addDialog(canvas, "Coins", {480, 400}, "Welcome gift", palette::pink);
    dialog.root.add<Show_Admob_InterstitialAd>();
    addEmblem(dialog.card, "💰", 76);
    // Fixed text, to be kept in step with what GetEnoughMoneyRewarded pays.
    addTitle(dialog.card, "Amount", centred({400, 70}, {0, -40}), "+2000", 60, palette::banana);

    Button& close = addButton(dialog.card, "CloseCoins", at(anchor::bottom, {0, 66}, {240, 76}),
                              {.label = "Hooray!", .key = Key::Enter});
    close.onClick.add(dialog.root, &Object::setActive, false);
    close.onClick.add(dialog.root, playButtonClick);
    dialog.root.add<Ondiablebutton>().SelectButton = close.object();  // the character panel makes way for the gift
    return dialog.root;
}

Object& addCharacterPanel(Object& canvas, SelectionManager& selection) {
    Object& screen = addRect(canvas, "PlayerModal");
    addBackButton(screen, "BackBtn").onClick.add(selection, &SelectionManager::BackBtn);
    selection.cash = addCoinPill(screen, "coinsText", anchor::topRight, {-122, -46});
    addArrows(screen, selection);
    addWelcomeGift(screen, selection);
    selection.LowCashText = addLowCashNotice(screen);

    Object& card = addPanel(screen, "Card", centred({540, 510}, {340, -22})).object();
    addHeading(card, "Pick your monkey");
    // The count comes from the manager but indexes monkeyDolls and offers, so it must not exceed
    // their length. Hover and Lock grow together, which makes entry i of each belong to doll i.
    for (int index = 0; index < selection.totalDolls; ++index) {
        selection.Hover.emplace_back(addHighlight(card, index));
        selection.Lock.emplace_back(addThumbnail(card, selection, index));
    }
    addPurchaseRow(card, selection);
    return screen;
}

/// A doll takes its buttons with it when it goes, so that none is bought or picked while the showcase has another on
/// the stage.
void tieButtonsToDolls(const SelectionManager& selection) {
    // An OnEnable holds a single button, so each doll gets three of them. The buttons are read
    // from the manager here, so addPurchaseRow must have run before.
    for (const Ref<Object>& doll : selection.DollModels) {
        for (const Ref<Object>& button : {selection.Selectbtn, selection.PlayerBuy, selection.WatchVideo}) {
            doll->add<OnEnable>().SelectButton = button;
        }
    }
}

}  // namespace

void buildCharacterSelection(Scene& scene) {
    addKeptManagers(scene);
    Object& stage = addBackdrop(scene);
    Object& canvas = addCanvas(scene, "SelectionCanvas");
    canvas.add<BannerAdz>();
    addInterstitial(canvas, &ShowInterstitialAdsScipt::IsMainMenuFiveAds);

    auto& selection = canvas.add<SelectionManager>();
    // Models and prices are filled in step, in the same order as Hover and Lock.
    for (int index = 0; index < selection.totalDolls; ++index) {
        selection.DollModels.emplace_back(addDollModel(stage, index));
        selection.prices.push_back(offers[index].price);
    }
    selection.PlayerModal = addCharacterPanel(canvas, selection);
    selection.Coins = addGiftPanel(canvas);
    selection.loadinggame = addCountdownScreen(canvas, "loadinggame", selection);
    selection.wallet = canvas.add<PlayerWallet>();
    // The wallet and the manager share one coin label, the pill made by addCharacterPanel, so that
    // panel has to be built first.
    selection.wallet->coinsText = selection.cash;
    tieButtonsToDolls(selection);
}

}  // namespace tocalune
