/*
 * Wheels add numbered sections to a ring while they slide sideways, and the ring is turned into
 * one mesh of quads. At each physics step a sliding wheel hands back the number it got last time,
 * which links its sections into a strip; noMark starts a new strip. Adding a mark only sets a
 * flag, so the mesh is rebuilt at most once per late update, however many marks came in.
 */
#include "game/vehicles/skid_marks.h"

#include "engine/core/search.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"

namespace tocalune {

namespace {

/// Adds a section's left and right vertex.
void addEdge(Mesh& mesh, const KEJSkidmarks::markSection& section, float along) {
    mesh.vertices.insert(mesh.vertices.end(), {section.posl, section.posr});
    mesh.normals.insert(mesh.normals.end(), 2, section.normal);
    mesh.tangents.insert(mesh.tangents.end(), 2, section.tangent);
    mesh.colors.insert(mesh.colors.end(), 2, Color::black().withAlpha(section.intensity));
    mesh.uvs.insert(mesh.uvs.end(), {Vec2(0, along), Vec2(1, along)});
}

}  // namespace

void KEJSkidmarks::onCreate() {
    skidmarks.resize(maxMarks);
    MeshRenderer& holder = *object().get<MeshRenderer>();
    if (!holder.mesh) holder.mesh = std::make_shared<Mesh>();
}

void KEJSkidmarks::onStart() {
    // The vertices are world positions, so an object away from the origin would draw the marks
    // displaced.
    object().setPosition({});
}

KEJSkidmarks::markSection& KEJSkidmarks::section(int mark) {
    // With 1024 slots, mark 1030 reuses slot 6. Callers must rule out noMark first, since -1 would
    // index outside the ring.
    return skidmarks[mark % maxMarks];
}

int KEJSkidmarks::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
    if (intensity < 0) return noMark;
    markSection& curr = section(numMarks);
    curr.pos = pos + normal * groundOffset;
    curr.normal = normal;
    curr.intensity = std::min(intensity, 1.0f);
    curr.lastIndex = lastIndex;

    if (lastIndex != noMark) {
        markSection& last = section(lastIndex);
        const Vec3 side = normalized(glm::cross(curr.pos - last.pos, normal));
        curr.posl = curr.pos + side * markWidth / 2.0f;
        curr.posr = curr.pos - side * markWidth / 2.0f;
        curr.tangent = Vec4(side, 1);
        // The strip's first mark had no direction to build its edges from, so it takes the
        // second's.
        if (last.lastIndex == noMark) {
            last.tangent = curr.tangent;
            last.posl = curr.posl;
            last.posr = curr.posr;
        }
    }
    updated = true;
    return numMarks++;
}

void KEJSkidmarks::onLateUpdate() {
    if (!std::exchange(skidmake, true)) {
        for (const Ref<WheelCollider>& wheel : findAll<WheelCollider>()) wheel->object().add<WheelSkidmarks>();
    }
    if (std::exchange(updated, false)) rebuild(*object().get<MeshRenderer>()->mesh);
}

void KEJSkidmarks::rebuild(Mesh& mesh) {
    mesh = {.revision = mesh.revision + 1};
    for (int slot = 0; slot < std::min(numMarks, maxMarks); ++slot) {
        const markSection& curr = skidmarks[slot];
        // Skips strip starts and links to overwritten sections. After 1030 marks in 1024 slots,
        // marks 0 to 5 are gone, and the test drops links to mark 6 or earlier.
        if (curr.lastIndex == noMark || curr.lastIndex <= numMarks - maxMarks) continue;
        const auto v = static_cast<std::uint32_t>(mesh.vertices.size());
        addEdge(mesh, section(curr.lastIndex), 0);
        addEdge(mesh, curr, 1);
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 2, v + 1, v + 2, v + 3, v + 1});
    }
}

void WheelSkidmarks::onStart() {
    skidCaller = object().root();
    wheel_col = object().get<WheelCollider>();
    skidmarks = findFirst<KEJSkidmarks>();
    if (!skidmarks) logInfo("No skidmarks object found. Skidmarks will not be drawn");
}

void WheelSkidmarks::onPhysicsStep() {
    if (!skidmarks) return;
    const WheelContact& contact = wheel_col->groundContact();
    const float slip = std::abs(contact.sidewaysSlip);
    if (slip <= startSlipValue) {
        // Forgetting the last mark makes the next skid a new strip; otherwise a quad would bridge
        // the gap between the two.
        lastSkidmark = KEJSkidmarks::noMark;
        return;
    }
    // Moves the mark ahead by two physics steps of travel: at 20 m/s and a step of 0.02 s, 0.8 m.
    const Vec3 lead = 2.0f * skidCaller->get<RigidBody>()->velocity() * physicsStep;
    // Halving the slip makes marks begin just above opacity 0.2 at the default threshold and reach
    // full opacity at a slip of 2.
    lastSkidmark = skidmarks->AddSkidMark(contact.point + lead, contact.normal, slip * 0.5f, lastSkidmark);
}

}  // namespace tocalune
