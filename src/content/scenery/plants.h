#pragma once

#include "content/scenery/scenery.h"

namespace tocalune {

class Random;

/// What grows. Trees are about 5 m tall and 4 m across, and stop things only with their trunks.
namespace props {

const Prop& roundTree();
const Prop& blossomTree();
const Prop& goldenTree();
const Prop& pineTree();
const Prop& palmTree();
const Prop& acacia();

// These stop nothing.
const Prop& bush();
const Prop& floweringBush();
const Prop& fern();
const Prop& grassTuft();
/// A clump in one of a few colours, chosen by any number.
const Prop& flowers(int variety);

/// About 1 m across.
const Prop& rock();

}  // namespace props

/// Places a prop with a random yaw, a little larger or smaller than `scale`.
void plant(Scenery& scenery, const Prop& prop, Vec3 position, Random& random, float scale = 1);
/// A round bed of flowers with a low stone rim, which can be walked over.
void addFlowerBed(Scenery& scenery, Vec3 centre, float radius, int variety = 0);
/// A solid hedge, 0.9 m high.
void addHedge(Scenery& scenery, Vec3 from, Vec3 to);

}  // namespace tocalune
