/*
 * Builds the bicycle that the player rides, and the cameras for it. The root object carries the
 * body and the physics; a frame just below it carries colliders, wheels, handlebar, crank and
 * rider, so they move as one. Parts are linked by references as they are made, which fixes the
 * order: first the physics, then the crank, which takes the centre of mass, then the rider, whose
 * holds are children of the handlebar and pedals.
 */
#include "content/scenes/bicycle/ridden_bicycle.h"

#include "content/animations/rider_clips.h"
#include "content/models/bicycle.h"
#include "content/models/kit.h"
#include "content/models/liveries.h"
#include "content/models/monkey_figure.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/shared/layers.h"
#include "game/vehicles/bicycle/bicycle_code.h"
#include "game/vehicles/bicycle/biker_logic.h"
#include "game/vehicles/bicycle/cam_switcher.h"
#include "game/vehicles/bicycle/pedal_controls.h"
#include "game/vehicles/bicycle/pose_keepers.h"
#include "game/vehicles/bicycle/track_pickups.h"
#include "game/vehicles/vehicle_skins.h"

namespace tocalune {

namespace {

using kit::addPart;
using kit::meshOf;

constexpr float rootHeight = 0.15f;  // above the ground; the higher it is, the steeper a wheelie
constexpr float riderScale = 1.3f;
constexpr Vec3 nearView{0, 0.65f, 0};
constexpr Vec3 farView{0, 2.4f, -1.8f};
constexpr float cameraDistance = 3.4f;
constexpr float cameraHeight = 1.65f;

Vec3 mirrored(Vec3 point) {
    return {-point.x, point.y, point.z};
}

/// Keeps the camera's target from pitching, or a flip would whirl the camera round.
class LevelTarget : public Behaviour {
    void onUpdate() override {
        // A flip turns about the axle and leaves it as it is, so a heading and lean taken from the
        // axle alone hold no pitch. Upright, its angle to the sky is 90 and the roll 0; with the
        // right end 20 degrees down they are 110 and -20.
        const Vec3 axle = object().parent()->right();
        object().setRotation(lookRotation(glm::cross(axle, worldUp)) * euler(0, 0, 90 - angleBetween(axle, worldUp)));
    }
};

/// Nods like a loose spine as the bicycle speeds up, slows down and lands.
class Jolted : public Behaviour {
public:
    explicit Jolted(RigidBody& bike) : bike_(bike) {}

private:
    static constexpr float degreesPerAcceleration = 1;
    static constexpr float widestNod = 9;
    static constexpr float followRate = 6;  // per second

    void onPhysicsStep() override {
        // The exchange hands back the last step's velocity while it stores the new one, so this
        // must run once a step. Speeding up by 5 metres per second squared gives -5 degrees,
        // braking as hard gives 5.
        const Vec3 acceleration = (bike_->velocity() - std::exchange(lastVelocity_, bike_->velocity())) / physicsStep;
        const float thrown = -glm::dot(acceleration, bike_->object().forward()) * degreesPerAcceleration;
        wanted_ = std::clamp(thrown, -widestNod, widestNod);
    }
    void onUpdate() override {
        // Physics steps only set the target; the easing happens here. At 60 frames a second the
        // nod closes a tenth of the gap each time.
        nod_ = lerp(nod_, wanted_, followRate * deltaTime());
        object().setLocalEuler({nod_, 0, 0});
    }

    Ref<RigidBody> bike_;
    Vec3 lastVelocity_;
    float wanted_ = 0;
    float nod_ = 0;
};

/// Slippery balls, so that the bicycle glances off things and rolls back onto its wheels. The wheels' rays start
/// inside them, and so pass through.
void addChassis(Object& frame) {
    static const auto slippery = std::make_shared<const PhysicsMaterial>(
        PhysicsMaterial{.dynamicFriction = 0.05f, .staticFriction = 0.05f, .frictionCombine = Combine::Minimum});
    constexpr float hub = bicycle::wheelBase / 2;
    // Heights are from the frame's origin, at the foot of the tyres. The two lower balls end 0.15
    // above it, so on flat ground the wheels carry the bicycle.
    const std::pair<Vec3, float> balls[] = {{{0, 0.42f, hub}, 0.27f}, {{0, 0.42f, -hub}, 0.27f}, {{0, 1.1f, 0}, 0.55f}};
    Object& chassis = frame.addChild("Chassis").setLayer(layers::Chassis);
    for (const auto& [centre, radius] : balls) chassis.add<SphereCollider>(radius, centre).material = slippery;

    // It sits on the frame and not on the chassis object, so it does not get the Chassis layer
    // that is set there.
    frame.add<BoxCollider>(Vec3(0.9f, 1.6f, 1.4f), Vec3(0, 0.85f, 0)).setTrigger(true);
}

void addPaintwork(Object& frame) {
    auto& skin = frame.add<TextureSetVehicles>();
    skin.type = TextureSetVehicles::VehicleType::Cycle;
    skin.Main = makeMaterial({.gloss = 0.7f});
    skin.Cycle = liveries();
    frame.addChild("Paintwork").add<MeshRenderer>(meshOf<bicycle::frame>(), skin.Main);
}

WheelCollider& addWheel(Object& frame, const char* name, float z) {
    auto& wheel = frame.addChild(name).setLayer(layers::Chassis).add<WheelCollider>();
    wheel.radius = bicycle::wheelRadius;
    wheel.suspensionSpring = {.strength = 20000, .damper = 1600};
    wheel.rollingResistance = 0.03f;
    // Read after the spring is set, since that replaces the target position too. The collider is
    // raised by this drop and the tread lowered by it, so the wheel's middle rests one radius
    // above the frame's origin. A distance of 0.3 with a target of 0.5 would make it 0.15.
    const float restingDrop = wheel.suspensionDistance * (1 - wheel.suspensionSpring.targetPosition);
    wheel.object().setLocalPosition({0, wheel.radius + restingDrop, z});
    addPart(addPart(wheel.object(), "Tread", meshOf<bicycle::tread>(), -worldUp * restingDrop), "Wheel",
            meshOf<bicycle::wheel>());
    return wheel;
}

// The centre of mass hangs below the tyres: that is what leans the bicycle into a bend and always rights it.
bicycle_code& addPhysics(Object& bike, Object& frame) {
    bike.add<RigidBody>().setMass(170).setInertiaTensor({30, 28, 20});
    auto& physics = bike.add<bicycle_code>();
    physics.normalCoM = -0.62f;
    physics.LegsPower = 13;
    physics.frontBrakePower = 20;
    physics.airRes = 8.5f;
    physics.wheelbarRestrictCurve = {{{0, 34}, {12, 12, -1.2f}, {25, 3.8f, -0.2f}, {45, 2}}};
    // With the root 0.15 above the ground, -0.62 comes to 0.47 m below the foot of the tyres.
    physics.CoM = bike.addChild("CoM", worldUp * physics.normalCoM);

    physics.coll_frontWheel = addWheel(frame, "coll_front_wheel", bicycle::wheelBase / 2);
    physics.coll_rearWheel = addWheel(frame, "coll_rear_wheel", -bicycle::wheelBase / 2);
    // Found by the name that addWheel gives, so the two must agree.
    physics.meshFrontWheel = physics.coll_frontWheel->object().child("Tread");
    physics.meshRearWheel = physics.coll_rearWheel->object().child("Tread");
    physics.rearPendulumn = addPart(frame, "SwingArm", meshOf<bicycle::swingArm>(), bicycle::swingArmPivot)
                                .setLocalEuler({bicycle::restingSwingArmPitch, 0, 0});
    physics.steeringWheel = addPart(frame, "Handlebar", meshOf<bicycle::handlebar>(), bicycle::steeringPivot);
    physics.suspensionFront_down =
        addPart(*physics.steeringWheel, "LowerFork", meshOf<bicycle::lowerFork>(), bicycle::restingFork);
    return physics;
}

pedalControls& addCrank(Object& frame, const bicycle_code& physics) {
    Object& crank = addPart(frame, "bicycle_pedals", meshOf<bicycle::crank>(), bicycle::crankAxle);
    auto& pedals = crank.add<pedalControls>();
    pedals.CoM = physics.CoM;
    pedals.stuntBike = frame.parent();
    pedals.pedalLeft = addPart(crank, "PedalLeft", meshOf<bicycle::pedal>(), -bicycle::rightPedal);
    // It is turned the same way as the crank, so only facing backward does it stay level.
    pedals.pedalRight =
        addPart(crank, "PedalRight", meshOf<bicycle::pedal>(), bicycle::rightPedal).setLocalEuler({0, 180, 0});
    return pedals;
}

void addHolds(biker_logic_mecanim& rider, Object& handlebar, const pedalControls& pedals) {
    // The handlebar's origin is at the steering pivot, so the pivot is taken off a grip that is
    // measured from the frame.
    const Vec3 wrist = bicycle::rightGrip - bicycle::steeringPivot + Vec3{0, 0.045f, -0.06f};
    const Quat fingersForward = euler(-65, 0, 0);
    rider.IK_rightHandTarget =
        handlebar.addChild("RightHold", wrist).setLocalRotation(fingersForward * euler(0, -90, 0));
    rider.IK_leftHandTarget =
        handlebar.addChild("LeftHold", mirrored(wrist)).setLocalRotation(fingersForward * euler(0, 90, 0));

    constexpr Vec3 ankle{0, 0.075f, -0.05f};
    const Quat aboutFace = euler(0, 180, 0);
    rider.IK_leftLegTarget = pedals.pedalLeft->addChild("LeftHold", ankle);
    // The right pedal faces backward, so the hold is turned about as well: the ankle's -0.05
    // becomes 0.05, and the two turns cancel out.
    rider.IK_rightLegTarget = pedals.pedalRight->addChild("RightHold", aboutFace * ankle).setLocalRotation(aboutFace);
}

void addRider(Object& frame, const bicycle_code& physics, pedalControls& pedals) {
    Object& bike = physics.object();
    pedals.veloMan = frame.addChild("Rider", bicycle::saddle + worldUp * 0.1f);
    Object& figure = pedals.veloMan->addChild("char_anim");
    // Moves the figure down by its scaled hip height, so that the hips and not the feet are at the
    // saddle.
    addMonkeyFigure(figure, pickedDoll())
        .setLocalScale(riderScale)
        .setLocalPosition(-worldUp * monkey_size::hipHeight * riderScale);
    figure.add<Animator>(riderGraph()).usesInverseKinematics = true;

    auto& rider = figure.add<biker_logic_mecanim>();
    rider.bikeRideOn = bike;
    rider.camPoint = bike.addChild("WayAhead", {0, 1.2f, 6});
    rider.fakeCharPhysJoint = bike.addChild("Spine").add<Jolted>(*bike.get<RigidBody>()).object();
    addHolds(rider, *physics.steeringWheel, pedals);
}

}  // namespace

Object& addRiddenBicycle(Scene& scene) {
    Object& bike = scene.add("Bicycle", bicycle_code::trackStart).setLayer(layers::Vehicle);
    // Drops the frame by the height of the root, so that the tyres stand on the ground.
    Object& frame = addPart(bike, "Frame", meshOf<bicycle::fittings>(), -worldUp * rootHeight);
    addPaintwork(frame);
    addChassis(frame);
    const bicycle_code& physics = addPhysics(bike, frame);
    addRider(frame, physics, addCrank(frame, physics));
    bike.add<CoinPicker>();
    bike.add<Player_Handler>();
    bike.add<PlayerHandler>();

    bike.addChild("CameraTarget", nearView).add<LevelTarget>();
    bike.addChild("CameraPoint01", nearView);
    bike.addChild("CameraPoint02", farView);
    return bike;
}

void addBicycleCamera(Scene& scene) {
    auto& follower = scene.add("CameraRig").add<camSwitcher>();
    follower.dist = cameraDistance;
    follower.height = cameraHeight;
    // Comes to 2.3 m above and 3.4 m behind the start. The pitch below is 16.5 degrees, less than
    // the 26 that would aim at nearView, so the bicycle sits low in the picture.
    const Vec3 behind = bicycle_code::trackStart + nearView + Vec3{0, cameraHeight, -cameraDistance};
    follower.backCamera = scene.add("BackCamera", behind).setLocalEuler({cameraHeight * 10, 0, 0}).add<Camera>();
    // Starts inactive, so that only one of the two cameras is on at first.
    follower.aroundCamera = scene.add("AroundCamera", behind).setActive(false).add<Camera>();
}

}  // namespace tocalune
