#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Spins its object about the chosen ones of its own axes.
class Rotation : public Behaviour {
public:
    static inline Ref<Rotation> insTance;

    bool x = false;
    bool y = false;
    bool z = false;
    float speed = 5;  ///< degrees a second

    // Nothing reads this.
    bool start = false;

private:
    void onCreate() override { insTance = this; }
    void onUpdate() override;
};

}  // namespace tocalune
