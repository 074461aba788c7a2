#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Says which bicycle is ridden, and switches it on.
class GameManager : public Behaviour {
public:
    static inline Ref<GameManager> Instance;

    Ref<Object> Player;

private:
    void onCreate() override { Instance = this; }
    void onStart() override { Player->setActive(true); }
};

}  // namespace tocalune
