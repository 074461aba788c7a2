/*
 * Supplies the test base that runs the game's real front end up to the door of the zoo. Tests
 * enter a scene by name, act on objects found by name, and wait for the scene that should follow.
 */
#pragma once

#include "content/catalogue.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "support/test_run.h"

namespace tocalune {

/// The real front end, which leads into an empty zoo.
class FrontEndTest : public testing::Test {
protected:
    static Catalogue withEmptyZoo() {
        Catalogue catalogue = gameCatalogue();
        for (Catalogue::Entry& scene : catalogue.scenes) {
            // The scene keeps its name, so changes to it still succeed, but building it creates
            // nothing.
            if (scene.name == "Tocalune") scene.build = [](Scene&) {};
        }
        return catalogue;
    }

    /// Loads the scene and runs its starts.
    void enter(const std::string& scene) {
        run.load(scene);
        // Loading alone is not enough: the starts run in the frame that follows.
        run.frame();
    }
    bool reaches(const std::string& scene) {
        return run.waitUntil([&] { return activeSceneName() == scene; });
    }

    static bool shown(std::string_view name) { return static_cast<bool>(findByName(name)); }
    // Raises the click directly, without a finger, so covers and disabled buttons do not stop it.
    // The object must exist and carry a button, since the result is not checked.
    static void click(std::string_view name) { findByName(name)->get<Button>()->onClick.raise(); }
    static std::string textOf(std::string_view name) { return findByName(name)->get<Text>()->text; }

    TestRun run{withEmptyZoo()};
};

}  // namespace tocalune
