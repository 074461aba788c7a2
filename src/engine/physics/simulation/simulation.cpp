/*
 * Runs a physics step in a fixed order: bodies take over positions given to their objects, wheels
 * push, Bullet advances with the joints held, and the results reach the objects before touches are
 * reported. The collider index is refreshed first for the wheels' rays and again at the end, so
 * that triggers are judged by where things came to rest.
 */
#include "engine/physics/simulation/simulation.h"

#include "engine/core/object.h"
#include "engine/physics/simulation/joint_hold.h"
#include "engine/physics/simulation/simulated_body.h"
#include "engine/physics/simulation/wheel_solver.h"
#include "engine/physics/wheel_collider.h"

namespace tocalune {

namespace {

int depthOf(const SimulatedBody* body) {
    int depth = 0;
    for (Ref<Object> above = body->settings().object().parent(); above; above = above->parent()) ++depth;
    return depth;
}

}  // namespace

void Simulation::add(SimulatedBody& body) {
    bodies_.push_back(&body);
    sorted_ = false;
}

void Simulation::step() {
    index.refresh();
    for (SimulatedBody* body : bodies_) body->followObject();
    for (SimulatedBody* body : bodies_) body->beginStep();
    rollWheels();
    moveBodies();
    showBodies(1);
    index.refresh();
    touches.report(index);
}

void Simulation::rollWheels() {
    std::vector<WheelSolver> vehicles;
    wheels.forEach([&](WheelCollider& wheel) {
        SimulatedBody* body = SimulatedBody::above(wheel.object());
        if (!body || !body->dynamic()) return;
        const auto known = std::ranges::find(vehicles, body, &WheelSolver::body);
        (known != vehicles.end() ? *known : vehicles.emplace_back(*body)).add(wheel);
    });
    // Solved only when all wheels are grouped, because a wheel's share of the weight depends on
    // how many its body has.
    for (WheelSolver& vehicle : vehicles) vehicle.solve();
}

void Simulation::moveBodies() {
    // The holds last until this method returns, and so outlive both the advance and every
    // finishStep().
    std::vector<std::unique_ptr<JointHold>> holds;
    joints.forEach([&](const Joint& joint) {
        if (auto hold = JointHold::take(joint)) holds.push_back(std::move(hold));
    });
    world.advance();
    for (SimulatedBody* body : bodies_) body->finishStep();
}

void Simulation::showBodies(float fraction) {
    if (!std::exchange(sorted_, true)) std::ranges::stable_sort(bodies_, {}, depthOf);
    for (SimulatedBody* body : bodies_) body->followObject();
    for (SimulatedBody* body : bodies_) body->show(fraction);
}

}  // namespace tocalune
