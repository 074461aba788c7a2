#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "content/models/kit_shape.h"
#include "engine/core/ref.h"

namespace tocalune {

class MeshRenderer;
class Object;
class Scene;
class WorldLabel;

/// A model that stands on the origin with its front to +z, for use many times over.
struct Prop {
    kit::Shape near;
    kit::Shape far;      ///< shown in its place from afar; empty for what is too small to be missed
    Vec3 solid;          ///< the size of its collider; zero lets everything through
    bool round = false;  ///< the collider is a post, not a box
};

/// Everything in a scene that never moves. It is merged into a few meshes, one for each square of ground, which cast
/// true shadows and show on the map. Positions are in world space, yaws in degrees.
class Scenery {
public:
    /// `cellSize` is the side of each square, in metres. Smaller squares leave out more of a dense scene beside or
    /// behind the view, for a few more draws.
    explicit Scenery(Scene& scene, float cellSize = 9);
    Scenery(const Scenery&) = delete;
    Scenery& operator=(const Scenery&) = delete;
    /// The meshes stay with the scene; only the room that they had for growing is given back.
    ~Scenery();

    /// Keep what lies on the ground between 0.01 and 0.04 high, under the shadows of moving things.
    void add(const kit::Shape& shape);
    /// Trim that is left out from about 20 m away.
    void addDetail(const kit::Shape& shape);
    void place(const Prop& prop, Vec3 position, float yaw = 0, float scale = 1);

    // Colliders, which are not seen.
    Object& addBox(Vec3 centre, Vec3 size, float yaw = 0);
    Object& addPost(Vec3 foot, float radius, float height);

    /// Tells the renderer of a wall that faces the direction `yaw`, so that it can leave out what that hides.
    void addOccluder(Vec3 centre, Vec2 size, float yaw = 0);
    /// Text for those who stand in the direction `yaw` from it.
    WorldLabel& addLabel(std::string text, Vec3 position, float yaw, float height, Color color);

private:
    using Cell = std::pair<int, int>;

    Cell cellOf(Vec3 position) const;
    MeshRenderer& chunk(Cell cell);
    /// Hands each triangle to the chunk that it lies in.
    void spread(const Mesh& mesh, bool farToo);

    float cellSize_;
    Ref<Object> root_;
    std::map<Cell, Ref<MeshRenderer>> chunks_;
};

}  // namespace tocalune
