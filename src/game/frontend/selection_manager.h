#pragma once

#include <string>
#include <vector>

#include "game/frontend/loading_countdown.h"

namespace tocalune {

class PlayerWallet;

/// The character selection: browse the dolls, buy or borrow one, and take it into the zoo. Doll 0 is free.
class SelectionManager : public LoadingScreenOwner {
public:
    static inline Ref<SelectionManager> instance;
    static constexpr const char* pickedKey = "DollSelect";  ///< the preference with the doll picked last

    Ref<Object> PlayerBuy;
    std::vector<Ref<Object>> DollModels;  ///< entries may be empty
    Ref<Object> Selectbtn;
    Ref<Object> LowCashText;
    Ref<Object> WatchVideo;
    Ref<Text> cash;  ///< a second label for the balance, written after a purchase
    Ref<Text> CashRequired;
    Ref<Object> loadinggame;
    Ref<Object> Coins;
    Ref<Object> PlayerModal;
    std::vector<Ref<Object>> Lock;
    std::vector<Ref<Object>> Hover;
    std::vector<int> prices;
    int totalDolls = 4;
    int dollno = 1;                 ///< the doll on show
    std::vector<bool> tempUnlocks;  ///< for this visit only
    Ref<PlayerWallet> wallet;

    /// The preference that is 1 once the doll has been bought.
    static std::string ownedKey(int index);

    void NextDoll();
    void PreviousDoll();
    void ClickModel(int select);
    void BuyDoll();
    void LowCash();
    void WatchUnlock();
    void DollSelect();
    void BackBtn();
    void GetEnoughMoneyRewarded();

private:
    void onCreate() override { instance = this; }
    void onEnable() override;

    void UpdateDollView();
    void DollCheck();
    bool IsDollUnlocked(int index) const;
    void CheckDollUnlock();
    Routine ShowcaseDolls();
    Routine CountDown() { return LoadingCountdown(display(), assetsLoaded, "Tocalune"); }
};

}  // namespace tocalune
