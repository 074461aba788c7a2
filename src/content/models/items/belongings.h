#pragma once

#include "content/models/kit_shape.h"

/// What the errands are about, and what visitors can be made to wear. All face +z, at their size in the world.
namespace tocalune::models {

kit::Shape gateKey();      ///< points up, from the neck of its bow
kit::Shape cap();          ///< 0.34 across, from the middle of its rim
kit::Shape headphones();   ///< 0.32 between the cups and 0.24 from there up to the band
kit::Shape waterBottle();  ///< 0.44 tall
kit::Shape glasses();      ///< 0.46 across, from the bridge
kit::Shape photoCamera();  ///< 0.36 across

kit::Shape faceMask();  ///< from the surface of the face
kit::Shape helmet();    ///< from the middle of the head
kit::Shape pacifier();  ///< from the lips

}  // namespace tocalune::models
