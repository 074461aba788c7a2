#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace tocalune {

class WheelCollider;
struct Mesh;

/// Draws the skid marks of all the scene's wheels as one mesh, from a ring of the latest marks.
class KEJSkidmarks : public Behaviour {
public:
    static constexpr int noMark = -1;

    /// A cut across a mark; two linked sections make a quad.
    struct markSection {
        Vec3 pos;
        Vec3 normal;
        Vec4 tangent;
        Vec3 posl;
        Vec3 posr;
        float intensity = 0;  ///< opacity, 0..1
        int lastIndex = 0;    ///< the number of the mark before it in its strip, or noMark
    };

    int maxMarks = 1024;
    float markWidth = 0.275f;
    float groundOffset = 0.02f;
    int numMarks = 0;                    ///< ever added
    std::vector<markSection> skidmarks;  ///< mark n is in slot n mod maxMarks
    bool updated = false;                ///< since the mesh was last built
    bool skidmake = false;               ///< the wheels have been given their feeders

    // Nothing reads this.
    float minDistance = 0.1f;

    /// The new mark's number, or noMark when the intensity is negative.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex);

private:
    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

    markSection& section(int mark);
    void rebuild(Mesh& mesh);
};

/// Feeds the scene's skid marks while its wheel slides sideways.
class WheelSkidmarks : public Behaviour {
public:
    Ref<Object> skidCaller;  ///< the vehicle
    float startSlipValue = 0.4f;
    Ref<KEJSkidmarks> skidmarks;
    int lastSkidmark = KEJSkidmarks::noMark;
    Ref<WheelCollider> wheel_col;

private:
    void onStart() override;
    void onPhysicsStep() override;
};

}  // namespace tocalune
