/*
 * Builds the dialogs about what the player holds: a bag of item cards, and two panels that offer a
 * refill for a watched video. Both kinds are driven by data, a table of cards and a small Refill
 * record, and are attached to the HUD's panels. The finished dialogs are stored in the UI
 * manager's fields and the card buttons in the player's, which is how the rest of the game reaches
 * them. Clicks are wired here to close a panel, empty the hand or request a reward.
 */
#include "content/scenes/zoo/hand_panels.h"

#include "content/scenes/zoo/hud.h"
#include "content/templates/items.h"
#include "content/widgets/motion.h"
#include "content/widgets/widgets.h"
#include "engine/ui/button.h"
#include "game/player/player_controller.h"
#include "game/player/ui_manager.h"
#include "game/services/rewarded_loading_ads.h"

namespace tocalune {
namespace {

using Player = PlayerController;

struct Card {
    const char* name;
    // The player's field that receives the finished button.
    Ref<Button> Player::*button;
    // A function rather than a finished template, so the table stays constant and the item is made
    // only when its picture is.
    Template (*item)();
    const char* label;
    Vec3 view;  ///< the angles at which the item is pictured
    Color color;
};

constexpr Vec3 sideOn{-12, 78, 0};
constexpr Vec3 aslant{0, 0, -40};

constexpr Card cards[] = {
    {"gunButton", &Player::gunButton, items::pistol, "Popper", sideOn, palette::orange},
    {"gunButton2", &Player::gunButton2, items::rifle, "Ranger", sideOn, palette::blue},
    {"gunButton3", &Player::gunButton3, items::drumGun, "Rattler", sideOn, palette::teal},
    {"moneyGunButtonUI", &Player::moneyGunButtonUI, items::moneyGun, "Money gun", sideOn, palette::leaves},
    {"electricGunButtonUI", &Player::electricGunButtonUI, items::electricGun, "Zapper", sideOn, palette::teal},
    {"lighterButtonUI", &Player::lighterButtonUI, items::lighter, "Lighter", {0, 20, -10}, palette::grape},
    {"BaseBallBatButtonUI", &Player::BaseBallBatButtonUI, items::baseballBat, "Slugger", aslant, palette::coral},
    {"ChappoBatButtonUI", &Player::ChappoBatButtonUI, items::cricketBat, "Chappo", aslant, palette::blue},
};

const std::vector<Sprite>& cardPictures() {
    // Pictured once, on the first call, and kept. The pictures follow the order of the cards, so
    // one index serves for both.
    static const std::vector<Sprite> pictures = [] {
        std::vector<Sprite> made;
        for (const Card& card : cards) made.push_back(Sprite::portrait(card.item(), card.view));
        return made;
    }();
    return pictures;
}

Placement cardPlacement(int index) {
    constexpr int columns = 4;
    constexpr Vec2 first{-273, 112};
    constexpr Vec2 pitch{182, -178};
    // Integer division gives the row and the remainder the column: index 5 is column 1, row 1, at
    // (-91, -66). The pitch leaves 16 between cards each way. Two rows fill the space, and a ninth
    // card would land on the empty hand button.
    return centred({166, 162}, first + pitch * Vec2(index % columns, index / columns));
}

struct Refill {
    const char* panelName;
    const char* buttonName;
    const char* closeName;
    const char* heading;
    const char* emoji;
    Color color;
    // Passed along with the reward request, to tell which refill the video is for.
    int code;
};

Object& addRefillPanel(const Hud& hud, const Refill& refill) {
    const Dialog dialog = addDialog(*hud.panels, refill.panelName, {540, 400}, refill.heading, refill.color);
    addEmblem(dialog.card, refill.emoji, 84);
    addLabel(dialog.card, "Offer", centred({480, 44}, {0, -16}), "Watch a video for three more goes!");

    Button& watch = addButton(dialog.card, refill.buttonName, centred({300, 88}, {0, -112}),
                              {.icon = "🎬", .label = "Refill", .key = Key::Enter});
    addAdBadge(watch.object());
    // Only asks for the reward. This click does not hide the panel, which here is done by the
    // close button alone.
    watch.onClick.add(watch, requestReward, refill.code);
    addCloseButton(dialog.card, refill.closeName).onClick.add(dialog.root, &Object::setActive, false);
    return dialog.root;
}

}  // namespace

void addInventoryPanel(PlayerController& player, const Hud& hud) {
    const Dialog bag = addDialog(*hud.panels, "InventerPanal", {790, 510}, "Bag of tricks", palette::grape);
    hud.hub->InventerPanal = bag.root;
    // Captures the HUD by reference, which is fine because the lambda is used only during this
    // call. The button itself is given the hub and the method.
    const auto closesBag = [&hud](Button& button) { button.onClick.add(hud.hub, &UI_Manager::PressInventeryPanalOff); };
    closesBag(addCloseButton(bag.card, "PressInventeryPanalOff"));

    for (int index = 0; const Card& card : cards) {
        const ButtonLook look{
            .icon = cardPictures()[index], .label = card.label, .color = card.color, .cornerRadius = 26};
        // The index moves on here, after the picture has been looked up with it. Using it later in
        // the loop body would give the next card's number.
        player.*card.button = addButton(bag.card, card.name, cardPlacement(index++), look);
        iconOf(*(player.*card.button)).object().setLocalScale(1.45f);
        // The click listener added here only closes the bag; the button's other use comes through
        // the player's field.
        closesBag(*(player.*card.button));
    }

    // A bat from the bag comes without the throw button.
    Button& emptyHand = addButton(bag.card, "ThrowObjectInHand", centred({280, 68}, {-152, -200}),
                                  {.icon = "✋", .label = "Empty hand", .color = palette::steel});
    emptyHand.onClick.add(player, &PlayerController::ThrowObjectInHand);
    // Adds a second listener to the same button, so one click both calls ThrowObjectInHand and
    // closes the bag.
    closesBag(emptyHand);
}

void addRefillPanels(const Hud& hud) {
    // The two panels differ only in their records; the returned root is what the hub keeps.
    hud.hub->rewardPanel = addRefillPanel(
        hud, {"rewardPanel", "RefillPoo", "ClosePooRefill", "Out of poo!", "💩", palette::wood, RewardCode::ThrowPoo});
    hud.hub->peerewardPanel = addRefillPanel(hud, {"peerewardPanel", "RefillPee", "ClosePeeRefill", "Out of pee!", "💦",
                                                   palette::blue, RewardCode::ThrowPee});
}

}  // namespace tocalune
