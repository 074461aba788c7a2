/*
 * Builds progress bars from two nested shapes, a translucent dark track and inside it the coloured
 * fill that is returned for the caller to drive.
 */
#include "content/widgets/bars.h"

#include "content/widgets/shapes.h"
#include "engine/core/object.h"

namespace tocalune {
namespace {

constexpr Color trackColor = palette::ink.withAlpha(0.55f);

// The colour goes to the outline alone, so `width` is the thickness of the ring.
Image& addRing(Object& parent, std::string name, const Placement& placement, Color color, float width) {
    Image& ring = addShape(parent, std::move(name), placement, Color::white());
    ring.hollow = true;
    ring.outlineWidth = width;
    ring.outlineColor = color;
    return ring;
}

}  // namespace

Image& addBar(Object& parent, std::string name, const Placement& placement, Color color) {
    Object& track = addShape(parent, "Track", placement, trackColor).object();
    // The rim is 14% of the height, within limits: a bar 40 high would get 5.6 and is held to 5.
    const float rim = std::clamp(placement.size.y * 0.14f, 2.0f, 5.0f);
    Image& fill = addShape(track, std::move(name), stretched(Vec2(rim)), color.lighter(0.35f));
    fill.bottomColor = color;
    fill.fillAmount = 0;
    return fill;
}

Image& addRingBar(Object& parent, std::string name, const Placement& placement, Color color) {
    constexpr float rim = 2;
    // A ring 100 across is 16 thick with a fill of 12. The size must be above 25, or no width is
    // left for the fill.
    const float width = placement.size.x * 0.16f;
    Object& track = addRing(parent, "Track", placement, trackColor, width).object();
    Image& fill = addRing(track, std::move(name), stretched(Vec2(rim)), color, width - 2 * rim);
    fill.fill = Image::Fill::Radial;
    fill.fillAmount = 0;
    return fill;
}

}  // namespace tocalune
