#pragma once

#include "content/models/kit_shape.h"

/// Ever larger amounts of gold, for the pictures of prizes. They face +z.
namespace tocalune::treasure {

kit::Shape oneCoin();
kit::Shape fewCoins();
kit::Shape coinStacks();
kit::Shape moneyBag();
kit::Shape chest();

}  // namespace tocalune::treasure
