#include "content/scenes/zoo/zoo.h"

namespace tocalune {

void buildZoo(Scene& scene) {
    [[maybe_unused]] Zoo zoo{scene};
}

}  // namespace tocalune
