/*
 * Declares the pass that collects lines, labels and particles as quads, with one entry for the
 * scene and one for the map's lines.
 */
#pragma once

#include "platform/render/label_cache.h"
#include "platform/render/quad_batch.h"
#include "platform/render/texture_cache.h"
#include "platform/render/view.h"

namespace tocalune {

class LineRenderer;
class ParticleSystem;
class WorldLabel;

/// Draws what is made of unlit quads: lines, labels and particles.
class EffectsPass {
public:
    EffectsPass(TextureCache& textures, LabelCache& labels);

    void draw(const View& view);
    void drawMapLines(const Mat4& worldToClip);

private:
    void addLine(const LineRenderer& line);
    void addLabel(const WorldLabel& label, const View& view);
    void addParticles(const ParticleSystem& system, const View& view);

    TextureCache& textures_;
    LabelCache& labels_;
    // Both public draws fill this batch and end by flushing it.
    QuadBatch quads_;
    // For lines without a texture.
    TexturePtr blank_;
    TexturePtr softDot_;
};

}  // namespace tocalune
