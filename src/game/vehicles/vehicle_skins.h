#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/graphics/material.h"

namespace tocalune {

class MeshRenderer;

/// Gives a vehicle the texture that its kind's preference chooses.
class TextureSetVehicles : public Behaviour {
public:
    enum class VehicleType { AirBalloon, Cycle, Drone, Helicopter, Flycar };

    VehicleType type = VehicleType::AirBalloon;
    MaterialPtr Main;
    std::vector<TexturePtr> AirBalloon;
    std::vector<TexturePtr> Cycle;
    std::vector<TexturePtr> Drone;
    std::vector<TexturePtr> Helicopter;
    std::vector<TexturePtr> Flycar;

    /// A stored index outside the array changes nothing.
    void ApplyTexture();

private:
    void onEnable() override { ApplyTexture(); }
};

/// Gives a bike one of its textures at random when it is created.
class BikeTextureChanger : public Behaviour {
public:
    std::vector<Ref<MeshRenderer>> bikeRenderer;
    std::vector<TexturePtr> bikeTextures;

private:
    void onCreate() override;
};

/// Marks a vehicle with its number.
class CarIndex : public Component {
public:
    // Nothing reads these.
    int myVehicalIndex = 0;
    Ref<Object> VehicleParent;
};

}  // namespace tocalune
