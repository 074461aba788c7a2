#pragma once

#include "engine/core/behaviour.h"

/// Small motions that keep the interface lively. They run on real time, so a pause does not freeze them.
namespace tocalune {

/// Springs its object to full size each time it is shown.
class PopIn : public Behaviour {
public:
    float delay = 0;         ///< seconds
    float duration = 0.28f;  ///< seconds

private:
    void onEnable() override;
    void onUpdate() override;
    void show();

    float shownAt_ = 0;
};

/// Rocks its object to and fro about the pose that it was built in.
class Sway : public Behaviour {
public:
    struct Reach {
        Vec2 shift;           ///< canvas units
        float turn = 0;       ///< degrees
        float swell = 0;      ///< share of its size
        float period = 1.6f;  ///< seconds
        float phase = 0;      ///< share of the period
    };

    explicit Sway(const Reach& reach) : reach_(reach) {}

private:
    void onCreate() override;
    void onUpdate() override;

    Reach reach_;
    Vec3 restPosition_;
    Quat restRotation_;
};

/// Turns its object steadily.
class Whirl : public Behaviour {
public:
    explicit Whirl(float degreesPerSecond) : speed_(degreesPerSecond) {}

private:
    void onUpdate() override;

    float speed_;
};

}  // namespace tocalune
