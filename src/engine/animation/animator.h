#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_graph.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/core/component.h"

namespace tocalune {

class LayerPlayer;

/// The figure whose joints an animator moves, where several stand below it.
struct Avatar {
    Ref<Object> figure;  ///< empty for the animator's own object
};

/// Poses the joints below its object by a graph of states. The pose they have when it is created is their rest pose.
/// Disabled or hidden, it keeps its bools and floats and goes back to its first states. A state, parameter, layer or
/// joint that is missing is logged as a fault.
class Animator : public Component {
public:
    explicit Animator(AnimationGraphPtr graph);
    ~Animator() override;

    float speed = 1;
    /// Whether the behaviours on its object get onInverseKinematics, in which they set the goals of ik().
    bool usesInverseKinematics = false;

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value);
    /// One frame's step toward `value`; about two thirds of the way are gone after `dampTime` seconds.
    void setFloat(std::string_view name, float value, float dampTime);
    float getFloat(std::string_view name) const;
    /// A trigger stays set until a transition uses it.
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);

    /// Fades to the beginning of that state, on the first layer that has it. A loop that is playing just goes on.
    void play(std::string_view state);
    /// Cuts to that state at `time`: 0 is the beginning of its clip and 1 the end.
    void play(std::string_view state, int layer, float time);
    const std::string& stateName(int layer = 0) const;

    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    /// The former figure goes back to its rest pose.
    void setAvatar(Avatar avatar);

    InverseKinematics& ik() { return ik_; }

private:
    friend class Animation;

    struct BoundJoint {
        Ref<Object> object;
        Vec3 restPosition;
        Quat restRotation;
        Vec3 restScale{1};
    };

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void advance(float elapsed);
    void announceEvents();
    void solveInverseKinematics();

    Object& figure() const;
    void bindJoints();
    void writePose();
    std::optional<std::size_t> parameter(std::string_view name, AnimationGraph::Kind kind) const;
    std::size_t layerIndex(int layer) const;

    AnimationGraphPtr graph_;
    Avatar avatar_;
    std::vector<BoundJoint> joints_;
    std::vector<float> values_;
    std::vector<LayerPlayer> layers_;
    std::vector<JointPose> pose_;
    std::vector<std::string_view> events_;
    InverseKinematics ik_;
    bool posed_ = false;  ///< since it was last enabled; until then there is nothing to fade from
};

}  // namespace tocalune
