#pragma once

namespace tocalune {

class Engine;
class Window;

/// Hands the engine what has happened since the last call: touches, the mouse as one more finger, keys, changes of
/// focus, and the request to quit, which goes to the device.
void pumpWindowEvents(const Window& window, Engine& engine);

}  // namespace tocalune
