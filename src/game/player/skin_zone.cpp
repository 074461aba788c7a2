/*
 * A player who enters is offered the skin whose index is PlayerId: the index is stored before the
 * rewarded flow is asked for, and the zone hides one second after a request that returns true.
 */
#include "game/player/skin_zone.h"

#include "engine/physics/collider.h"
#include "engine/services/preferences.h"
#include "game/services/rewarded_loading_ads.h"

namespace tocalune {
namespace {

constexpr float vanishDelay = 1;  // seconds

}  // namespace

void Ontriggerenter::onTriggerEnter(Collider& other) {
    if (other.object().tag != "Player") return;
    preferences().setInt(offeredSkinKey, PlayerId);
    if (requestReward(RewardCode::HandTexture)) callAfter(vanishDelay, &Ontriggerenter::Wait);
}

}  // namespace tocalune
