/*
 * Sets the model's scale each frame by who holds the item: the held share applies at once, while
 * growing back is gradual.
 */
#include "content/templates/shrinks_in_hand.h"

#include "engine/graphics/mesh_renderer.h"

namespace tocalune {

void ShrinksInHand::onLateUpdate() {
    constexpr float regrowth = 3;  // of its full size, each second
    const Ref<Object> holder = object().parent()->parent();
    const bool held = holder && holder->getInParents<FirstPerson>();
    // From a share of 0.5 the way back takes 0.5 / 3, about 0.17 seconds.
    const float size = held ? share_ : moveTowards(size_, 1, regrowth * deltaTime());
    if (size == size_) return;
    size_ = size;
    object().setLocalScale(fullScale_ * size);
}

}  // namespace tocalune
