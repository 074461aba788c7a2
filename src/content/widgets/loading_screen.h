#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tocalune {

/// The game's name in bouncing letters, 620 x 230 in size.
Object& addLogo(Object& parent, Vec2 anchorPoint, Vec2 offset);
/// A whole opaque screen of sky and hills, which takes every touch.
Object& addCountryside(Object& parent, std::string name);

/// A whole opaque screen with a bar, a percentage, a parade of animals, and a "Spinner" for its owner to turn.
struct LoadingScreen {
    Object& root;  ///< has the name, and begins hidden
    Image& fillBar;
    Text& loadingText;
};
LoadingScreen addLoadingScreen(Object& parent, std::string name);
/// The same screen without the bar, for a wait that nothing counts. It begins hidden.
Object& addPlainLoadingScreen(Object& parent, std::string name);

}  // namespace tocalune
