#pragma once

#include "platform/render/gl.h"
#include "platform/render/view.h"

namespace tocalune {

/// Paints the sky above the horizon, before all else.
class SkyPass {
public:
    SkyPass();

    void draw(const View& view) const;

private:
    gl::Program program_;
};

}  // namespace tocalune
