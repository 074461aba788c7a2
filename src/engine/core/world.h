#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/current.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/core/scene.h"

namespace tocalune {

/// Owns the objects of a run and sees their components through their lives.
class World : public Current<World> {
public:
    World(Catalogue catalogue, std::uint64_t seed);

    const Catalogue& catalogue() const { return catalogue_; }
    Random& random() { return random_; }
    const MainThreadQueue& mainThread() const { return mainThread_; }
    const std::vector<std::unique_ptr<Object>>& roots() const { return roots_; }

    const std::string& sceneName() const { return sceneName_; }
    /// Counts the scene loads, so that what is made once per scene can tell when to make it again.
    int sceneNumber() const { return sceneNumber_; }
    void requestScene(const Catalogue::Entry& scene) { requestedScene_ = &scene; }

    Object& createRoot(std::string name);
    /// Holds back every callback until `construct` has returned, then creates and enables in build order.
    void build(const std::function<void()>& construct);
    /// Builds an object and removes it again before any callback.
    void buildAndDiscard(const Template& recipe, const std::function<void(Object&)>& look);

    // The phases of a frame

    void startPending();
    /// Makes one of the per-frame calls on every behaviour that has started and runs.
    void callStarted(void (Behaviour::*callback)());
    void announceFocus(bool focused);
    void destroyDoomed();
    /// True if a scene was waiting to be loaded.
    bool loadRequestedScene();
    /// Ends the run: unloads everything, the kept objects too.
    void clear();

private:
    friend class Behaviour;
    friend class Component;
    friend class Object;

    template <class T>
    struct Doomed {
        Ref<T> target;
        double due;
    };

    void announce(const std::function<void(Behaviour&)>& notice);
    void destroyNow(const std::vector<Ref<Object>>& objects);
    void destroyNow(Component& component);
    void unload(bool keptToo);

    Catalogue catalogue_;
    Random random_;
    MainThreadQueue mainThread_;
    Roster<Behaviour> behaviours_;
    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<Ref<Component>> heldBack_;
    std::vector<Doomed<Object>> doomedObjects_;
    std::vector<Doomed<Component>> doomedComponents_;
    const Catalogue::Entry* requestedScene_ = nullptr;
    std::string sceneName_;
    int sceneNumber_ = 0;
    int buildDepth_ = 0;
    bool unloading_ = false;
};

inline World& world() {
    return World::current();
}

}  // namespace tocalune
