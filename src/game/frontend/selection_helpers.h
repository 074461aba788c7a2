#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// At its start and whenever it is disabled, shows the character panel exactly if `SelectButton` is hidden.
class Ondiablebutton : public Behaviour {
public:
    Ref<Object> SelectButton;

private:
    void onStart() override { syncPanel(); }
    void onDisable() override { syncPanel(); }
    void syncPanel() const;
};

/// Hides `SelectButton` whenever it is disabled, despite its name.
class OnEnable : public Behaviour {
public:
    Ref<Object> SelectButton;

private:
    void onDisable() override;
};

}  // namespace tocalune
