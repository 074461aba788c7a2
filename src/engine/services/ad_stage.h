#pragma once

#include <functional>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/color.h"
#include "engine/services/ads.h"

namespace tocalune {

/// How a banner or the medium rectangle stands on the screen.
struct AdViewLayout {
    AdFormat format = AdFormat::Banner;
    AdPosition position = AdPosition::Top;
    float width = 300;  ///< canvas units
    bool spansScreen = false;
    std::optional<Color> background;
};

/// Where the house networks show their ads. They say what shows and when; the content says how it looks.
class AdStage : public Behaviour {
public:
    using Closed = std::function<void(bool watchedToEnd)>;

    static inline Ref<AdStage> instance;

    /// The view shows until its object is destroyed.
    virtual Object& addView(const AdViewLayout& layout) = 0;
    /// Covers the screen until the player closes the ad.
    virtual void play(AdFormat format, Closed closed) = 0;

private:
    void onCreate() override { instance = this; }
};

}  // namespace tocalune
