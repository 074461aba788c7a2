#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// On the bicycle: pays for the track's coins, its finish and its fail zone.
class CoinPicker : public Behaviour {
private:
    void onTriggerEnter(Collider& other) override;
};

/// Adds to the preference "Currency" two seconds after anything crosses it.
class FinishLine : public Behaviour {
public:
    void CompleteDelay();

private:
    void onTriggerEnter(Collider& other) override;
};

}  // namespace tocalune
