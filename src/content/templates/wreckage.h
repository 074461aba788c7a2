#pragma once

#include "engine/core/template.h"

/// What is left of things that break or blow up. It all clears itself away.
namespace tocalune::wreckage {

// These take the place of the item as it leaves the hand: they fly on whole, and go to pieces at the first touch.
Template smashingBottle();
Template burstingMelon();

/// Made under the bomb, which it hides. Its embers set fire to visitors who stand close.
Template explosion();

}  // namespace tocalune::wreckage
