#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace tocalune {

class Image;
class Text;

/// The game's first screen: asks for the player's consent once, then fills a bar and loads the next scene.
class AdsConsentFirstController : public Behaviour {
public:
    bool isIOS = false;  ///< never asks
    Ref<Object> userSplash;
    Ref<Object> consentadPanel;
    std::string PrivacyLink;
    std::string moreGamesLink;
    Ref<Image> fillBar;
    Ref<Text> ProgressTxt;

    void Okbutton();
    void PrivacyOpen();
    void MoreGamesOpen();

private:
    void onStart() override;
    void LoadConsent();
    void UserSplashScreen();
    void MainMenu();
};

}  // namespace tocalune
