#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace tocalune {

/// Names the kind of a food or drink, which decides how the hand holds it.
class FruitItem : public Behaviour {
public:
    std::string fruitType;
};

/// The item's `fruitType`; empty when there is no item or it is not a food or drink.
inline std::string fruitTypeOf(const Ref<Object>& item) {
    const Ref<FruitItem> fruit = item ? item->get<FruitItem>() : nullptr;
    return fruit ? fruit->fruitType : std::string();
}

}  // namespace tocalune
