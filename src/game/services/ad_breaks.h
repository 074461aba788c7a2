#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "game/services/ad_triggers.h"

namespace tocalune {

class Text;

/// The zoo's ad break: counts the period down on screen, warns of its last seconds, and asks for an interstitial.
class InapLoop : public Behaviour {
public:
    static inline Ref<InapLoop> instance;

    Ref<Object> adbreak;      ///< the warning panel
    Ref<Text> breaktime;      ///< the count in that panel
    Ref<Text> time;           ///< the count that always shows
    float SetTimer = 0;       ///< the period, in seconds
    float MissionTimer = 0;   ///< seconds left
    bool OnceActive = false;  ///< the count has run out
    bool stop = false;        ///< for the instant of the break, which leaves the texts and the panel alone

    /// Takes the break now, and starts the next period.
    void AdCross();
    void Cross();

private:
    void onCreate() override;
    void onEnable() override;
    void onUpdate() override;
};

/// A simpler ad break: when its period has run out it shows a notice, and then asks for an interstitial.
class adCheck : public AdsManagerUser {
public:
    Ref<Object> panel;
    std::vector<Ref<Object>> checkPanel;  ///< a break that finds one of these showing is skipped
    bool work = false;                    ///< the timer counts only while this is on
    float timer = 0;                      ///< seconds left
    bool isAd = false;                    ///< the period has run out

    // Nothing reads this.
    float timeInterval = 0;

    /// Tries again a break that fell due while the device was offline.
    void AdCheck();
    void Reset();
    void OnTimeComplete();
    Routine forAd();
    void instertitialAd();

private:
    void onCreate() override;
    void onUpdate() override;
};

}  // namespace tocalune
