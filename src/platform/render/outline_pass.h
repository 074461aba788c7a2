#pragma once

#include "platform/render/draw_list.h"

namespace tocalune {

/// Rims the highlighted objects: each is drawn again in one colour, a little aside in every direction, everywhere
/// but over itself.
class OutlinePass {
public:
    OutlinePass();

    void draw(const Gatherer& gatherer, const View& view) const;

private:
    void drawRim(const DrawItems& parts, Vec2 reach) const;

    gl::Program program_;
};

}  // namespace tocalune
