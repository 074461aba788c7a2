/*
 * Hangs the ad components on the play screen's readouts and on the hub's panels. The countdown
 * works through InapLoop, which receives the labels and the warning built here, while the panel
 * ads are components added to objects that the HUD must already hold.
 */
#include "content/scenes/zoo/ad_break.h"

#include "content/ads/ad_notices.h"
#include "content/scenes/zoo/hud.h"
#include "content/widgets/widgets.h"
#include "game/player/props/markers.h"
#include "game/player/ui_manager.h"
#include "game/services/ad_breaks.h"
#include "game/services/ad_triggers.h"

namespace tocalune {
namespace {

void addCountdown(const Hud& hud) {
    auto& loop = hud.adCount->add<InapLoop>();  // waits while the celebration hides the screen
    addShape(*hud.adCount, "Pill", stretched(), palette::ink.withAlpha(0.45f));
    loop.time = addLabel(*hud.adCount, "time", stretched({10, 2}), "", 20, Color::white());
    // The warning is a child of the readouts and not of the count that carries InapLoop.
    loop.adbreak = addAdBreakWarning(*hud.readouts, "adbreak");
    loop.adbreak->add<SwapAdBreak>();
    loop.breaktime =
        addTitle(*loop.adbreak, "breaktime", at(anchor::right, {-36, 0}, {48, 56}), "", 42, palette::banana);
}

void addPanelAds(const Hud& hud) {
    const UI_Manager& hub = *hud.hub;
    // The same component serves three occasions, and the one flag set on each copy tells them
    // apart.
    hub.PausePanal->add<ShowInterstitialAdsScipt>().IsPauesAds = true;
    hub.PausePanal->add<ShowMediumBannerAds>();
    hub.PausePanal->add<BannerAdz>();
    hub.FailPanal->add<ShowInterstitialAdsScipt>().IsLevelFailAds = true;
    hub.FailPanal->add<ShowMediumRectangle>();
    hud.successOffer->add<ShowInterstitialAdsScipt>().IsLevelCompleteAds = true;
    hub.LoadingScreenPanal->add<Show_Admob_InterstitialAd>();
}

}  // namespace

void addAdBreak(const Hud& hud) {
    addCountdown(hud);
    addPanelAds(hud);
    hud.hub->object().add<ShowBannerAds>();
}

}  // namespace tocalune
