/*
 * Looks scenes up by name or build index and passes the entry to the world as a request; an
 * unknown one is logged and requests nothing.
 */
#include "engine/core/scene.h"

#include "engine/core/world.h"

namespace tocalune {

const Catalogue::Entry* Catalogue::findScene(const std::string& name) const {
    const auto found = std::ranges::find_if(scenes, [&name](const Entry& scene) {
        // An entry without a second name holds an empty one, and the check keeps an empty request
        // from matching that. The first match in build order wins.
        return scene.name == name || (!name.empty() && scene.secondName == name);
    });
    return found == scenes.end() ? nullptr : &*found;
}

void loadScene(const std::string& name) {
    if (const Catalogue::Entry* scene = world().catalogue().findScene(name)) {
        world().requestScene(*scene);
    } else {
        logFault("There is no scene named \"{}\"", name);
    }
}

void loadScene(int buildIndex) {
    const auto& scenes = world().catalogue().scenes;
    if (buildIndex >= 0 && buildIndex < std::ssize(scenes)) {
        world().requestScene(scenes[buildIndex]);
    } else {
        logFault("There is no scene at build index {}", buildIndex);
    }
}

const std::string& activeSceneName() {
    return world().sceneName();
}

}  // namespace tocalune
