/*
 * Animates gems and keeps their count. Collecting a gem raises its event, adds one to the shared
 * counter if there is one, and destroys the gem last.
 */
#include "game/player/interaction/collectable_gem.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace tocalune {
namespace {

constexpr float spinSpeed = 30;    // degrees a second
constexpr float bobHeight = 0.1f;  // metres each way

}  // namespace

void CollectableCounter::onCreate() {
    currentCount = 0;
    if (!audioSource) audioSource = object().get<AudioSource>();
}

void CollectableCounter::onEnable() {
    if (!instance) instance = this;
}

void CollectableCounter::onUpdate() {
    // The number of zeros in format is the least width: with "0000", 7 shows as 0007 and 12345 in
    // full.
    counter->text = fmt::format("{:0{}}", currentCount, std::ranges::count(format, '0'));
}

void CollectableCounter::AddToCount() {
    ++currentCount;
    if (audioSource && collectionSound) audioSource->playOneShot(collectionSound, volume);
}

void CollectableGem::onStart() {
    startPos = object().position();
}

void CollectableGem::onUpdate() {
    // Measured from startPos rather than the current position, so the bobbing cannot drift. One
    // full bob takes 2 seconds.
    object().setPose(startPos + worldUp * bobHeight * std::sin(gameTime() * pi),
                     angleAxis(spinSpeed * deltaTime(), worldUp) * object().rotation());
}

void CollectableGem::Collect() {
    OnCollect.raise();
    if (CollectableCounter::instance) CollectableCounter::instance->AddToCount();
    DestroySelf();
}

}  // namespace tocalune
