#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// The preference that holds the index of the hand skin offered last.
inline constexpr const char* offeredSkinKey = "PlayerMaterialChanged";

/// A trigger zone that gives the player's hands another skin, once.
class Ontriggerenter : public Behaviour {
public:
    int PlayerId = 0;  ///< the skin's index

    void Wait() { object().setActive(false); }

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tocalune
