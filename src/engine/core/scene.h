#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/layer_table.h"
#include "engine/core/object.h"
#include "engine/core/template.h"

namespace tocalune {

/// A scene under construction: no callback runs until its builder has returned.
class Scene {
public:
    Object& add(std::string name, Vec3 position = {}) { return createObject(std::move(name), position); }
    Object& add(const Template& recipe, Vec3 position = {}, Quat rotation = {}) {
        return instantiate(recipe, position, rotation);
    }
};

/// Everything that the game can ask for by name.
struct Catalogue {
    struct Entry {
        std::string name;
        std::function<void(Scene&)> build;
        std::string secondName;  ///< loads the same scene, which still goes by `name`
    };

    std::vector<Entry> scenes;  ///< in order of build index
    std::map<std::string, Template> resources;
    LayerTable layers;

    const Entry* findScene(const std::string& name) const;
};

/// Takes effect at the end of the frame; of several requests the last holds.
void loadScene(const std::string& name);
void loadScene(int buildIndex);
const std::string& activeSceneName();

}  // namespace tocalune
