#pragma once

#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/current.h"
#include "engine/core/roster.h"
#include "engine/ui/ui_pose.h"

namespace tocalune {

/// A circle about the centre of an interface object. When two meet, the behaviours of both objects get
/// onFlatTriggerEnter, also where they passed each other between two frames. A turn of up to 360 degrees a frame is
/// followed the way it went, so give a wheel its running angle, not one wrapped into 0..360.
class FlatTrigger : public Component {
public:
    float radius = 10;  ///< canvas units

private:
    friend class FlatTriggers;

    void onEnable() override;
    void onDisable() override;

    void samplePoses();
    /// How many points of the way since the last frame must be tested to miss nothing.
    int stepsNeeded() const;
    Vec2 centreAt(float shareOfWay) const;

    // From its own object up to the canvas.
    std::vector<UiPose> posesBefore_;
    std::vector<UiPose> posesNow_;
};

/// Finds the flat triggers that have met since the last frame.
class FlatTriggers : public Current<FlatTriggers> {
public:
    void detect();

private:
    friend class FlatTrigger;
    using Pair = std::pair<Ref<FlatTrigger>, Ref<FlatTrigger>>;

    static std::vector<Pair> overlapsAt(const std::vector<FlatTrigger*>& triggers, float shareOfWay);

    Roster<FlatTrigger> triggers_;
    std::vector<Pair> overlaps_;
};

}  // namespace tocalune
