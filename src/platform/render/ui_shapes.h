#pragma once

#include "platform/render/ui_batch.h"

namespace tocalune {

class Image;
struct UiFrame;

/// Adds an image's shadow, body and outline. `frame` leads to pixels. Edges are smoothed by a fringe of triangles one
/// pixel wide, which costs a software rasteriser far less than working out a distance for every pixel of a panel.
void tessellate(const Image& image, const UiFrame& frame, float opacity, GLuint texture, UiBatch& batch);

}  // namespace tocalune
