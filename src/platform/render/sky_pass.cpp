#include "platform/render/sky_pass.h"

#include "platform/render/render_target.h"

namespace tocalune {

namespace {

const char* const fragmentShader = R"(
    in vec2 spot;
    uniform vec3 forward, across, upward, towardSun, zenith, horizon;
    out vec4 result;
    const vec3 sunColor = vec3(1.0, 0.98, 0.86);
    void main() {
        vec3 ray = normalize(forward + across * spot.x + upward * spot.y);
        float low = 1.0 - max(ray.y, 0.0);
        vec3 sky = mix(zenith, horizon, low * low * low);
        float offSun = 1.0 - dot(ray, towardSun);
        result = vec4(mix(sky, sunColor, min(0.006 / (offSun + 0.004), 1.0)), 1.0);
    }
)";

}  // namespace

SkyPass::SkyPass() : program_(coverShader, fragmentShader) {}

void SkyPass::draw(const View& view) const {
    program_.use();
    program_.set("forward", view.forward);
    program_.set("across", view.right / view.zoom.x);
    program_.set("upward", view.up / view.zoom.y);
    program_.set("towardSun", view.daylight.towardSun);
    program_.set("zenith", rgb(view.daylight.zenith));
    program_.set("horizon", rgb(view.daylight.horizon));
    coverTarget();
}

}  // namespace tocalune
