/*
 * Dresses a ride's dummy as the selected character: it hides the bodies, looks up the character's
 * body and avatar, then starts the animation for the ride's type. Both entries must exist, or the
 * ride does not start.
 */
#include "game/vehicles/ride_dummy.h"

#include "engine/audio/audio_source.h"
#include "engine/services/preferences.h"

namespace tocalune {
namespace {

template <class Entry>
const Entry* selectedIn(const std::vector<Entry>& entries) {
    const int character = preferences().getInt("SelectedPlayer");
    // With four entries, 0 to 3 are valid, and -1 or 4 gives null. The pointer leads into the
    // vector, so it must not be kept across a resize.
    return character >= 0 && character < std::ssize(entries) ? &entries[character] : nullptr;
}

}  // namespace

void RV_DummyPlayerSetting::onEnable() {
    hideBodies();
    if (showBody() && takeAvatar()) ride();
}

void RV_DummyPlayerSetting::onStart() {
    hideBodies();
    // The avatar comes first here, so a character without one leaves the bodies hidden.
    if (takeAvatar() && showBody()) ride();
}

void RV_DummyPlayerSetting::hideBodies() {
    for (const Ref<Object>& body : playersDummy) body->setActive(false);
}

bool RV_DummyPlayerSetting::showBody() {
    const Ref<Object>* body = selectedIn(playersDummy);
    if (body) (*body)->setActive(true);
    return body != nullptr;
}

bool RV_DummyPlayerSetting::takeAvatar() {
    const Avatar* selected = selectedIn(avatar);
    if (selected) anim->setAvatar(*selected);
    return selected != nullptr;
}

void RV_DummyPlayerSetting::ride() {
    switch (DummPlayertype) {
        case DummyType::Airplane: anim->play("Airplane"); break;
        case DummyType::Tornado:
            anim->play("Spin");
            // The Grenade must sit on this same object; enabling it plays the sound through its
            // onEnable.
            object().get<Grenade>()->setEnabled(true);
            Tornadopart->setActive(true);
            break;
        case DummyType::Rollercoaster: anim->play("DanceRoller"); break;
        case DummyType::bikeRider: break;
    }
}

void Grenade::Explode() {
    if (explosionSound) explosionSound->play();
}

void Grenade::onUpdate() {
    if (baseball) Explode();
}

}  // namespace tocalune
