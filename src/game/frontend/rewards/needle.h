#pragma once

#include "engine/core/behaviour.h"

namespace tocalune::Velkaro {

/// The wheel's pointer: each peg that meets the trigger on its object flicks it up, and it falls back.
class Needle : public Behaviour {
public:
    Ref<Object> RectTransform;  ///< turns about z

    void _StartRotation();
    void _Return() { _returnStarted = true; }

private:
    void onLateUpdate() override;
    void onFlatTriggerEnter(FlatTrigger& other) override;

    Ref<FlatTrigger> _lastCollider;
    bool _rotationStarted = false;
    bool _returnStarted = false;
    float _upAngle = 45;   ///< degrees
    float _downAngle = 0;  ///< degrees
};

}  // namespace tocalune::Velkaro
