/*
 * Shows one doll at a time and sets the lock, price and buttons to match it. A change of doll goes
 * through ClickModel, which stores dollno and ends in DollCheck. A doll is usable if it is doll 0,
 * if its preference holds 1, or if tempUnlocks lends it for this visit. Enabling the screen clears
 * the loans and then plays a showcase, which returns control at doll 0.
 */
#include "game/frontend/selection_manager.h"

#include "engine/core/ease.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/frontend/player_wallet.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr float popTime = 0.3f;       // seconds
constexpr float showcaseTime = 0.2f;  // seconds that a doll stays after its pop
constexpr float lowCashTime = 3;      // seconds
constexpr int rewardCoins = 2000;

bool owned(int index) {
    return preferences().getInt(SelectionManager::ownedKey(index)) == 1;
}

// Empty entries are skipped, and an index outside the list hides all the others.
void showOnly(const std::vector<Ref<Object>>& objects, int index) {
    for (int i = 0; i < std::ssize(objects); ++i) {
        if (objects[i]) objects[i]->setActive(i == index);
    }
}

}  // namespace

std::string SelectionManager::ownedKey(int index) {
    return fmt::format("Doll{}", index);
}

void SelectionManager::NextDoll() {
    ClickModel((dollno + 1) % totalDolls);
    playButtonClick();
}

void SelectionManager::PreviousDoll() {
    // Adding totalDolls first keeps the remainder from going negative: from doll 0 of 4 this gives
    // (4 + 0 - 1) % 4 = 3.
    ClickModel((totalDolls + dollno - 1) % totalDolls);
    playButtonClick();
}

void SelectionManager::ClickModel(int select) {
    dollno = select;
    UpdateDollView();
}

void SelectionManager::BuyDoll() {
    if (!wallet) return;
    if (wallet->Spend(prices.at(dollno))) {
        // The wallet's save is written at the end of the frame, so the doll is stored with the coins that paid for it.
        preferences().setInt(ownedKey(dollno), 1);
        DollCheck();
        if (cash) cash->text = priceText(wallet->coins);
    } else {
        LowCashText->setActive(true);
        callAfter(lowCashTime, &SelectionManager::LowCash);
    }
    playButtonClick();
}

void SelectionManager::LowCash() {
    LowCashText->setActive(false);
}

void SelectionManager::WatchUnlock() {
    // The loan is not written to the preferences, so the next onEnable takes it back.
    if (!owned(dollno)) tempUnlocks.at(dollno) = true;
    DollCheck();
}

void SelectionManager::DollSelect() {
    loadinggame->setActive(true);
    PlayerModal->setActive(false);
    preferences().setInt(pickedKey, dollno);
    playButtonClick();
    startRoutine(CountDown());
}

void SelectionManager::BackBtn() {
    loadScene("MainMenu");
    playButtonClick();
}

void SelectionManager::GetEnoughMoneyRewarded() {
    setTimeScale(1);
    Coins->setActive(true);
    if (wallet) wallet->Add(rewardCoins);
}

void SelectionManager::onEnable() {
    if (!wallet) logError(" PlayerWallet not found in scene!");
    // Must come before ClickModel, because DollCheck reads tempUnlocks.at(1) for an unbought doll,
    // and that throws while the list is empty.
    tempUnlocks.assign(totalDolls, false);
    ClickModel(1);
    CheckDollUnlock();
    startRoutine(ShowcaseDolls());
}

void SelectionManager::UpdateDollView() {
    showOnly(DollModels, dollno);
    showOnly(Hover, dollno);
    DollCheck();
}

void SelectionManager::DollCheck() {
    const bool unlocked = dollno == 0 || IsDollUnlocked(dollno);
    Lock.at(dollno)->setActive(!unlocked);
    PlayerBuy->setActive(!unlocked);
    WatchVideo->setActive(!unlocked);
    Selectbtn->setActive(unlocked);
    CashRequired->text = priceText(unlocked ? 0 : prices.at(dollno));
}

bool SelectionManager::IsDollUnlocked(int index) const {
    return owned(index) || tempUnlocks.at(index);
}

void SelectionManager::CheckDollUnlock() {
    for (int index = 1; index <= totalDolls; ++index) {
        if (!owned(index)) return;
    }
    DollCheck();
}

Routine SelectionManager::ShowcaseDolls() {
    Selectbtn->setActive(false);
    PlayerBuy->setActive(false);
    WatchVideo->setActive(false);

    for (int index = 0; index < totalDolls; ++index) {
        showOnly(DollModels, index);
        if (const Ref<Object> doll = DollModels.at(index)) {
            // Read before the pop changes it, since it is both the size to grow toward and the one
            // to restore.
            const Vec3 fullScale = doll->localScale();
            for (float elapsed = 0; elapsed < popTime;) {
                elapsed += deltaTime();
                doll->setLocalScale(fullScale * eased(Ease::OutCubic, elapsed / popTime));
                co_await nextFrame();
            }
            // The last frame can carry elapsed past popTime, say to 0.31 of 0.3 seconds, so the
            // exact size is set here.
            doll->setLocalScale(fullScale);
        }
        showOnly(Hover, index);
        co_await seconds(showcaseTime);
    }
    // Also ends the hiding of the three buttons, as DollCheck sets each of them again.
    ClickModel(0);
}

}  // namespace tocalune
