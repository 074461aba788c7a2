/*
 * Builds the manager objects for sound, analytics, connectivity and ads, each group only if a
 * search finds none yet. A private function for each group creates one object in the given scene,
 * puts the components on it and wires their references to one another. addKeptManagers runs
 * addFirstManagers before it looks at the ads, so it can follow an earlier call of either function
 * and fill in just what is still absent.
 */
#include "content/scenes/kept_managers.h"

#include "content/ads/ad_notices.h"
#include "content/ads/house_ad_stage.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/search.h"
#include "game/services/ads_manager.h"
#include "game/services/analytics_manager.h"
#include "game/services/connectivity.h"
#include "game/services/remote_configuration_setting.h"
#include "game/services/rewarded_loading_ads.h"
#include "game/services/rewarded_video_adz.h"
#include "game/shared/sound_manager.h"

namespace tocalune {
namespace {

constexpr float musicVolume = 0.3f;

void addSoundManager(Scene& scene) {
    Object& object = scene.add("SoundManager");
    auto& manager = object.add<SoundManager>();
    // The object carries two AudioSource components. This first one alone is marked as music and
    // lowered to musicVolume; the one stored in sound keeps its defaults.
    manager.bgMusic = object.add<AudioSource>();
    manager.bgMusic->isMusic = true;
    manager.bgMusic->volume = musicVolume;
    manager.sound = object.add<AudioSource>();
    manager.soundEffectSource = object.addChild("Effects");

    manager.ButtonSound = sounds::buttonClick();
    manager.PickItemsSound = sounds::pickUp();
    manager.DropItemsSound = sounds::drop();
    manager.GunShootSound = sounds::gunShot();
    manager.FailSound = sounds::fail();
    manager.EatingSound = sounds::eating();
    // confittiSound and ConfittiSound, set three lines below, are separate fields that differ only
    // in the case of one letter, and both need the clip.
    manager.confittiSound = sounds::confetti();
    manager.ElephantSound = sounds::elephantCall();
    manager.PooSound = sounds::poo();
    manager.ConfittiSound = sounds::confetti();
    manager.DoorOpenSound = sounds::doorOpen();
    manager.SuccessSound = sounds::success();
    manager.mainMenuMusic = sounds::menuMusic();
    manager.CutSceneMusic = sounds::cutSceneMusic();
    manager.gameplayMusic = sounds::playMusic();
}

void addAnalytics(Scene& scene) {
    Object& object = scene.add("Analytics");
    object.add<FirebaseManager>();
    object.add<firebaseInitialization>();
}

void addWatchdogs(Scene& scene) {
    Object& object = scene.add("Watchdogs");
    auto& manager = object.add<InternetManager>();
    // The panel is built around the manager, so the manager has to be added first.
    manager.noInternetPanel = addOfflinePanel(manager);
    object.add<NetCheck>().noInternetPanelPrefab = offlineReminder();
}

void addAds(Scene& scene) {
    Object& object = scene.add("Ads");
    auto& manager = object.add<Ads_Manager>();
    manager.NoAdLoaded = addNoVideoNotice(object);
    // The two position fields have different enum types, so a move of the banner has to be made in
    // both.
    manager._BannerPosition = AdPosition::Bottom;
    manager._AdmobBannerPos = BannerPos::Bottom;

    // The house networks take any key and any identifiers.
    manager.MaxSdkKey = std::string(86, '0');
    manager.ADMOB_ID = {.ADMOB_APP_ID = "house",
                        .ADMOB_BANNER_AD_ID = "house/banner",
                        .ADMOB_INTERTITIAL_AD_ID = "house/interstitial",
                        .ADMOB_AppOpen_AD_ID = "house/open-1",
                        .ADMOB_AppOpen_AD_ID2 = "house/open-2",
                        .ADMOB_AppOpen_AD_ID3 = "house/open-3"};

    // The manager and the setting point at each other, so both must exist before the second link
    // is made.
    manager.remoteSetting = object.add<RemoteConfigurationSetting>();
    manager.remoteSetting->adsManager = manager;
    object.add<RewardedVideoAdz>();
    object.add<RewardedLoadingAds>();
    object.add<HouseAdStage>();
}

}  // namespace

void addFirstManagers(Scene& scene) {
    // One component stands for its whole group in these tests: finding FirebaseManager also skips
    // firebaseInitialization, and finding InternetManager also skips NetCheck.
    if (!findFirst<SoundManager>()) addSoundManager(scene);
    if (!findFirst<FirebaseManager>()) addAnalytics(scene);
    if (!findFirst<InternetManager>()) addWatchdogs(scene);
}

void addKeptManagers(Scene& scene) {
    addFirstManagers(scene);
    if (!findFirst<Ads_Manager>()) addAds(scene);
}

}  // namespace tocalune
