#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/layer.h"
#include "engine/core/math.h"
#include "engine/physics/physics_material.h"

namespace tocalune {

struct Material;

inline namespace TessarkCharacter {

enum class PerspectiveModes { _1stPerson, _3rdPerson };
enum class MouseInputInversionModes { None, X, Y, Both };
/// Whether the horizontal axis strafes (`Traditional`) or turns (`Retro`).
enum class ViewInputModes { Traditional, Retro };
enum class GroundSpeedProfiles { Crouching, Walking, Sprinting, Sliding };
enum class Stances { Standing, Crouching };
enum class FootstepTriggeringMode { calculatedTiming, calledFromAnimations };
enum class MatProfileType { Material, terrainLayer, physicMaterial };
enum class PauseModes { MakeKinematic, FreezeInPlace, BlockInputOnly };
enum class StatSelector { Health, Hunger, Hydration };

/// What the last ground test found under the body.
struct GroundInfo {
    bool isInContactWithGround = false;  ///< right below its middle
    bool isGettingGroundInfo = false;    ///< anywhere below it
    bool potentialStair = false;
    float groundAngle = 0;                               ///< degrees, of the averaged normal
    float groundAngle_Raw = 0;                           ///< degrees, right below its middle
    float groundAngleMultiplier_Inverse_persistent = 1;  ///< 1 on the flat, less on a slope; kept in the air
    Vec3 groundNormal_Averaged = worldUp;
    std::string groundTag;
    Layer groundLayer = Layer::Default;
    std::shared_ptr<Material> groundMaterial;
    PhysicsMaterialPtr groundPhysicMaterial;
};

/// The footsteps for one kind of ground, known by one of the three lists.
struct GroundMaterialProfile {
    MatProfileType profileTriggerType = MatProfileType::Material;
    std::vector<std::shared_ptr<Material>> _Materials;
    std::vector<PhysicsMaterialPtr> _physicMaterials;
    LayerMask _Layers;
    std::vector<ClipPtr> footstepClips;

    bool matches(const GroundInfo& ground) const;
};

struct SurvivalStats {
    float Health = 250;
    float Hunger = 100;
    float Hydration = 100;
    bool hasLowHealth = false;
    bool isStarving = false;
    bool isDehydrated = false;

    float level(StatSelector stat) const;
};

}  // namespace TessarkCharacter
}  // namespace tocalune
