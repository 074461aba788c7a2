/*
 * Runs the first screen. onStart goes straight to the splash on iOS or when consent is stored;
 * otherwise it shows the consent panel and waits for Okbutton. Both ways meet in UserSplashScreen,
 * which fills the bar and then loads the next scene.
 */
#include "game/frontend/ads_consent_first_controller.h"

#include "engine/core/scene.h"
#include "engine/core/tween.h"
#include "engine/services/analytics.h"
#include "engine/services/device.h"
#include "engine/services/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune {
namespace {

constexpr const char* consentKey = "ConsentAd";
constexpr float splashTime = 5;  // seconds
constexpr int nextSceneIndex = 1;

}  // namespace

void AdsConsentFirstController::Okbutton() {
    // Any value but 0 makes later starts skip the panel.
    preferences().setInt(consentKey, 1);
    UserSplashScreen();
}

void AdsConsentFirstController::PrivacyOpen() {
    device().openLink(PrivacyLink);
}

void AdsConsentFirstController::MoreGamesOpen() {
    device().openLink(moreGamesLink);
}

void AdsConsentFirstController::onStart() {
    analytics().logEvent("Game_Start");
    // Resets whatever time scale was in force before this scene.
    setTimeScale(1);
    if (isIOS || preferences().getInt(consentKey) != 0) {
        UserSplashScreen();
    } else {
        LoadConsent();
    }
}

void AdsConsentFirstController::LoadConsent() {
    userSplash->setActive(false);
    consentadPanel->setActive(true);
}

void AdsConsentFirstController::UserSplashScreen() {
    userSplash->setActive(true);
    consentadPanel->setActive(false);
    // The label follows the bar's actual fill, rounded and padded to two digits: 0.07 shows "07%"
    // and 1 shows "100%".
    tweenFill(*fillBar, 1, splashTime).onUpdate([bar = fillBar, label = ProgressTxt] {
        label->text = fmt::format("{:02}%", std::lround(bar->fillAmount * 100));
    });
    // Uses the same duration as the tween, so the scene changes when the bar is due to be full.
    // Change both together.
    callAfter(splashTime, &AdsConsentFirstController::MainMenu);
}

void AdsConsentFirstController::MainMenu() {
    loadScene(nextSceneIndex);
}

}  // namespace tocalune
