/*
 * Runs a swing in two phases: a new collider starts the rise, reaching the top starts the fall,
 * and reaching the bottom clears both flags. The fall has to be tested first, because _Return
 * leaves _rotationStarted set.
 */
#include "game/frontend/rewards/needle.h"

#include "game/frontend/rewards/spin_wheel_controller.h"

namespace tocalune::Velkaro {

void Needle::_StartRotation() {
    _rotationStarted = true;
    _returnStarted = false;
    object().getInParents<SpinWheelController>()->OnTriggerNeedle();
}

void Needle::onLateUpdate() {
    if (!_rotationStarted && !_returnStarted) return;
    constexpr float nearEnough = 5;  // degrees
    Vec3 angles = RectTransform->localEuler();
    if (_returnStarted) {
        angles.z = lerp(angles.z, _downAngle, 4 * deltaTime());
        if (angles.z <= _downAngle + nearEnough) angles.z = _downAngle;
    } else {
        angles.z = lerp(angles.z, _upAngle, 6 * deltaTime());
        // Each step covers only a share of the way left, so from 40 degrees on the angle snaps to
        // 45, which the equality test below needs.
        if (angles.z >= _upAngle - nearEnough) angles.z = _upAngle;
    }
    RectTransform->setLocalEuler(angles);

    if (angles.z == _upAngle) {
        _Return();
    } else if (angles.z == _downAngle) {
        _rotationStarted = _returnStarted = false;
    }
}

void Needle::onFlatTriggerEnter(FlatTrigger& other) {
    if (_lastCollider == other) return;
    _StartRotation();
    _lastCollider = other;
}

}  // namespace tocalune::Velkaro
