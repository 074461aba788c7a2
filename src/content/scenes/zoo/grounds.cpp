/*
 * Runs the builders of the zoo's common surroundings, giving some the whole zoo and others only
 * its scenery.
 */
#include "content/scenes/zoo/grounds.h"

#include "content/scenes/zoo/ground.h"
#include "content/scenes/zoo/zoo.h"

namespace tocalune {

void addGrounds(Zoo& zoo) {
    addGround(zoo);
    addWalls(zoo.scenery);
    addEntranceArch(zoo.scenery);
    addFountain(zoo);
    addParkland(zoo.scenery);
    addPaths(zoo.scenery);
}

}  // namespace tocalune
