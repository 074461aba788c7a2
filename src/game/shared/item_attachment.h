#pragma once

namespace tocalune {

class Object;

/// Puts an item exactly on an anchor, at the size it has in the world, and takes it out of physics.
void attachItem(Object& item, Object& anchor);
/// Lets it fall from where it is.
void releaseItem(Object& item);

}  // namespace tocalune
