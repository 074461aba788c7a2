/*
 * Swaps a visitor's mesh for its skeleton on request, and back again each time the component is
 * enabled.
 */
#include "game/visitors/skeleton_replace.h"

namespace tocalune {

void skeletonreplace::onEnable() {
    // The first one enabled keeps the shared Instance; later ones leave it alone.
    if (!Instance) Instance = this;
    if (skeleton) skeleton->setActive(false);
    if (VisitorMesh) VisitorMesh->setActive(true);
}

void skeletonreplace::ReplaceModel() {
    if (!skeleton || !VisitorMesh) {
        logWarning("Skeleton or VisitorMesh missing or destroyed.");
        return;
    }
    skeleton->setActive(true);
    VisitorMesh->setActive(false);
}

}  // namespace tocalune
