#pragma once

namespace tocalune {

class Scene;

/// Adds the managers that outlive every scene, where they do not exist yet.
void addKeptManagers(Scene& scene);
/// The same but for the ads and the remote configuration, which wait for the player's consent.
void addFirstManagers(Scene& scene);

}  // namespace tocalune
