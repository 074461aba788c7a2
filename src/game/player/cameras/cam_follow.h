#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// A camera that eases toward a point beside its target, and turns only when told to.
class camFollow : public Behaviour {
public:
    static inline Ref<camFollow> Instance;

    Ref<Object> playercContainer;
    Vec3 offset;
    float speed = 0;  ///< share of the way covered in a second

    /// Turns to `rotation` over `delay` seconds.
    void RotateCamera(Quat rotation, float delay);

private:
    void onCreate() override { Instance = this; }
    void onUpdate() override;
};

}  // namespace tocalune
