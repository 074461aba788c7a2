/*
 * Chooses vehicle textures in two ways: by an index stored in the preferences, read again at each
 * enabling, or at random once at creation.
 */
#include "game/vehicles/vehicle_skins.h"

#include "engine/core/random.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/services/preferences.h"

namespace tocalune {

void TextureSetVehicles::ApplyTexture() {
    const auto apply = [this](const char* key, const std::vector<TexturePtr>& textures) {
        const int index = preferences().getInt(key);
        if (Main && index >= 0 && index < std::ssize(textures)) Main->setMainTexture(textures[index]);
    };
    // Each case returns, so the warning is reached only by a value outside the enum.
    switch (type) {
        case VehicleType::AirBalloon: return apply("balloon", AirBalloon);
        case VehicleType::Cycle: return apply("Bicycle", Cycle);
        case VehicleType::Drone: return apply("drone", Drone);
        case VehicleType::Helicopter: return apply("heli", Helicopter);
        case VehicleType::Flycar: return apply("flycar", Flycar);
    }
    logWarning("Unhandled vehicle type: {}", static_cast<int>(type));
}

void BikeTextureChanger::onCreate() {
    if (bikeTextures.empty()) return;
    // Picked once, before the loop, so that all the bike's renderers get the same texture.
    const TexturePtr& texture = random().pick(bikeTextures);
    for (const Ref<MeshRenderer>& renderer : bikeRenderer)
        renderer->ensureMaterial().setTexture("_MainTexture", texture);
}

}  // namespace tocalune
