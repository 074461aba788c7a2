/*
 * Runs the character's stamina, its hunger and thirst, and its footstep sounds. Stamina changes
 * every frame, but the survival stats change in ticks, whose starving and dehydrated flags stop
 * stamina from recovering. Footsteps measure the distance walked and take their clip from the
 * first sound profile that fits the ground last found.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr float sprintingExtraLoss = 0.1f;  // of hunger and hydration, each tick
constexpr float lowHealthShare = 1.0f / 10;
constexpr float starvingShare = 1.0f / 10;
constexpr float dehydratedShare = 1.0f / 8;
constexpr float stridePerStepTiming = 10;  // metres

template <class T>
bool holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

}  // namespace

bool GroundMaterialProfile::matches(const GroundInfo& ground) const {
    switch (profileTriggerType) {
        case MatProfileType::Material: return holds(_Materials, ground.groundMaterial);
        case MatProfileType::physicMaterial: return holds(_physicMaterials, ground.groundPhysicMaterial);
        default: return _Layers.has(ground.groundLayer);
    }
}

float SurvivalStats::level(StatSelector stat) const {
    switch (stat) {
        case StatSelector::Health: return Health;
        case StatSelector::Hunger: return Hunger;
        default: return Hydration;
    }
}

void TessarkCharacterAIO::updateStamina() {
    if (!enableStaminaSystem) return;
    // With ignoreStamina set, exertion falls through to the second branch, so stamina recovers
    // even while sprinting.
    if (exerting() && !ignoreStamina) {
        currentStaminaLevel = moveTowards(currentStaminaLevel, 0, s_depletionSpeed * deltaTime());
    } else if (!currentSurvivalStats.isStarving && !currentSurvivalStats.isDehydrated) {
        currentStaminaLevel = moveTowards(currentStaminaLevel, Stamina, s_regenerationSpeed * deltaTime());
    }
}

void TessarkCharacterAIO::updateSurvivalStats() {
    if (!enableSurvivalStats) return;
    // statTickRate is in ticks a minute: a rate of 6 gives one every 10 seconds.
    StatTickTimer += deltaTime() * statTickRate / 60;
    if (StatTickTimer < 1) return;
    // Subtracting keeps the remainder, so ticks do not drift. A long frame still makes one tick,
    // and the rest follow in later frames.
    StatTickTimer -= 1;

    SurvivalStats& stats = currentSurvivalStats;
    // Exertion counts as it is at the moment of the tick, not over the whole interval.
    const float extra = exerting() ? sprintingExtraLoss : 0;
    stats.Hunger = std::max(0.0f, stats.Hunger - hungerDepletionRate - extra);
    stats.Hydration = std::max(0.0f, stats.Hydration - hydrationDepletionRate - extra);
    // The limits are shares of the default stats: with 250, 100 and 100 the flags are set below
    // 25, 10 and 12.5.
    stats.hasLowHealth = stats.Health < defaultSurvivalStats.Health * lowHealthShare;
    stats.isStarving = stats.Hunger < defaultSurvivalStats.Hunger * starvingShare;
    stats.isDehydrated = stats.Hydration < defaultSurvivalStats.Hydration * dehydratedShare;
}

/// Whether its feet are taking steps.
bool TessarkCharacterAIO::treading() const {
    return !isIdle && currentGroundInfo.isInContactWithGround && !Jumped && !isSliding() && !isClimbingGate;
}

void TessarkCharacterAIO::updateFootsteps() {
    if (footstepTriggeringMode != FootstepTriggeringMode::calculatedTiming || !treading()) return;
    StepCycle += glm::length(_2DVelocity) * deltaTime();
    // A stepTiming of 0.15 gives a step every 1.5 metres. Distance already covered is kept while
    // the feet are not treading.
    if (StepCycle < stepTiming * stridePerStepTiming) return;
    StepCycle = 0;
    playFootstep();
}

void TessarkCharacterAIO::playFootstep() {
    const Ref<AudioSource> source = object().get<AudioSource>();
    if (!enableFootstepSounds || !source) return;
    for (const GroundMaterialProfile& profile : footstepSoundSet) {
        // Order in the set decides between profiles that both match. One without clips is passed
        // over, so a later one can still answer; if none fits, the step is silent.
        if (profile.footstepClips.empty() || !profile.matches(currentGroundInfo)) continue;
        source->playOneShot(random().pick(profile.footstepClips));
        return;
    }
}

}  // namespace tocalune
