#include "content/scenes/zoo/zoo.h"

#include "content/scenes/zoo/grounds.h"

namespace tocalune {

void buildZoo(Scene& scene) {
    Zoo zoo{scene};
    addGrounds(zoo);
}

}  // namespace tocalune
