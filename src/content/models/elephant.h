#pragma once

namespace tocalune {

class Object;

/// Makes the elephant's joints below that object, standing on its origin and facing +z; it is 2.8 m tall. They are
/// body > head > eyes, jaw, earL, earR, trunk1 > ... > trunk6; body > tail; and body > foreLegL, foreLegR.
void buildElephant(Object& figure);

inline constexpr int trunkSegments = 6;

}  // namespace tocalune
