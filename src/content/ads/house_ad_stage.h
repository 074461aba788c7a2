#pragma once

#include <cstddef>

#include "engine/services/ad_stage.h"

namespace tocalune {

struct Attraction;

/// Shows the house ads as posters of the zoo's attractions, each in its turn. The button that ends a full-screen ad
/// properly is named "CloseAd".
class HouseAdStage : public AdStage {
public:
    Object& addView(const AdViewLayout& layout) override;
    void play(AdFormat format, Closed closed) override;

private:
    const Attraction& nextAttraction();
    void buildStill(Object& screen, const Closed& closed);
    void buildVideo(Object& screen, const Closed& closed);

    std::size_t postersShown_ = 0;
};

}  // namespace tocalune
