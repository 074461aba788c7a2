/*
 * Declares the separate pieces of hair, headgear, face detail and gear that can be put on a
 * person, each as a function that turns a PersonLook into a kit::Shape. They share one signature,
 * so a caller can choose among them or add their results together without treating any piece
 * differently. The look comes in by const reference and the shape goes out by value, so nothing
 * here passes state from one piece to another.
 */
#pragma once

#include "content/models/person_looks.h"

/// The pieces that a PersonLook chooses from.
namespace tocalune::wardrobe {

// Hair and hats
kit::Shape cropped(const PersonLook& look);
kit::Shape bun(const PersonLook& look);
kit::Shape fringeOfHair(const PersonLook& look);
kit::Shape pigtails(const PersonLook& look);
kit::Shape quiff(const PersonLook& look);
kit::Shape afro(const PersonLook& look);
kit::Shape mohawk(const PersonLook& look);
kit::Shape horns(const PersonLook& look);
kit::Shape wildHair(const PersonLook& look);
kit::Shape curlers(const PersonLook& look);
kit::Shape sweatband(const PersonLook& look);
kit::Shape beanie(const PersonLook& look);
kit::Shape sunHat(const PersonLook& look);
kit::Shape safariHat(const PersonLook& look);
kit::Shape bowler(const PersonLook& look);
kit::Shape chefsHat(const PersonLook& look);

// Faces
kit::Shape moustache(const PersonLook& look);
kit::Shape beard(const PersonLook& look);
kit::Shape spectacles(const PersonLook& look);
kit::Shape banditMask(const PersonLook& look);
kit::Shape rosyCheeks(const PersonLook& look);

// Gear
kit::Shape necklace(const PersonLook& look);
kit::Shape bowTie(const PersonLook& look);
kit::Shape backpack(const PersonLook& look);
kit::Shape balloon(const PersonLook& look);
kit::Shape baseballBat(const PersonLook& look);
kit::Shape badge(const PersonLook& look);
kit::Shape pointedTail(const PersonLook& look);

}  // namespace tocalune::wardrobe
