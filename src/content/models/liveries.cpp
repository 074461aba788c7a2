/*
 * Makes the textures that vehicles can wear, and gives a shape the texture coordinates that let
 * any of them fit. The list is built on the first call and shared from then on.
 */
#include "content/models/liveries.h"

#include "content/models/hand_skins.h"
#include "content/palette.h"

namespace tocalune {
namespace {

TexturePtr racingStripes(Color paint, Color stripe) {
    return paintTexture(128, 2, [=](Vec2 uv) {
        const float offMiddle = std::abs(uv.x - 0.5f);
        // Measured from the middle, so one test gives two stripes: 0.415 to 0.48 and 0.52 to 0.585
        // of the width.
        return offMiddle > 0.02f && offMiddle < 0.085f ? stripe : paint;
    });
}

}  // namespace

const std::vector<TexturePtr>& liveries() {
    static const std::vector<TexturePtr> all = [] {
        std::vector textures{racingStripes(palette::coral, palette::panel),
                             racingStripes(palette::teal, palette::banana),
                             racingStripes(palette::grape, palette::panel)};
        textures.insert(textures.end(), handSkins().begin(), handSkins().end());
        return textures;
    }();
    return all;
}

kit::Shape underLivery(const kit::Shape& paintwork) {
    const Mesh& mesh = paintwork.mesh();
    const kit::Extent extent = paintwork.bounds();
    kit::Shape covered;
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Each vertex's place in the bounding box, from 0 to 1. Height is ignored, so points above
        // one another get the same texel.
        const Vec3 share = (mesh.vertices[i] - extent.low) / extent.size();
        covered.addVertex(mesh.vertices[i], mesh.normals[i], mesh.colors[i], {share.x, share.z});
    }
    for (std::size_t i = 0; i < mesh.triangles.size(); i += 3) {
        covered.addTriangle(mesh.triangles[i], mesh.triangles[i + 1], mesh.triangles[i + 2]);
    }
    return covered;
}

}  // namespace tocalune
