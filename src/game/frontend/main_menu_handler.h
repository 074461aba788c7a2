#pragma once

#include <string>

#include "game/frontend/loading_countdown.h"

namespace tocalune {

/// The main menu: its coins, its side panels, and the chain of choice panels that leads into the game.
class MainMenuHandler : public LoadingScreenOwner {
public:
    static inline Ref<MainMenuHandler> Instance;

    Ref<Object> MainMenuPanal;
    Ref<Object> ExitPanal;
    Ref<Object> ModeSelectionPanal;
    Ref<Object> WeatherSelectionPanal;
    Ref<Object> DayNightPanal;
    Ref<Object> ElephantSelectionPanal;
    Ref<Object> EnvSelectionPanal;
    Ref<Object> CageSelectionPanal;
    Ref<Object> CageSelectionPanalAdtext;
    Ref<Object> CageSelectionPanalAd1text;
    Ref<Object> SettingPanal;
    Ref<Object> LoadingPanal;
    Ref<Text> _Coin;
    std::string privacyLink;
    std::string moreGamesLink;

    // The display of the count-down that leads straight into the zoo.
    Ref<Image> fillBar1;
    Ref<Text> loadingText1;
    bool countingDone1 = false;

    // Coins

    void UpdateCoin(int coins);
    void rewadedad2XClaim();
    void freecoinEvent();
    void ClaimButton();
    void RefreshCoin();

    // The chain. A step whose remote switch is off goes straight into the zoo.

    void PlayBtnFun();
    void LevelSelect(int levelNo);
    void ModeSelection(int mode);
    void ModeSelect();
    void WeatherSelect();
    void DayNightSelect();
    void ElephantSelect();
    void EnvirmentSelect();
    void EnvBack();
    void CagePanalSelect();

    // The other buttons

    void ExitState();
    void ExitStateNo();
    void ExitStateYes();
    void SettingBtn();
    void SettingCross();
    void RateUs();
    void MoreGames();
    void PrivacyPolicy();
    void BacktoMainMneu() { ButtonSound(); }
    void CrossInternetPanal() { ButtonSound(); }
    void ButtonSound();

private:
    void onCreate() override;
    void onStart() override;

    /// Swaps the panels if the gate is on, or else starts for the zoo.
    void passGate(bool gateOn, Object& from, Object& to);
    Routine CountDown();
    Routine CountGameplay();
};

}  // namespace tocalune
