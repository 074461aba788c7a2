#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class Animator;
class AudioSource;
class Button;
class Camera;
class PlayerController;

/// Offers its button to an empty-handed player who looks at it; a press slides a random item down its chute.
class VendingMachine : public Behaviour {
public:
    Ref<Object> spawnPoint;
    Ref<Object> slideMidPoint;
    Ref<Object> slideEndPoint;
    std::vector<Template> fruitPrefabs;
    float slideDuration = 1.2f;  ///< seconds, half for each stretch
    float spawnDelay = 0.4f;     ///< seconds from the end of the gesture to the item
    Ref<AudioSource> machineSound;
    std::string playerTag = "Player";
    float lookRange = 3;  ///< metres
    Ref<Button> machineButton;
    Ref<Animator> _PlayerAnim;
    float playerAnimDelay = 0.2f;            ///< seconds of the gesture
    Ref<PlayerController> playerController;  ///< found at run time, with the two below
    Ref<Object> player;
    Ref<Camera> playerCamera;
    bool isSpawning = false;  ///< a dispense is running
    Ref<Animator> MachineBtn;

    void OnMachineButtonClicked();

protected:
    /// What tells the two machines apart.
    struct Kind {
        const char* pressState;
        const char* emptyWarning;
        bool reportsMissingParts;
    };

    explicit VendingMachine(const Kind& kind) : kind_(kind) {}

private:
    void onStart() override;
    void onUpdate() override;

    bool hasItsParts() const;
    bool isWanted() const;
    Routine dispense();

    Kind kind_;
};

class DrinkMachine : public VendingMachine {
public:
    static inline Ref<DrinkMachine> Instance;  ///< the first one created

    DrinkMachine();

private:
    void onCreate() override;
};

class FoodMachine : public VendingMachine {
public:
    static inline Ref<FoodMachine> Instance;  ///< the first one created

    FoodMachine();

private:
    void onCreate() override;
};

}  // namespace tocalune
