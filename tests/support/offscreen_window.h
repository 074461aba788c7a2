#pragma once

#include "platform/window/window.h"

namespace tocalune {

/// A window that is never seen, for tests that draw or read window events. It keeps the graphics driver loaded
/// after it closes: a driver that is unloaded leaves its own allocations behind with nothing to name them, and the
/// leak check would blame the test.
class OffscreenWindow : public Window {
public:
    explicit OffscreenWindow(glm::ivec2 size);
};

}  // namespace tocalune
