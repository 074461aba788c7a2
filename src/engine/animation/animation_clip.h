#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace tocalune {

/// How a joint differs from its rest pose.
struct JointPose {
    Vec3 offset;  ///< along its parent's axes
    Quat turn;    ///< about its own axes
    Vec3 scale{1};
};

/// A movement of named joints away from their rest pose. A joint is an object below the animator, or, with the name
/// "", the animator's own. Times are fractions of the clip, 0..1. Whatever is said of one joint adds up.
///
///     AnimationClip::loop(0.8f)
///         .turn("forearmL", {-30, 0, 0})
///         .swing("thighL", {35, 0, 0})
///         .turn("shinL", {{0, {60, 0, 0}}, {0.4f, {}}})
///         .mirror(0.5f)
///         .bob("hips", {0, 0.03f, 0}, 2);
///
/// A limb that hangs down swings back with +x and toward the figure's right with +z; a head nods down with +x.
class AnimationClip {
public:
    struct Key {
        float time;
        Vec3 value;
    };
    /// In order of time. The curve through them is smooth and never overshoots. In a loop the last leads on to the
    /// first, unless they stand at 0 and 1: two such keys alone give an even speed, as for a wheel.
    using Keys = std::vector<Key>;

    enum class Channel { Offset, Turn, Scale };

    struct Track {
        std::string joint;
        Channel channel;
        Keys keys;
        Vec3 amplitude;  ///< of a sine wave on top of the keys
        float cycles = 0;
        float phase = 0;  ///< fraction of a cycle
        float delay = 0;  ///< fraction of the clip
    };
    struct NamedEvent {
        float time;
        std::string name;
    };

    static AnimationClip loop(float seconds) { return {seconds, true}; }
    /// Holds its last pose when it has ended.
    static AnimationClip once(float seconds) { return {seconds, false}; }
    /// For a pose that is simply held; with nothing added, the rest pose.
    static AnimationClip still() { return loop(1); }

    AnimationClip& turn(std::string joint, Vec3 degrees);
    AnimationClip& turn(std::string joint, Keys degrees);
    AnimationClip& move(std::string joint, Vec3 offset);
    AnimationClip& move(std::string joint, Keys offsets);
    AnimationClip& scale(std::string joint, Vec3 factors);
    AnimationClip& scale(std::string joint, Keys factors);

    /// Sine waves of turn, offset and scale, with `cycles` to the clip. A phase of 0.25 begins at the crest.
    AnimationClip& swing(std::string joint, Vec3 degrees, float cycles = 1, float phase = 0);
    AnimationClip& bob(std::string joint, Vec3 offset, float cycles = 1, float phase = 0);
    AnimationClip& pulse(std::string joint, Vec3 amount, float cycles = 1, float phase = 0);

    /// Gives each joint "...R" the mirror image of what has been said of "...L" since the last mirror, `delay` later.
    AnimationClip& mirror(float delay = 0);
    /// Adds another clip's movements, such as a pose that several clips share.
    AnimationClip& with(const AnimationClip& other);
    /// Has Behaviour::onAnimationEvent called whenever the clip passes `time`.
    AnimationClip& event(float time, std::string name);

    float duration() const { return duration_; }
    bool loops() const { return loops_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<NamedEvent>& events() const { return events_; }
    JointPose poseOf(const std::string& joint, float time) const;

private:
    AnimationClip(float duration, bool loops) : duration_(duration), loops_(loops) {}

    AnimationClip& addKeys(std::string joint, Channel channel, Keys keys);
    AnimationClip& addWave(std::string joint, Channel channel, Vec3 amplitude, float cycles, float phase);

    float duration_;
    bool loops_;
    std::vector<Track> tracks_;
    std::vector<NamedEvent> events_;
    std::size_t mirrored_ = 0;  ///< tracks before this one are not mirrored again
};

}  // namespace tocalune
