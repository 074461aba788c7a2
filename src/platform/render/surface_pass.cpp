/*
 * Draws items with two programs built from one source, of which the textured one also looks up a
 * picture. The vertex stage hands on the colour in shade and, apart from it, what the sun adds;
 * the fragment stage scales that second part by the shadow map. Drawing first gives both programs
 * the view and the shadows, then takes the items in order and sets a material only where it
 * changes. Lists that keep equal materials together therefore need the fewest changes.
 */
#include "platform/render/surface_pass.h"

namespace tocalune {

namespace {

// Dividing each axis of the pose by its squared length keeps normals right under uneven scaling:
// an axis of length 2 becomes one of 0.5. This needs axes at right angles. `lit` at 0 removes sun,
// shade and haze and leaves the base colour, and `translucent` at 0 forces alpha to 1. Sunlit
// colours above 1 are divided by their brightest channel, which keeps their hue. All colours leave
// multiplied by alpha, as Blending expects. The shadow is looked up 0.06 off the surface, along
// its normal.
const char* const vertexShader = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec3 normal;
    layout(location = 2) in vec4 color;
    layout(location = 3) in vec2 uv;
    uniform mat4 pose, worldToClip;
    uniform vec3 eye, towardSun, sunlight, skyLight, groundLight, hazeColor;
    uniform vec2 hazeRange, textureOffset;
    uniform vec4 tint;
    uniform float gloss, lit, translucent;
    out vec4 inShade;
    out vec3 fromSun, shadow;
    #ifdef TEXTURED
    out vec3 uvAndHaze;
    #endif

    float brightest(vec3 color) { return max(color.r, max(color.g, color.b)); }

    void main() {
        vec3 world = (pose * vec4(position, 1.0)).xyz;
        vec3 x = pose[0].xyz, y = pose[1].xyz, z = pose[2].xyz;
        vec3 facing = normalize(mat3(x / dot(x, x), y / dot(y, y), z / dot(z, z)) * normal);
        vec3 toEye = eye - world;
        float away = length(toEye);
        toEye /= away;

        vec4 base = color * tint;
        float alpha = mix(1.0, base.a, translucent);
        float rim = 1.0 - abs(dot(facing, toEye));
        vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5);
        ambient += 0.16 * rim * rim * (1.0 - facing.y * facing.y);
        float sun = 0.84 * smoothstep(-0.4, 0.9, dot(facing, towardSun));
        float glint = pow(max(dot(facing, normalize(towardSun + toEye)), 0.0), 16.0);
        float haze = lit * clamp((away - hazeRange.x) / (hazeRange.y - hazeRange.x), 0.0, 1.0);

        // Shade deepens a colour instead of greying it, and the sun takes that back.
        vec3 hue = (base.rgb + 0.01) / (brightest(base.rgb) + 0.01);
        vec3 deepening = 0.22 * (1.0 - hue);
        vec3 shaded = base.rgb * ambient * (1.0 - deepening);
        vec3 sunlit = shaded + base.rgb * (sunlight + ambient * deepening) * sun;
        sunlit = sunlit / max(brightest(sunlit), 1.0) + 0.5 * gloss * glint * sun;

        inShade = vec4(mix(base.rgb, shaded, lit) * (1.0 - haze), 1.0) * alpha;
        fromSun = (sunlit - shaded) * (lit * (1.0 - haze) * alpha);
        #ifdef TEXTURED
        uvAndHaze = vec3(uv + textureOffset, haze * alpha);
        #else
        inShade.rgb += hazeColor * (haze * alpha);
        #endif
        shadow = shadowSpot(world + facing * 0.06);
        gl_Position = worldToClip * vec4(world, 1.0);
    }
)";

// Haze is added after the texel has been multiplied in, so the picture doesn't tint it, and it is
// scaled by the texel's alpha, so clear parts stay clear. The plain program already has its haze
// from the vertex stage. Texels are expected to be premultiplied, as TextureCache makes them.
const char* const fragmentShader = R"(
    in vec4 inShade;
    in vec3 fromSun, shadow;
    #ifdef TEXTURED
    in vec3 uvAndHaze;
    uniform sampler2D picture;
    uniform vec3 hazeColor;
    #endif
    out vec4 result;

    void main() {
        result = inShade + vec4(fromSun * sunAt(shadow), 0.0);
        #ifdef TEXTURED
        vec4 texel = texture(picture, uvAndHaze.xy);
        result = result * texel + vec4(hazeColor * (uvAndHaze.z * texel.a), 0.0);
        #endif
    }
)";

// GLSL needs a function declared before its use, so the shadow code goes ahead of the shader that
// calls it, and the defines ahead of both.
gl::Program makeProgram(const std::string& defines) {
    return {defines + ShadowMap::vertexCode + vertexShader, defines + ShadowMap::fragmentCode + fragmentShader};
}

void applyView(const gl::Program& program, const View& view) {
    const Daylight& light = view.daylight;
    program.set("worldToClip", view.worldToClip);
    program.set("eye", view.eye);
    program.set("towardSun", light.towardSun);
    program.set("sunlight", rgb(light.sunlight));
    program.set("skyLight", rgb(light.skyLight));
    program.set("groundLight", rgb(light.groundLight));
    // The same colour that the sky has at its horizon, so distant parts fade into it.
    program.set("hazeColor", rgb(light.horizon));
    program.set("hazeRange", Vec2(light.hazeStart, light.hazeEnd));
}

void applyMaterial(const gl::Program& program, const Material& material) {
    program.set("tint", material.color);
    program.set("gloss", material.gloss);
    // The flags become 0 or 1 because the shader multiplies and mixes by them instead of
    // branching.
    program.set("lit", material.unlit ? 0.0f : 1.0f);
    program.set("translucent", material.translucent ? 1.0f : 0.0f);
    program.set("textureOffset", material.textureOffset);
}

}  // namespace

SurfacePass::SurfacePass() : plain_(makeProgram("")), textured_(makeProgram("#define TEXTURED\n")) {}

void SurfacePass::draw(const DrawItems& items, const View& view, const ShadowMap& shadows, gl::Pace pace) const {
    // Uniforms belong to a program, so both get them before the loop below switches between the
    // two.
    for (const gl::Program* program : {&textured_, &plain_}) {
        program->use();
        applyView(*program, view);
        shadows.applyTo(*program);
    }
    gl::Pacer pacer(pace);
    const Material* applied = nullptr;
    for (const DrawItem& item : items) {
        const gl::Program& program = item.texture ? textured_ : plain_;
        // Compares pointers, and starts from null so that the first item is applied. Materials A,
        // A, B are set twice. Program and texture also change only here, so neighbours that share
        // a material must share a texture too.
        if (std::exchange(applied, item.material) != item.material) {
            program.use();
            applyMaterial(program, *item.material);
            if (item.texture) glBindTexture(GL_TEXTURE_2D, item.texture);
        }
        item.draw(program);
        pacer.drew(item.triangles());
    }
}

}  // namespace tocalune
