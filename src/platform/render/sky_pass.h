#pragma once

#include "platform/render/gl.h"
#include "platform/render/view.h"

namespace tocalune {

/// Fills whatever nothing solid covers with the sky and its sun.
class SkyPass {
public:
    SkyPass();

    void draw(const View& view) const;

private:
    gl::Program program_;
};

}  // namespace tocalune
