#pragma once

#include "content/models/kit_shape.h"

/// What a picnic is made of.
namespace tocalune::models {

// Standing on the origin.
kit::Shape blanket(Color color);
kit::Shape hamper();
kit::Shape parasol(Color color);
kit::Shape picnicTable();
kit::Shape teaSet();
kit::Shape barbecue();

// Centred on the origin, and all about 0.25 m across.
kit::Shape tomato();
kit::Shape creamPie();
kit::Shape cupcake();
kit::Shape cabbage();

}  // namespace tocalune::models
