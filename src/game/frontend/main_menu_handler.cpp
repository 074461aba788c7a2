/*
 * Moves the player through the menu by hiding one panel and showing the next. Choices such as
 * level and mode go into the preferences, and coin changes go through the shared coin functions
 * before the label is redrawn. Steps that use passGate depend on a remote switch: on, the chain
 * continues; off, a count-down leads straight into the game scene. The last step has a count-down
 * of its own, to the character selection.
 */
#include "game/frontend/main_menu_handler.h"

#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/ui/text.h"
#include "game/services/remote_configuration_setting.h"
#include "game/shared/coins.h"
#include "game/shared/player_prefs_constants.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr int startBonus = 100;
constexpr int freeCoins = 100;
constexpr int claimedCoins = 100;

// Both panels are dereferenced by the callers, so they must be set.
void swapPanels(Object& from, Object& to) {
    from.setActive(false);
    to.setActive(true);
    playButtonClick();
}

void openLink(const std::string& link) {
    device().openLink(link);
    playButtonClick();
}

}  // namespace

void MainMenuHandler::onCreate() {
    Instance = this;
    // Shows the stored balance already at creation; onStart then adds to it and redraws.
    RefreshCoin();
}

void MainMenuHandler::onStart() {
    setTimeScale(1);
    // Granted on every start of this component, not just the first time the game runs.
    UpdateCoin(startBonus);
}

void MainMenuHandler::UpdateCoin(int coins) {
    addCoins(coins);
    RefreshCoin();
}

void MainMenuHandler::rewadedad2XClaim() {
    doubleCoins();
    RefreshCoin();
}

void MainMenuHandler::freecoinEvent() {
    UpdateCoin(freeCoins);
}

void MainMenuHandler::ClaimButton() {
    UpdateCoin(claimedCoins);
    playButtonClick();
}

void MainMenuHandler::RefreshCoin() {
    // Reads the balance afresh instead of keeping a copy, so it must be called after each change
    // to the coins.
    _Coin->text = std::to_string(coinBalance());
}

void MainMenuHandler::PlayBtnFun() {
    swapPanels(*MainMenuPanal, *ModeSelectionPanal);
}

void MainMenuHandler::LevelSelect(int levelNo) {
    // Only the level is stored here; the panels then change just as they do for the play button.
    preferences().setInt(PlayerPrefsConstants::Level, levelNo);
    PlayBtnFun();
}

void MainMenuHandler::ModeSelection(int mode) {
    preferences().setInt("Modes", mode);
}

void MainMenuHandler::ModeSelect() {
    swapPanels(*ModeSelectionPanal, *WeatherSelectionPanal);
}

void MainMenuHandler::WeatherSelect() {
    // The switch is read at the moment of the click, so a changed value counts from the next click
    // on.
    passGate(remoteSwitch(&RemoteValues::SecondMenuAd), *WeatherSelectionPanal, *DayNightPanal);
}

void MainMenuHandler::DayNightSelect() {
    swapPanels(*DayNightPanal, *ElephantSelectionPanal);
}

void MainMenuHandler::ElephantSelect() {
    passGate(remoteSwitch(&RemoteValues::thirdMenuAd), *ElephantSelectionPanal, *EnvSelectionPanal);
}

void MainMenuHandler::EnvirmentSelect() {
    swapPanels(*EnvSelectionPanal, *CageSelectionPanal);
    // Both texts lie apart from the panel's own active state, so they are switched on explicitly
    // with it.
    CageSelectionPanalAdtext->setActive(true);
    CageSelectionPanalAd1text->setActive(true);
}

void MainMenuHandler::EnvBack() {
    EnvSelectionPanal->setActive(false);
    playButtonClick();
}

void MainMenuHandler::CagePanalSelect() {
    // Read once, so that passGate and the line after it act on the same value.
    const bool gateOn = remoteSwitch(&RemoteValues::FourthMenuAd);
    // Here the next panel is the loading panel itself. With the gate on it is swapped in and
    // CountDown starts below; with the gate off passGate shows it and starts CountGameplay. Either
    // way just one count-down begins.
    passGate(gateOn, *CageSelectionPanal, *LoadingPanal);
    if (gateOn) startRoutine(CountDown());
}

void MainMenuHandler::ExitState() {
    swapPanels(*MainMenuPanal, *ExitPanal);
}

void MainMenuHandler::ExitStateNo() {
    swapPanels(*ExitPanal, *MainMenuPanal);
}

void MainMenuHandler::ExitStateYes() {
    device().quit();
    playButtonClick();
}

void MainMenuHandler::SettingBtn() {
    swapPanels(*MainMenuPanal, *SettingPanal);
}

void MainMenuHandler::SettingCross() {
    swapPanels(*SettingPanal, *MainMenuPanal);
}

void MainMenuHandler::RateUs() {
    // Without a configuration object the link is empty, but the click still sounds.
    openLink(RemoteConfigurationSetting::instance ? RemoteConfigurationSetting::instance->israteus : "");
}

void MainMenuHandler::MoreGames() {
    openLink(moreGamesLink);
}

void MainMenuHandler::PrivacyPolicy() {
    openLink(privacyLink);
}

void MainMenuHandler::ButtonSound() {
    playButtonClick();
}

void MainMenuHandler::passGate(bool gateOn, Object& from, Object& to) {
    // When the gate is off, from stays active and the loading panel is shown as well.
    if (gateOn) return swapPanels(from, to);
    LoadingPanal->setActive(true);
    startRoutine(CountGameplay());
    playButtonClick();
}

Routine MainMenuHandler::CountDown() {
    return LoadingCountdown(display(), assetsLoaded, "Character Selection");
}

Routine MainMenuHandler::CountGameplay() {
    // Has its own text, bar and flag, so it never writes to the display that CountDown uses.
    return LoadingCountdown({loadingText1, fillBar1, countingDone1}, assetsLoaded, "Tocalune");
}

}  // namespace tocalune
