#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/input/key.h"
#include "engine/ui/pointer.h"

/// The on-screen controls that feed the input's axes and keys.
namespace tocalune {

/// Feeds "Horizontal" and "Vertical" with how far a finger has moved from where it came down in this rectangle.
class TouchStick : public Component, public PointerHandler {
public:
    float reach = 70;        ///< canvas units to full deflection
    float deadZone = 0.08f;  ///< share of the reach
    Ref<Object> base;        ///< a child placed from this rectangle's centre, which comes to the finger
    Ref<Object> knob;        ///< a child of the base

private:
    void onPointerDown(const Pointer& pointer) override;
    void onPointerDrag(const Pointer& pointer) override;
    void onPointerUp(const Pointer& pointer) override;
    void deflect(Vec2 deflection);

    std::optional<int> finger_;
    Vec2 origin_;
};

/// Feeds "Mouse X" and "Mouse Y" with the drags that begin in its rectangle.
class LookArea : public Component, public PointerHandler {
public:
    static constexpr float axisPerCanvasUnit = 0.025f;

private:
    void onPointerDrag(const Pointer& pointer) override;
};

/// Holds a key down for as long as the Button on its object is pressed.
class KeyHolder : public Component {
public:
    explicit KeyHolder(Key key) : key_(key) {}

private:
    void onCreate() override;
    void onDisable() override { hold(false); }
    void hold(bool held);

    Key key_;
    bool held_ = false;
};

}  // namespace tocalune
