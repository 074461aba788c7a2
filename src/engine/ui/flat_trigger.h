#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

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
};

}  // namespace tocalune
