/*
 * Button handlers and game events come in here and switch panels, bodies, time scale and sound.
 * Time scale and the audio pause are global and shared by many of these methods, so a path that
 * leaves a paused or slowed state has to put both back, as Nextbtn does for restart and home.
 * Sequences with waits run as routines, and single late steps go through callAfter. The coin label
 * holds no count of its own: it shows a new balance only once RefreshCoin has run.
 */
#include "game/player/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/services/reward_code.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/shared/coins.h"
#include "game/shared/player_prefs_constants.h"
#include "game/shared/sound_manager.h"
#include "game/vehicles/unlock_zones.h"

namespace tocalune {
namespace {

// Seconds.
constexpr float npcDelay = 8;
constexpr float parkingDelay = 15;
constexpr float zoneClosingDelay = 1;
constexpr float coinRefreshDelay = 2;
constexpr float coinShowerTime = 5;

constexpr float failedTimeScale = 0.3f;

/// Hands an unlock to its rewarded flow, and closes the zone that offered it whatever the flow does.
template <class Zone>
void requestUnlock(int rewardCode) {
    // The zone is reached by its type alone, so a type used here needs a static Instance and a
    // Wait that takes seconds.
    if (requestReward(rewardCode)) Zone::Instance->Wait(zoneClosingDelay);
}

void setActive(bool active, std::initializer_list<Ref<Object>> objects) {
    for (const Ref<Object>& object : objects) object->setActive(active);
}

}  // namespace

void UI_Manager::onCreate() {
    setTimeScale(1);
    Instance = this;
}

void UI_Manager::onStart() {
    setTimeScale(1);
    RefreshCoin();
    callAfter(npcDelay, &UI_Manager::Npc);
}

void UI_Manager::onUpdate() {
    // Repeated on each update, so a cursor lock set elsewhere does not last while this object is
    // updating.
    input().cursor = {.locked = false, .visible = true};
}

void UI_Manager::Npc() {
    setActive(true, {Npcs, Npcs1});
}

void UI_Manager::PauseBtn() {
    setTimeScale(0);
    PausePanal->setActive(true);
    audio().paused = true;
    playButtonClick();
}

void UI_Manager::ResumeFunction() {
    setTimeScale(1);
    PausePanal->setActive(false);
    playButtonClick();
    audio().paused = false;
}

void UI_Manager::RestartFunction() {
    // Undoes the zero time scale and the audio pause of PauseBtn before the scene is loaded.
    Nextbtn();
    playButtonClick();
    loadScene("Gameplay");
}

void UI_Manager::NextFunction() {
    setTimeScale(1);
    // The stored level goes up before the load, so the next scene can already read the new number.
    addToPreference(PlayerPrefsConstants::Level, 1);
    playButtonClick();
    loadScene("Tocalune");
}

void UI_Manager::Nextbtn() {
    setTimeScale(1);
    audio().paused = false;
}

void UI_Manager::HomeFunction() {
    Nextbtn();
    loadScene("MainMenu");
    playButtonClick();
}

void UI_Manager::PressInventeryPanal() {
    InventerPanal->setActive(true);
}

void UI_Manager::PressInventeryPanalOff() {
    InventerPanal->setActive(false);
}

void UI_Manager::FailFun() {
    startRoutine(WaitFail());
}

Routine UI_Manager::WaitFail() {
    co_await seconds(2);
    // The slow motion outlasts this routine: time runs at 0.3 until a handler such as Nextbtn or
    // NextFunction sets it back to 1.
    setTimeScale(failedTimeScale);
    FailPanal->setActive(true);
    co_await seconds(1);
    audio().paused = false;
}

void UI_Manager::Success() {
    startRoutine(Wait1Success());
}

Routine UI_Manager::Wait1Success() {
    // Counted from the call, the play objects hide at 3 s and return at 8 s, and the panel opens
    // at 8.5 s and closes at 10.5 s. This closing does not raise onSuccessClosed;
    // OnSuccessPanelClosed does.
    co_await seconds(3);
    showPlay(false);
    playEffect(&SoundManager::confittiSound, 0.15f);
    playEffect(&SoundManager::ElephantSound, 0.3f);
    co_await seconds(5);
    showPlay(true);
    co_await seconds(0.5f);
    SuccessPanal->setActive(true);
    co_await seconds(2);
    SuccessPanal->setActive(false);
    audio().paused = true;
}

void UI_Manager::showPlay(bool shown) {
    setActive(shown, {PlayerCamera, Eelephant, canvas});
}

void UI_Manager::OnSuccessPanelClosed() {
    SuccessPanal->setActive(false);
    onSuccessClosed.raise();
}

void UI_Manager::ElsseeSuccess() {
    startRoutine(ElsseSuccess());
}

Routine UI_Manager::ElsseSuccess() {
    co_await seconds(1.3f);
    SuccessPanal1->setActive(true);
    co_await seconds(2);
    SuccessPanal1->setActive(false);
}

void UI_Manager::CarOpenBtn() {
    requestUnlock<CarTrigger>(RewardCode::CarUnlock);
}

void UI_Manager::DoorOpenBtn() {
    requestUnlock<DoorTrigger>(RewardCode::ShopDoor);
}

void UI_Manager::BikeOpenBtn() {
    requestUnlock<BikeforTrigger>(RewardCode::BikeUnlock);
}

void UI_Manager::ShopDoorOpenfun() {
    AnimShopDoorOpen->setBool("ShopDoorOpen", true);
    UnlockDoorButton->setActive(false);
    playEffect(&SoundManager::DoorOpenSound, 0.15f);
}

void UI_Manager::showMonkey(bool shown) {
    setActive(shown, {MainPlayer, MainMonkeyController});
}

void UI_Manager::MonkeytoCarPlayerChanged() {
    showMonkey(false);
    setActive(true, {Carplayer, CarcontrollerController});
    UnlockCarButton->setActive(false);
}

void UI_Manager::CarPlayertToMonkeyChanged() {
    showMonkey(true);
    setActive(false, {Carplayer, CarcontrollerController});
    // The player is back on foot at once, while CarOn activates the parked car 15 seconds later.
    // The bike follows the same pattern with the same delay.
    callAfter(parkingDelay, &UI_Manager::CarOn);
}

void UI_Manager::CarOn() {
    CarplayerObject->setActive(true);
}

void UI_Manager::MonkeytoBikePlayerChanged() {
    showMonkey(false);
    setActive(true, {BikeplayerContrller, BikeplayerContrllercf2});
    UnlockBikeButton->setActive(false);
}

void UI_Manager::BikePlayertToMonkeyChanged() {
    showMonkey(true);
    setActive(false, {BikeplayerContrller, BikeplayerContrllercf2});
    input().cursor = {.locked = false, .visible = true};
    callAfter(parkingDelay, &UI_Manager::BikeOn);
}

void UI_Manager::BikeOn() {
    BikeplayerObject->setActive(true);
}

void UI_Manager::rewadedad2XClaimGameplay() {
    // The balance doubles here, but the label keeps the old number until the refresh two seconds
    // into the shower, three seconds before the particles go.
    doubleCoins();
    CoinParticleOn();
}

void UI_Manager::CoinParticleOn() {
    coinParticle->setActive(true);
    callAfter(coinRefreshDelay, &UI_Manager::RefreshCoin);
    callAfter(coinShowerTime, &UI_Manager::CoinParticleOff);
}

void UI_Manager::CoinParticleOff() {
    coinParticle->setActive(false);
}

void UI_Manager::UpdateCoin(int coins) {
    addCoins(coins);
    // Has to follow addCoins, since the label is read back from the balance and not worked out
    // from the argument.
    RefreshCoin();
}

void UI_Manager::RefreshCoin() {
    _Coin->text = std::to_string(coinBalance());
}

}  // namespace tocalune
