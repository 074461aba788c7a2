/*
 * Keeps the tree of objects and decides when their components wake, start, get calls and are
 * destroyed. Components made during a build gather in heldBack_ and settle when the outermost
 * build ends; startPending later gives behaviours their onStart. Destruction is queued with a due
 * time and carried out by destroyDoomed, and a requested scene waits for loadRequestedScene.
 * Callbacks may create or doom more objects, so several steps repeat until nothing is left.
 */
#include "engine/core/world.h"

#include "engine/core/per_run.h"

namespace tocalune {
namespace {

int runsBegun = 0;

/// Takes out the entries whose time has come, and those whose target has gone already.
template <class Entry>
auto takeDue(std::vector<Entry>& doomed) {
    std::vector<decltype(Entry::target)> due;
    const double now = GameTime::current().now() + timeTolerance;
    std::erase_if(doomed, [&](const Entry& entry) {
        // Due targets are copied out before anything is destroyed, so callbacks can add to the
        // queue without disturbing this pass.
        if (entry.target && entry.due <= now) due.push_back(entry.target);
        return !entry.target || entry.due <= now;
    });
    return due;
}

void collectComponents(const Object& object, std::vector<Component*>& found) {
    for (const auto& component : object.components()) found.push_back(component.get());
    for (const auto& below : object.children()) collectComponents(*below, found);
}

}  // namespace

int runNumber() {
    return runsBegun;
}

Random& random() {
    return world().random();
}

MainThreadQueue mainThread() {
    return world().mainThread();
}

World::World(Catalogue catalogue, std::uint64_t seed) : catalogue_(std::move(catalogue)), random_(seed) {
    ++runsBegun;
}

Object& World::createRoot(std::string name) {
    return *roots_.emplace_back(new Object(std::move(name)));
}

void World::build(const std::function<void()>& construct) {
    ++buildDepth_;
    guarded(construct.target_type(), construct);
    // An inner build leaves its components to the outermost one, so objects made inside a recipe
    // wake together with the rest.
    if (--buildDepth_ > 0) return;
    // The list is swapped out first, because settling a component may run another build that fills
    // heldBack_ again.
    for (const Ref<Component>& component : std::exchange(heldBack_, {})) {
        if (component) component->settle();
    }
}

void World::buildAndDiscard(const Template& recipe, const std::function<void(Object&)>& look) {
    build([&] {
        // The copy is a local, so it dies before the build ends; its Refs in heldBack_ are then
        // empty and are passed over.
        Object copy(recipe.name());
        recipe.build(copy);
        look(copy);
    });
}

void World::startPending() {
    // Repeats until a pass starts nobody, since an onStart may bring in or enable further
    // behaviours.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        behaviours_.forEach([&startedAny](Behaviour& behaviour) {
            if (behaviour.started_ || !behaviour.running() || behaviour.object().stillborn_) return;
            // Marked before the call, so that a nested startPending does not run onStart twice.
            behaviour.started_ = startedAny = true;
            guarded(typeid(behaviour), [&] { behaviour.onStart(); });
        });
    }
}

void World::callStarted(void (Behaviour::*callback)()) {
    behaviours_.forEach([callback](Behaviour& behaviour) {
        if (behaviour.started_ && behaviour.running()) guarded(typeid(behaviour), [&] { (behaviour.*callback)(); });
    });
}

// Unlike callStarted, this also reaches running behaviours that have not had their onStart.
void World::announce(const std::function<void(Behaviour&)>& notice) {
    behaviours_.forEach([&notice](Behaviour& behaviour) {
        if (behaviour.running() && !behaviour.object().stillborn_)
            guarded(typeid(behaviour), [&] { notice(behaviour); });
    });
}

void World::announceFocus(bool focused) {
    announce([focused](Behaviour& behaviour) { behaviour.onFocus(focused); });
}

void World::destroyDoomed() {
    // Goes round again because destroying one thing may doom another that is already due. It ends
    // on a pass that finds nothing.
    while (true) {
        const auto components = takeDue(doomedComponents_);
        const auto objects = takeDue(doomedObjects_);
        if (components.empty() && objects.empty()) return;
        for (const Ref<Component>& component : components) {
            // An earlier destruction in this batch may have taken this component along.
            if (component) destroyNow(*component);
        }
        destroyNow(objects);
    }
}

void World::destroyNow(Component& component) {
    // Retired while its object still owns it; erasing it from the list is what frees it.
    component.retire();
    std::erase_if(component.object().components_, [&](const auto& own) { return own.get() == &component; });
}

void World::destroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Component*> components;
    // The whole batch is marked as dying before any component settles, so callbacks meet the batch
    // in one consistent state.
    for (const Ref<Object>& object : objects) {
        object->dying_ = true;
        object->spreadActivity(components);
    }
    for (Component* component : components) component->settle();

    // An onDestroy may take children away, so each object's components are listed only when its turn comes.
    for (const Ref<Object>& object : objects) {
        components.clear();
        collectComponents(*object, components);
        for (Component* component : components) {
            // A child that an earlier onDestroy moved out of this object is spared.
            if (component->object().isWithin(*object)) component->retire();
        }
    }
    for (const Ref<Object>& object : objects) {
        // The Ref may be empty by now, if the object was listed twice or went with a parent
        // earlier in the batch.
        if (object) object->detach();
    }
}

void World::unload(bool keptToo) {
    unloading_ = true;
    // Callbacks may create new roots while the old ones go, so the roots are gathered afresh until
    // none has to leave.
    while (true) {
        std::vector<Ref<Object>> leaving;
        for (const auto& root : roots_) {
            if (keptToo || !root->kept_) leaving.emplace_back(*root);
        }
        if (leaving.empty()) break;
        destroyNow(leaving);
    }
    unloading_ = false;
}

bool World::loadRequestedScene() {
    // The request is cleared before loading, so one made by a callback during the load stays for
    // the next call.
    const Catalogue::Entry* entry = std::exchange(requestedScene_, nullptr);
    if (!entry) return false;
    unload(false);
    sceneName_ = entry->name;
    // Raised before the build, so what the scene makes already sees the new number.
    ++sceneNumber_;
    build([entry] {
        Scene scene;
        entry->build(scene);
    });
    announce([](Behaviour& behaviour) { behaviour.onSceneLoaded(); });
    startPending();
    destroyDoomed();
    return true;
}

void World::clear() {
    unload(true);
}

}  // namespace tocalune
