/*
 * Records joint movements as tracks and works out a joint's pose at a given moment. The builder
 * methods append keyed or wave tracks and return the clip for chaining. poseOf then evaluates each
 * track of the joint through valueOf, which reads the keys by way of KeyCurve and adds the wave.
 * Order matters among the builders, because mirror copies only tracks that were added since the
 * previous mirror.
 */
#include "engine/animation/animation_clip.h"

namespace tocalune {
namespace {

using Key = AnimationClip::Key;
using Channel = AnimationClip::Channel;

/// A track's keys, continued both ways: round and round in a loop, else flat.
class KeyCurve {
public:
    // There must be at least one key. The curve keeps a reference to the keys, so they must
    // outlive it.
    KeyCurve(const AnimationClip::Keys& keys, bool loops)
        : keys_(keys), loops_(loops), closed_(keys.front().time == 0 && keys.back().time == 1) {}

    Vec3 at(float time) const {
        int next = 0;
        while (next < count() && keys_[next].time <= time) ++next;
        const Key from = key(next - 1);
        const Key to = key(next);
        const float span = to.time - from.time;
        // This happens before the first and after the last key of a clip that does not loop, where
        // both ends clamp to one key. It also avoids a division by zero.
        if (span <= 0) return to.value;

        const float t = (time - from.time) / span;
        const Vec3 bend = slope(next - 1) * (1 - t) - slope(next) * t;
        // A cubic Hermite curve: the mix passes through both keys with flat ends, and the bend
        // adds the wanted slope at each end without moving the keys.
        return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) + bend * (span * t * (1 - t));
    }

private:
    int count() const { return static_cast<int>(keys_.size()); }

    Key key(int index) const {
        if (!loops_) return keys_[std::clamp(index, 0, count() - 1)];
        // In a closed loop the last key doubles as the first of the next lap, so it is not counted
        // twice.
        const int period = closed_ ? count() - 1 : count();
        const float laps = std::floor(static_cast<float>(index) / static_cast<float>(period));
        const Key& same = keys_[index - static_cast<int>(laps) * period];
        // What a closed loop gains in a lap carries on into the next. With 0 at time 0 and 360 at
        // time 1, index 2 yields 720 at time 2, so the slope stays 360 across the seam and a wheel
        // turns evenly.
        const Vec3 gainPerLap = closed_ ? keys_.back().value - keys_.front().value : Vec3{};
        return {same.time + laps, same.value + gainPerLap * laps};
    }

    /// The harmonic mean of the slopes on either side, or flat at a turning point, keeps the curve within its keys.
    Vec3 slope(int index) const {
        const auto chord = [](Key a, Key b) {
            return b.time > a.time ? (b.value - a.value) / (b.time - a.time) : Vec3{};
        };
        const Vec3 before = chord(key(index - 1), key(index));
        const Vec3 after = chord(key(index), key(index + 1));
        Vec3 mean;
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[axis] * after[axis];
            // Slopes of 1 and 3 give 1.5, nearer the gentler one.
            if (product > 0) mean[axis] = 2 * product / (before[axis] + after[axis]);
        }
        return mean;
    }

    const AnimationClip::Keys& keys_;
    bool loops_;
    bool closed_;
};

Vec3 valueOf(const AnimationClip::Track& track, float time, bool loops) {
    time -= track.delay;
    // A delayed loop shows the end of its previous lap, while a single run waits at its start.
    // With a delay of 0.5, time 0.2 becomes 0.7 in a loop and 0 otherwise. One lap is added at
    // most, so a delay should not exceed 1.
    if (time < 0) time = loops ? time + 1 : 0;
    const Vec3 neutral(track.channel == Channel::Scale ? 1 : 0);
    const Vec3 keyed = track.keys.empty() ? neutral : KeyCurve(track.keys, loops).at(time);
    // The wave rides on the neutral value, so a pulse of 0.1 moves the scale between 0.9 and 1.1.
    // In a loop, whole cycles make the wave meet itself at the seam.
    return keyed + track.amplitude * std::sin(2 * pi * (time * track.cycles + track.phase));
}

// Reflection across the plane x = 0 reverses sideways offsets and the turns about y and z, and
// leaves scale as it is.
Vec3 mirrorSigns(Channel channel) {
    if (channel == Channel::Offset) return {-1, 1, 1};
    return channel == Channel::Turn ? Vec3(1, -1, -1) : Vec3(1);
}

}  // namespace

AnimationClip& AnimationClip::turn(std::string joint, Vec3 degrees) {
    return addKeys(std::move(joint), Channel::Turn, {{0, degrees}});
}

AnimationClip& AnimationClip::turn(std::string joint, Keys degrees) {
    return addKeys(std::move(joint), Channel::Turn, std::move(degrees));
}

AnimationClip& AnimationClip::move(std::string joint, Vec3 offset) {
    return addKeys(std::move(joint), Channel::Offset, {{0, offset}});
}

AnimationClip& AnimationClip::move(std::string joint, Keys offsets) {
    return addKeys(std::move(joint), Channel::Offset, std::move(offsets));
}

AnimationClip& AnimationClip::scale(std::string joint, Vec3 factors) {
    return addKeys(std::move(joint), Channel::Scale, {{0, factors}});
}

AnimationClip& AnimationClip::scale(std::string joint, Keys factors) {
    return addKeys(std::move(joint), Channel::Scale, std::move(factors));
}

AnimationClip& AnimationClip::swing(std::string joint, Vec3 degrees, float cycles, float phase) {
    return addWave(std::move(joint), Channel::Turn, degrees, cycles, phase);
}

AnimationClip& AnimationClip::bob(std::string joint, Vec3 offset, float cycles, float phase) {
    return addWave(std::move(joint), Channel::Offset, offset, cycles, phase);
}

AnimationClip& AnimationClip::pulse(std::string joint, Vec3 amount, float cycles, float phase) {
    return addWave(std::move(joint), Channel::Scale, amount, cycles, phase);
}

AnimationClip& AnimationClip::mirror(float delay) {
    // The count is taken before twins are appended, so this pass does not visit them. A later
    // mirror does, but skips them because their names end in R.
    for (const std::size_t count = tracks_.size(); mirrored_ < count; ++mirrored_) {
        Track twin = tracks_[mirrored_];
        if (!twin.joint.ends_with('L')) continue;
        twin.joint.back() = 'R';
        twin.delay = delay;
        twin.amplitude *= mirrorSigns(twin.channel);
        for (Key& key : twin.keys) key.value *= mirrorSigns(twin.channel);
        tracks_.push_back(std::move(twin));
    }
    return *this;
}

AnimationClip& AnimationClip::with(const AnimationClip& other) {
    // They go in front, so that a later mirror leaves them alone.
    tracks_.insert(tracks_.begin(), other.tracks_.begin(), other.tracks_.end());
    // The mark shifts with the tracks it points past: with 2 done and 4 inserted it becomes 6.
    // Only tracks are taken over, not the other clip's events or duration.
    mirrored_ += other.tracks_.size();
    return *this;
}

AnimationClip& AnimationClip::event(float time, std::string name) {
    events_.push_back({time, std::move(name)});
    return *this;
}

JointPose AnimationClip::poseOf(const std::string& joint, float time) const {
    JointPose pose;
    Vec3 degrees;
    for (const Track& track : tracks_) {
        if (track.joint != joint) continue;
        const Vec3 value = valueOf(track, time, loops_);
        switch (track.channel) {
            case Channel::Offset: pose.offset += value; break;
            case Channel::Turn: degrees += value; break;
            case Channel::Scale: pose.scale *= value; break;
        }
    }
    // The angles of all tracks are summed before the conversion, so the order of the tracks does
    // not affect the turn.
    pose.turn = euler(degrees);
    return pose;
}

AnimationClip& AnimationClip::addKeys(std::string joint, Channel channel, Keys keys) {
    tracks_.push_back({std::move(joint), channel, std::move(keys), {}});
    return *this;
}

AnimationClip& AnimationClip::addWave(std::string joint, Channel channel, Vec3 amplitude, float cycles, float phase) {
    tracks_.push_back({std::move(joint), channel, {}, amplitude, cycles, phase});
    return *this;
}

}  // namespace tocalune
