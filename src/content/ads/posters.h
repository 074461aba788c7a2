#pragma once

#include <span>

#include "engine/core/color.h"

namespace tocalune {

class Object;
struct AdViewLayout;

/// Something in the zoo that the house ads praise.
struct Attraction {
    const char* emoji;
    const char* props;  ///< an emoji that circles it
    const char* headline;
    const char* slogan;
    Color color;
};

std::span<const Attraction> attractions();

/// Fills its parent.
Object& addPoster(Object& parent, const Attraction& attraction);
/// A banner or the medium rectangle, placed on its parent as the layout says.
void addSmallAd(Object& parent, const Attraction& attraction, const AdViewLayout& layout);

}  // namespace tocalune
