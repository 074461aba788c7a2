/*
 * Runs the game frame by frame over one set of systems. A frame starts the clock, takes input,
 * steps physics, runs behaviours, routines and tweens, animates, detects flat triggers, makes the
 * late updates, draws and then cleans up. Destruction and scene changes wait for the end, so the
 * earlier phases work on a world that is not being unloaded.
 */
#include "engine/engine.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/core/game_time.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"
#include "engine/core/world.h"
#include "engine/graphics/graphics.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/services/preferences.h"
#include "engine/ui/flat_trigger.h"
#include "engine/ui/ui.h"

namespace tocalune {

/// The world comes last, so that the other systems are there for as long as any component is.
struct Engine::Systems {
    // Members are made in the order they are declared, so physics reads the layers before world
    // moves the catalogue away. Declaring world earlier would break that.
    Systems(Catalogue catalogue, PreferenceStore& store, std::uint64_t seed)
        : preferences(store), physics(catalogue.layers), world(std::move(catalogue), seed) {}

    GameTime time;
    Input input;
    Preferences preferences;
    Scheduler scheduler;
    Tweens tweens;
    Physics physics;
    Animation animation;
    Audio audio;
    Graphics graphics;
    Ui ui;
    FlatTriggers flatTriggers;
    World world;
};

Engine::Engine(Catalogue catalogue, PreferenceStore& store, std::uint64_t seed)
    : systems_(std::make_unique<Systems>(std::move(catalogue), store, seed)) {}

Engine::~Engine() {
    // The world is cleared while every system still exists, and the preferences are saved
    // afterwards, so changes made by the last callbacks are kept.
    systems_->world.clear();
    systems_->preferences.save();
    systems_->preferences.writeIfAsked();
}

void Engine::frame(float elapsed, const std::function<void()>& draw) {
    // A stall of 0.35 s counts as 0.1 s and a negative time as 0, so one frame can't bring a long
    // burst of physics steps.
    systems_->time.beginFrame(std::clamp(elapsed, 0.0f, longestFrame));
    systems_->audio.advance(realDeltaTime());
    receiveInput();
    stepPhysics();
    runBehaviours();
    animate();
    systems_->flatTriggers.detect();
    systems_->world.callStarted(&Behaviour::onLateUpdate);
    present(draw);
    finishFrame();
}

void Engine::setFocus(bool focused) {
    // Whoever blocks the input has taken the focus from the game, and gives it back in its own time.
    if (!systems_->input.blocked()) systems_->world.announceFocus(focused);
    if (focused) return;
    systems_->input.releaseAll();
    systems_->preferences.save();
    systems_->preferences.writeIfAsked();
}

void Engine::receiveInput() {
    systems_->input.beginFrame();
    systems_->ui.dispatchInput();
    systems_->world.mainThread().drain();
}

void Engine::stepPhysics() {
    systems_->world.startPending();
    // May run no times or several in a frame. Pending behaviours are started on each round, since
    // the previous step may have made some.
    while (systems_->time.nextPhysicsStep()) {
        systems_->physics.beginStep();
        systems_->world.startPending();
        systems_->world.callStarted(&Behaviour::onPhysicsStep);
        systems_->physics.finishStep();
    }
    systems_->physics.interpolate(systems_->time.stepFraction());
}

void Engine::runBehaviours() {
    // Starts what the physics steps created, so that it gets its onUpdate in this same frame.
    systems_->world.startPending();
    systems_->world.callStarted(&Behaviour::onUpdate);
    systems_->scheduler.makeDueCalls();
    systems_->scheduler.resumeRoutines();
    systems_->tweens.advance();
}

void Engine::animate() {
    systems_->animation.advance();
}

void Engine::present(const std::function<void()>& draw) {
    systems_->graphics.advanceParticles(deltaTime());
    if (draw) draw();
}

void Engine::finishFrame() {
    // Comes before the destruction, so what these routines doom for now goes in the same frame.
    systems_->scheduler.resumeAtEndOfFrame();
    systems_->world.destroyDoomed();
    if (systems_->world.loadRequestedScene()) systems_->preferences.save();
    systems_->preferences.writeIfAsked();
}

}  // namespace tocalune
