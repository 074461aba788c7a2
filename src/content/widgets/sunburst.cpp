/*
 * Lays twelve translucent triangles round one point, all under a single object whose Whirl turns
 * them together.
 */
#include "content/widgets/sunburst.h"

#include "content/widgets/motion.h"
#include "content/widgets/shapes.h"

namespace tocalune {

void addSunburst(Object& parent, Vec2 centre) {
    constexpr int rays = 12;
    constexpr Vec2 raySize{340, 1300};
    Object& burst = addRect(parent, "Sunburst", centred({}, centre));
    burst.add<Whirl>(9.0f);
    for (int i = 0; i < rays; ++i) {
        Image& ray =
            addShape(burst, "Ray", {.pivot = anchor::bottom, .size = raySize}, Color::white().withAlpha(0.12f), 0);
        // The narrow end sits on the pivot. Each ray spans about 15 degrees of its 30, leaving
        // equal gaps.
        ray.polygon = {anchor::bottom, anchor::topRight, anchor::topLeft};
        ray.object().setLocalEuler({0, 0, 360.0f * static_cast<float>(i) / rays});
    }
}

}  // namespace tocalune
