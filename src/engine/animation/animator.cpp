/*
 * Plays a shared graph on one figure. Named parameters live in a single list of numbers, which the
 * layers read to choose transitions and blends. Each advance lets the layers build a common pose
 * and writes it to the bound joints; events and inverse kinematics follow in separate calls from
 * Animation. The joints are bound in onCreate and again when the avatar changes, and the animator
 * is registered only while enabled.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation.h"
#include "engine/animation/layer_player.h"
#include "engine/core/behaviour.h"

namespace tocalune {

using Kind = AnimationGraph::Kind;

// The sizes come from the member graph_, since the argument has been moved from; graph_ must
// therefore be initialised before values_.
Animator::Animator(AnimationGraphPtr graph) : graph_(std::move(graph)), values_(graph_->parameters.size()) {
    for (const CompiledGraph::Layer& layer : graph_->layers) layers_.emplace_back(layer);
}

Animator::~Animator() = default;

void Animator::setBool(std::string_view name, bool value) {
    if (const auto index = parameter(name, Kind::Bool)) values_[*index] = value ? 1 : 0;
}

bool Animator::getBool(std::string_view name) const {
    const auto index = parameter(name, Kind::Bool);
    return index && values_[*index] != 0;
}

void Animator::setFloat(std::string_view name, float value) {
    setFloat(name, value, 0);
}

void Animator::setFloat(std::string_view name, float value, float dampTime) {
    const auto index = parameter(name, Kind::Float);
    if (!index) return;
    // The old value decays toward the new one by elapsed time, so the result does not depend on
    // the frame rate. From 0 toward 10 with a damp time of 0.1, a frame of 0.1 seconds reaches
    // about 6.3. It has to be called every frame to arrive.
    values_[*index] = dampTime > 0 ? lerp(value, values_[*index], std::exp(-deltaTime() / dampTime)) : value;
}

float Animator::getFloat(std::string_view name) const {
    const auto index = parameter(name, Kind::Float);
    return index ? values_[*index] : 0;
}

void Animator::setTrigger(std::string_view name) {
    // The trigger stays set until a transition uses it, resetTrigger clears it or the animator is
    // disabled.
    if (const auto index = parameter(name, Kind::Trigger)) values_[*index] = 1;
}

void Animator::resetTrigger(std::string_view name) {
    if (const auto index = parameter(name, Kind::Trigger)) values_[*index] = 0;
}

void Animator::play(std::string_view state) {
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        const auto index = graph_->layers[layer].findState(state);
        if (!index) continue;
        const CompiledGraph::State& current = layers_[layer].state();
        // A looping state that is already current is left running, so repeated calls do not
        // restart it. One that plays once is faded into again. Only the first layer that has the
        // state is affected.
        if (current.name != state || !current.clips.front().loops) layers_[layer].fadeTo(*index);
        return;
    }
    logFault("The animator of {} has no state \"{}\"", object().name, state);
}

void Animator::play(std::string_view state, int layer, float time) {
    const std::size_t index = layerIndex(layer);
    if (const auto found = graph_->layers[index].findState(state)) {
        // Unlike the overload without a layer, this cuts over without a fade, even if the state is
        // current.
        layers_[index].cutTo(*found, time);
    } else {
        logFault("The animator of {} has no state \"{}\" on layer {}", object().name, state, layer);
    }
}

const std::string& Animator::stateName(int layer) const {
    return layers_[layerIndex(layer)].state().name;
}

void Animator::setLayerWeight(int layer, float weight) {
    layers_[layerIndex(layer)].weight = clamp01(weight);
}

float Animator::layerWeight(int layer) const {
    return layers_[layerIndex(layer)].weight;
}

void Animator::setAvatar(Avatar avatar) {
    avatar_ = std::move(avatar);
    // With no joints bound there is nothing to put back; before creation, onCreate will bind to
    // the new avatar.
    if (joints_.empty()) return;
    ik_.relax();
    // An empty pose returns the old joints to rest before binding. Otherwise a joint found again
    // would have its bent pose recorded as its rest pose.
    pose_.assign(joints_.size(), {});
    writePose();
    bindJoints();
}

void Animator::onCreate() {
    bindJoints();
}

void Animator::onEnable() {
    animation().animators_.add(*this);
}

void Animator::onDisable() {
    animation().animators_.remove(*this);
    // Each layer goes back to its first state and pending triggers are dropped, but bools and
    // floats keep their values for the next time it is enabled.
    for (LayerPlayer& layer : layers_) layer.cutTo(0);
    for (std::size_t index = 0; index < values_.size(); ++index) {
        if (graph_->parameters[index].kind == Kind::Trigger) values_[index] = 0;
    }
    posed_ = false;
}

void Animator::advance(float elapsed) {
    // Triggers are cleared only afterwards, so that one trigger can move several layers.
    std::vector<std::size_t> usedTriggers;
    for (LayerPlayer& layer : layers_) layer.followTransitions(values_, usedTriggers);
    for (const std::size_t trigger : usedTriggers) values_[trigger] = 0;

    pose_.assign(joints_.size(), {});
    for (LayerPlayer& layer : layers_) {
        // On the first advance after enabling, a fade is completed at once, so the figure appears
        // fully in its state.
        if (!posed_) layer.finishFade();
        layer.advance(elapsed * speed, values_, events_);
        // The layers apply in order to the same pose, so a later one acts on what those below have
        // left.
        layer.apply(values_, pose_);
    }
    ik_.relax();
    writePose();
    posed_ = true;
}

void Animator::announceEvents() {
    // The list is emptied before any handler runs, so handlers cannot disturb the names being
    // walked.
    for (const std::string_view name : std::exchange(events_, {})) {
        notifyBehaviours(object(), [name](Behaviour& behaviour) { behaviour.onAnimationEvent(name); });
    }
}

void Animator::solveInverseKinematics() {
    if (!usesInverseKinematics) return;
    // Behaviours get their say first, and only then are the limbs solved.
    notifyBehaviours(object(), [](Behaviour& behaviour) { behaviour.onInverseKinematics(); });
    ik_.solve(figure());
}

Object& Animator::figure() const {
    return avatar_.figure ? *avatar_.figure : object();
}

void Animator::bindJoints() {
    joints_.clear();
    for (const CompiledGraph::Joint& joint : graph_->joints) {
        if (const Ref<Object> found = joint.name.empty() ? Ref(figure()) : figure().descendant(joint.name)) {
            joints_.push_back({found, found->localPosition(), found->localRotation(), found->localScale()});
        } else {
            logFault("The animator of {} finds no joint \"{}\"", object().name, joint.name);
            // An empty entry keeps joints_ in step with graph_->joints and pose_, which share
            // their indices. writePose skips it.
            joints_.emplace_back();
        }
    }
}

void Animator::writePose() {
    for (std::size_t index = 0; index < joints_.size(); ++index) {
        const BoundJoint& joint = joints_[index];
        Object* target = joint.object.get();
        if (!target) continue;
        const CompiledGraph::Joint& channels = graph_->joints[index];
        const JointPose& pose = pose_[index];
        // A channel that no clip drives keeps the object's current value, so other code may move
        // it freely.
        const Vec3 position = channels.moves ? joint.restPosition + pose.offset : target->localPosition();
        const Quat rotation = channels.turns ? joint.restRotation * pose.turn : target->localRotation();
        const Vec3 scale = channels.scales ? joint.restScale * pose.scale : target->localScale();
        // A joint at rest is left alone: moving it would have its colliders and its place on screen worked out again.
        if (position != target->localPosition() || rotation != target->localRotation()) {
            target->setLocalPose(position, rotation);
        }
        if (scale != target->localScale()) target->setLocalScale(scale);
    }
}

std::optional<std::size_t> Animator::parameter(std::string_view name, Kind kind) const {
    const auto index = graph_->findParameter(name, kind);
    // A name of the wrong kind counts as missing: setters then do nothing, and getters return
    // false or 0.
    if (!index) logFault("The animator of {} has no parameter \"{}\" of that kind", object().name, name);
    return index;
}

std::size_t Animator::layerIndex(int layer) const {
    // The sign is checked before the cast, which would turn -1 into a huge index. A wrong layer
    // throws, whereas a wrong name is only logged.
    if (layer >= 0 && layer < std::ssize(layers_)) return static_cast<std::size_t>(layer);
    throw std::out_of_range(fmt::format("the animator of {} has no layer {}", object().name, layer));
}

}  // namespace tocalune
