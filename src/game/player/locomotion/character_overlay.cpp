/*
 * Puts a crosshair and, if asked for, meters for stamina and the survival stats on a canvas below
 * the camera, then sets how full the meters are. Building needs playerCamera and should happen
 * once, before the first update. The meter images are matched to their stats by position in the
 * table, so both must keep the same order.
 */
#include <array>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "game/player/locomotion/character.h"

namespace tocalune {
namespace {

constexpr Vec2 crosshairSize{25, 25};
constexpr Vec2 normalMeterSizeDelta{175, 12};
constexpr Vec2 normalStamMeterSizeDelta{330, 5};
constexpr Color meterBackground = Color::black().withAlpha(0.5f);

struct StatMeter {
    StatSelector stat;
    const char* name;
    Color color;
};
constexpr std::array<StatMeter, 3> statMeters{{
    {StatSelector::Health, "Health Meter", Color::hex(0xE5484D)},
    {StatSelector::Hydration, "Hydration Meter", Color::hex(0x3FB8D9)},
    {StatSelector::Hunger, "Hunger Meter", Color::hex(0xFF9F2E)},
}};

Image& addImage(Object& parent, std::string name, const Placement& placement, Color color = Color::white()) {
    auto& image = addRect(parent, std::move(name), placement).add<Image>();
    image.color = color;
    return image;
}

// A canvas that is already there is used as it is; the sort order is set only on a new one.
Object& canvasBelow(Object& camera) {
    if (const Ref<Canvas> existing = camera.getInChildren<Canvas>()) return existing->object();
    Object& made = camera.addChild("AutoCrosshair");
    made.add<Canvas>().sortOrder = -1;  // under the scene's own panels
    return made;
}

}  // namespace

void TessarkCharacterAIO::buildOverlay() {
    Object& canvas = canvasBelow(playerCamera->object());
    if (autoGenerateCrosshair && crosshairSprite) {
        crosshairImg = addImage(canvas, "Crosshair", centred(crosshairSize));
        crosshairImg->sprite = crosshairSprite;
    }
    // Returning here leaves stamMeter and statMeters_ empty, and updateMeters then does nothing.
    if (!drawPrimitiveUI) return;

    // Background and meter share one placement, so the background shows where the meter is not
    // filled.
    const Placement staminaPlace = at(anchor::bottom, {0, 22}, normalStamMeterSizeDelta);
    addImage(canvas, "Stam BG", staminaPlace, meterBackground);
    stamMeter = addImage(canvas, "Stam Meter", staminaPlace);

    const Placement statsPlace = at(anchor::bottomLeft, {110, 52}, {200, 84});
    addImage(canvas, "Stats Panel BG", statsPlace, meterBackground);
    Object& panel = addRect(canvas, "Stats Panel", statsPlace);
    panel.add<ColumnLayout>();
    for (const StatMeter& meter : statMeters) {
        // A second build would append three more images, and statMeters.at would then throw in
        // updateMeters.
        statMeters_.emplace_back(addImage(panel, meter.name, centred(normalMeterSizeDelta), meter.color));
    }
}

void TessarkCharacterAIO::updateMeters() {
    // A level of 25 out of 50 fills half. Stamina, like the default level of each stat below, must
    // not be zero, as it is the divisor.
    if (stamMeter) stamMeter->fillAmount = currentStaminaLevel / Stamina;
    for (std::size_t i = 0; i < statMeters_.size(); ++i) {
        const StatSelector stat = statMeters.at(i).stat;
        statMeters_[i]->fillAmount = currentSurvivalStats.level(stat) / defaultSurvivalStats.level(stat);
    }
}

}  // namespace tocalune
