#pragma once

#include <string>

#include "content/palette.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {

// Both begin empty, and give the image whose fill amount shows. It has the name; its parent is the track.
Image& addBar(Object& parent, std::string name, const Placement& placement, Color color = palette::grass);
Image& addRingBar(Object& parent, std::string name, const Placement& placement, Color color = palette::banana);

}  // namespace tocalune
