#pragma once

#include "engine/core/math.h"

namespace tocalune {

/// A finger on the screen, in canvas units, so that a gesture means the same at any resolution.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< since the last call
};

/// Makes the rectangle of a component's object take fingers. A finger stays with the handler that it came down on,
/// wherever it moves, and is lifted for it when the handler is hidden or disabled.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void onPointerDown(const Pointer& /*pointer*/) {}
    virtual void onPointerDrag(const Pointer& /*pointer*/) {}
    virtual void onPointerUp(const Pointer& /*pointer*/) {}
};

}  // namespace tocalune
