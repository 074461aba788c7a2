#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"

namespace tocalune {

class Animator;
class Image;
class Text;

/// The hub of the zoo: its panels, pause, failure and success, the swaps into the vehicles, and the coin label.
class UI_Manager : public Behaviour {
public:
    static inline Ref<UI_Manager> Instance;

    Ref<Object> PausePanal;
    Ref<Object> FailPanal;
    Ref<Object> SuccessPanal;
    Ref<Object> SuccessPanal1;  ///< the banner for one completed task
    Ref<Object> InventerPanal;
    Ref<Object> rewardPanel;  ///< offers a poo refill
    Ref<Object> peerewardPanel;
    Ref<Object> LoadingScreenPanal;
    Ref<Text> currentTaskUIText;
    float loadingDelay = 3;  ///< real seconds from the last task to the loading panel
    Ref<Image> pooLockImage;
    Ref<Image> peeLockImage;

    // Hidden during the celebration.
    Ref<Object> PlayerCamera;
    Ref<Object> Eelephant;
    Ref<Object> canvas;

    Ref<Object> coinParticle;
    Ref<Text> _Coin;
    Ref<Object> Npcs;  ///< shown a while after the start, with Npcs1
    Ref<Object> Npcs1;
    Ref<Object> BabyMonkeyInCage;

    // Each body that the player can have, and its controls.
    Ref<Object> MainPlayer;
    Ref<Object> MainMonkeyController;
    Ref<Object> Carplayer;
    Ref<Object> CarcontrollerController;
    Ref<Object> BikeplayerContrller;
    Ref<Object> BikeplayerContrllercf2;

    Ref<Object> CarplayerObject;   ///< the parked car
    Ref<Object> BikeplayerObject;  ///< the parked bike
    Ref<Object> UnlockDoorButton;
    Ref<Object> UnlockCarButton;
    Ref<Object> UnlockBikeButton;
    Ref<Animator> AnimShopDoorOpen;
    Event<> onSuccessClosed;

    // Nothing reads these.
    int currentIndex = 0;
    bool isPlaying = false;
    Ref<Object> ShopDoorOpen;

    void PauseBtn();
    void ResumeFunction();
    void RestartFunction();
    /// Goes on to the next level.
    void NextFunction();
    /// Goes on playing this one.
    void Nextbtn();
    void HomeFunction();
    void PressInventeryPanal();
    void PressInventeryPanalOff();

    void FailFun();
    void Success();
    /// Shows the banner for one completed task.
    void ElsseeSuccess();
    void OnSuccessPanelClosed();
    void Npc();

    void CarOpenBtn();
    void DoorOpenBtn();
    void BikeOpenBtn();
    void ShopDoorOpenfun();
    void MonkeytoCarPlayerChanged();
    void CarPlayertToMonkeyChanged();
    void CarOn();
    void MonkeytoBikePlayerChanged();
    void BikePlayertToMonkeyChanged();
    void BikeOn();

    void rewadedad2XClaimGameplay();
    void CoinParticleOn();
    void CoinParticleOff();
    void UpdateCoin(int coins);
    void RefreshCoin();

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    Routine WaitFail();
    Routine Wait1Success();
    Routine ElsseSuccess();
    void showPlay(bool shown);
    void showMonkey(bool shown);
};

}  // namespace tocalune
