#pragma once

#include "engine/core/template.h"

/// Everything that the monkey can take in its hand. Each comes at the size it has in the world, with a dynamic body,
/// one collider, an outline, and the name, tag and flags that the hand goes by.
namespace tocalune::items {

// The errands. The five lost things have a scale of 1 and are named as their tasks.
Template gateKey();
Template cap();
Template headphones();
Template waterBottle();
Template glasses();
Template camera();

// Food and drink
Template apple();
Template orange();
Template banana();
Template coconut();
Template pineapple();
Template watermelon();  ///< bursts where it lands
Template cola();
Template limeSoda();
Template grapeSoda();
Template coffee();
Template bottle();  ///< smashes where it lands

// Guns, which still need their `playerCamera`
Template pistol();
Template rifle();
Template drumGun();
Template blunderbuss();
Template bananaGun();
Template electricGun();
Template moneyGun();

// Mischief
Template bomb();
Template poo();
Template pee();  ///< the stream and its puddle, along -z; not an item
Template dart();
Template basketball();
Template knife();
Template baseballBat();
Template cricketBat();
Template lighter();
Template boxingGlove();
Template axe();
Template knuckleDuster();
Template cactus();
Template shocker();
Template faceMask();
Template helmet();
Template pacifier();

/// Makes an item that rests on the point `surface`, turned by `angles`. A kind that returns home gets its anchor.
Object& place(const Template& item, Vec3 surface, Vec3 angles = {});

}  // namespace tocalune::items
