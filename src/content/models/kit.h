#pragma once

#include <string>
#include <vector>

#include "content/models/kit_shape.h"

namespace tocalune {
class MeshRenderer;
class Object;
}  // namespace tocalune

/// The shapes that every model is made of. A model is a function that adds them up:
///
///     Shape mushroom() {
///         return cylinder(0.1f, 0.3f, palette::panel) + dome(0.25f, palette::coral).at(0, 0.3f, 0);
///     }
///     addPart(lawn, "Mushroom", meshOf<mushroom>(), {2, 0, 1});
///
/// `sides` is the number of faces around a shape. The triangle counts given are those at the default.
namespace tocalune::kit {

// Centred on the origin.

/// 80 triangles; 24 with 6 sides, 48 with 8, 224 with 16.
Shape sphere(float radius, Color color = {}, int sides = 10);
Shape ellipsoid(Vec3 radii, Color color = {}, int sides = 10);
/// 12 triangles.
Shape box(Vec3 size, Color color = {});
/// Edges rounded by `radius`, in `steps` faces each. 44 triangles; 108 with 2 steps.
Shape roundedBox(Vec3 size, float radius, Color color = {}, int steps = 1);
/// Lying flat, `thickness` being the radius of its tube. 144 triangles.
Shape torus(float radius, float thickness, Color color = {}, int sides = 12, int tubeSides = 6);
/// Lying flat, seen from above.
Shape disc(float radius, Color color = {}, int sides = 12);
/// Upright, seen from -z, with its texture the right way round: (0, 0) is its bottom left.
Shape quad(Vec2 size, Color color = {});
/// An outline in x and y that does not cross itself, given `depth` along z.
Shape extrude(const std::vector<Vec2>& outline, float depth, Color color = {});
/// A white ball with a pupil and a glint, looking along +z. 82 triangles.
Shape eye(float radius, Color pupil = Color::hex(0x2A1C14), int sides = 8);

// Standing on the origin.

/// 40 triangles.
Shape cylinder(float radius, float height, Color color = {}, int sides = 10);
Shape cone(float radius, float height, Color color = {}, int sides = 10);
Shape frustum(float bottomRadius, float topRadius, float height, Color color = {}, int sides = 10);
/// The upper half of a ball, open below. 50 triangles.
Shape dome(float radius, Color color = {}, int sides = 10);
/// A profile of {radius, height} points spun around y, from the bottom up the outside (and on down the inside of a
/// hollow thing). A radius of 0 closes an end. It is smooth but for corners sharper than 60 degrees.
Shape lathe(const std::vector<Vec2>& profile, Color color = {}, int sides = 10);

// Between points.

/// With round ends, centred on the two points. 64 triangles; 48 with 6 sides.
Shape capsule(Vec3 from, Vec3 to, float radius, Color color = {}, int sides = 8);
/// A capsule that tapers.
Shape limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color = {}, int sides = 8);
/// With flat ends: bars, posts and spokes. 24 triangles.
Shape rod(Vec3 from, Vec3 to, float radius, Color color = {}, int sides = 6);
/// Along a smooth curve through two or more points, with `steps` rings from each to the next and blunt ends. The
/// radii are spread evenly from end to end: one for a pipe, two for a taper, more for a swelling.
Shape tube(const std::vector<Vec3>& points, const std::vector<float>& radii, Color color = {}, int sides = 6,
           int steps = 3);

// Outlines and curves.

std::vector<Vec2> starOutline(int points, float outerRadius, float innerRadius);
/// The outline with its corners cut; each pass doubles its points.
std::vector<Vec2> roundedOutline(std::vector<Vec2> outline, int passes = 1);
/// Points on a circle in x and y, the angles running from +x toward +y: handles, arches and smiles for `tube`.
std::vector<Vec3> arc(float radius, float fromDegrees, float toDegrees, int points = 5);

/// For `patterned`: that many wedges around the y axis, in two colours by turns, as on a parasol.
Shape::Paint gores(int count, Color first, Color second);

// Into the scene.

/// The mesh of a model, built at the first call and shared from then on.
template <auto model>
const MeshPtr& meshOf() {
    static const MeshPtr mesh = model().build();
    return mesh;
}

/// Draws the mesh on that object, in its vertex colours.
MeshRenderer& show(Object& object, MeshPtr mesh);
/// A new child that draws the mesh.
Object& addPart(Object& parent, std::string name, MeshPtr mesh, Vec3 localPosition = {});

}  // namespace tocalune::kit
