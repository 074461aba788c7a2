#pragma once

namespace tocalune {

class Object;
class Scene;

/// Adds the daily rewards, the quests and the wheel to the main menu, with their buttons down the left of its root.
void addRewardWindows(Scene& scene, Object& menuRoot);

}  // namespace tocalune
