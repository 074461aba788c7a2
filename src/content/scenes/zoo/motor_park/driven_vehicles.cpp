/*
 * Turns an empty object into a car or bike that can be driven, with a monkey at the controls. The
 * coachwork is made first, because its hubs tell where the wheel colliders go and its shell
 * carries the driver. ArcadeDrive then moves the body, and small behaviours read its speed,
 * steering, pedal and slide in every frame to move the visible parts, pose the monkey and make
 * noise and smoke. The monkey is added last, as it looks up the ArcadeDrive on the vehicle.
 */
#include "content/scenes/zoo/motor_park/driven_vehicles.h"

#include "content/animations/monkey_clips.h"
#include "content/models/monkey_figure.h"
#include "content/models/motor_vehicles.h"
#include "content/scenes/zoo/motor_park/arcade_drive.h"
#include "content/sounds/sounds.h"
#include "content/templates/item_particles.h"
#include "content/templates/ride_dummies.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "game/shared/layers.h"
#include "game/shared/sound_manager.h"
#include "game/vehicles/skid_marks.h"

namespace tocalune {
namespace {

constexpr float driverScale = 1.2f;

/// Moves the coachwork as the wheels and the controls move.
class MovingParts : public Behaviour {
public:
    Coachwork coachwork;
    std::vector<Ref<WheelCollider>> wheels;  ///< in the order of the hubs

private:
    static constexpr float widestSteer = 22;        // degrees
    static constexpr float steeringWheelTurn = 45;  // degrees
    static constexpr float leanResponse = 7;        // per second

    void onUpdate() override {
        const ArcadeDrive& drive = *object().get<ArcadeDrive>();
        // Wheels and hubs are paired by index, so both lists need the same length and order.
        for (std::size_t i = 0; i < wheels.size(); ++i) follow(*wheels[i], *coachwork.hubs[i]);
        // The bike leaves this null, as its handlebar turns with the front hub.
        if (coachwork.steeringWheel) {
            coachwork.steeringWheel->setLocalEuler({0, 0, -drive.steering() * steeringWheelTurn});
        }

        // Turn rate times speed is the sideways acceleration. In reverse both change sign, so the
        // lean stays toward the same side.
        const float cornering = object().get<RigidBody>()->angularVelocity().y * drive.speed();
        lean_ = lerp(lean_, cornering * coachwork.lean, leanResponse * deltaTime());
        // Only the shell tilts. The body and its colliders stay as they are, so the lean has no
        // effect on the driving.
        coachwork.shell->setLocalEuler({0, 0, -lean_});
    }

    static void follow(const WheelCollider& wheel, Object& hub) {
        // The hub follows the suspension up and down. The steering shown stops at 22 degrees,
        // though the collider may be turned further in a tight bend.
        hub.setLocalPose(wheel.object().localPosition() - worldUp * wheel.hubDrop(),
                         euler(0, std::clamp(wheel.steerAngle, -widestSteer, widestSteer), 0));
        // 60 turns a minute make 360 degrees a second. The spin adds up on the child, because the
        // hub's own pose is overwritten in every frame.
        hub.child("Wheel")->turn(euler(wheel.rpm() / 60 * 360 * deltaTime(), 0, 0));
    }

    float lean_ = 0;  ///< degrees to the right
};

/// Keeps the monkey's hands and feet on the controls, and has it look into the bend.
class Driver : public Behaviour {
public:
    // Keeps its own copy of the list of holds, so the coachwork passed in need not outlive the
    // call.
    Driver(const Coachwork& coachwork, ArcadeDrive& drive) : holds_(coachwork.holds), drive_(drive) {}

private:
    // Feeds the blend in driverGraph(), which goes by the same name.
    void onUpdate() override { object().get<Animator>()->setFloat("steering", drive_->steering(), 0.12f); }
    void onInverseKinematics() override {
        for (const auto& [limb, hold] : holds_) {
            // Set anew from the hold's present position, since the holds move with the steering
            // and the lean.
            object().get<Animator>()->ik().goal(limb) = {.position = hold->position(), .positionWeight = 1};
        }
    }

    decltype(Coachwork::holds) holds_;
    Ref<ArcadeDrive> drive_;
};

/// The noise and smoke of the engine and the tyres.
class Racket : public Behaviour {
public:
    float idlePitch = 1;
    Ref<AudioSource> engine;
    Ref<AudioSource> tyres;
    Ref<ParticleSystem> tyreSmoke;

private:
    static constexpr float pitchPerSpeed = 0.14f;
    static constexpr float pitchPerPedal = 0.35f;
    static constexpr float response = 6;  // per second

    void onUpdate() override {
        const ArcadeDrive& drive = *object().get<ArcadeDrive>();
        // 1 at rest. The car at 9 m/s with the pedal down has 1 + 1.26 + 0.35 = 2.61, which its
        // idle pitch of 0.85 brings to about 2.2.
        const float revs = 1 + std::abs(drive.speed()) * pitchPerSpeed + std::abs(drive.pedal()) * pitchPerPedal;
        engine->pitch = lerp(engine->pitch, idlePitch * revs, response * deltaTime());

        // Sliding counts from 0.8 m/s and in full at 3.5, so 2.15 gives a half and a volume of
        // 0.15.
        const float skid = inverseLerp(0.8f, 3.5f, drive.slide());
        tyres->volume = lerp(tyres->volume, 0.3f * skid, 2 * response * deltaTime());
        // Started only when a slide begins; smoking_ keeps it from being started again in each
        // frame of the same slide.
        if (skid > 0 && !smoking_) tyreSmoke->play();
        if (skid == 0) tyreSmoke->stop();
        smoking_ = skid > 0;
    }

    bool smoking_ = false;
};

/// Makes a crash seen and heard.
class Bumper : public Behaviour {
private:
    static constexpr float gentlestCrash = 3;  // metres a second

    void onContact(const Contact& contact) override {
        // A normal this steep means ground or a gentle slope, up to about 45 degrees, and coming
        // down on that is no crash.
        const bool landing = contact.normal.y > 0.7f;
        // Only the speed along the normal counts. Scraping a wall at 9 m/s and an angle of 10
        // degrees gives about 1.6, which stays silent.
        if (landing || glm::dot(contact.relativeVelocity, contact.normal) < gentlestCrash) return;
        instantiate(particles::burstOf("Crash", particles::punchStars()), contact.point).destroy(1);
        SoundManager::Instance().PlaySoundEffect(sounds::drop(), 0.6f);
    }
};

const AnimationGraphPtr& driverGraph() {
    static const AnimationGraphPtr shared = [] {
        // Side is -1 or 1 and mirrors the turn and the tilt. The head's -12 takes back the chest's
        // 12, so the monkey bends forward but looks ahead.
        const auto leaning = [](float side) {
            return monkey_clips::sit()
                .turn("chest", {12, 6 * side, -8 * side})
                .turn("head", {-12, 26 * side, 4 * side});
        };
        AnimationGraph graph;
        // There is no pose for straight on: a steering of 0 is the even mix of both, in which the
        // sideways parts cancel out.
        graph.blend("Drive", "steering", {{-1, leaning(-1)}, {1, leaning(1)}});
        monkey_clips::addSignsOfLife(graph);
        return graph.compile();
    }();
    return shared;
}

void takeControls(Animator& monkey, const Coachwork& coachwork) {
    monkey.usesInverseKinematics = true;
    // The drive is looked up on the root, so the vehicle must be the topmost object and have its
    // ArcadeDrive already.
    monkey.object().setLocalScale(driverScale).add<Driver>(coachwork, *monkey.object().root().get<ArcadeDrive>());
}

/// Round and slippery, so that the vehicle glances off things.
void addHull(Object& vehicle, float radius, float length, Vec3 centre) {
    // Taking the minimum makes the zero win, however rough the other surface is.
    static const auto slippery = std::make_shared<const PhysicsMaterial>(
        PhysicsMaterial{.dynamicFriction = 0, .staticFriction = 0, .frictionCombine = Combine::Minimum});
    vehicle.add<CapsuleCollider>(radius, length, centre, Axis::Z).material = slippery;
}

WheelCollider& addWheel(Object& vehicle, Vec3 hub, float massOnIt) {
    // The mount sits half the travel above the hub, which leaves the wheel room to move both up
    // and down from there.
    constexpr float travel = 0.2f;
    // On that layer it rolls on the scenery alone, and not over whatever lies about.
    Object& mount = vehicle.addChild("WheelCollider", hub + worldUp * (travel / 2)).setLayer(layers::Debris);
    auto& wheel = mount.add<WheelCollider>();
    wheel.radius = motorWheelRadius;
    wheel.suspensionDistance = travel;
    // Scaled by the load, so that the car and the bike ride alike: 100 kg on a wheel gives 13000
    // and 1200, 80 kg gives 10400 and 960.
    wheel.suspensionSpring = {.strength = 130 * massOnIt, .damper = 12 * massOnIt};
    wheel.forceAppPointDistance = motorWheelRadius;
    // The skid mesh hands out feeders only in its first frame, when this wheel is still switched off.
    mount.add<WheelSkidmarks>();
    return wheel;
}

void addRunningGear(Object& vehicle, const Coachwork& coachwork, float mass, const Handling& handling) {
    auto& body = vehicle.setLayer(layers::Vehicle).add<RigidBody>().setMass(mass);
    // Low down, one wheel's radius above the origin, which makes it harder to tip over.
    body.setCentreOfMass(worldUp * motorWheelRadius);
    // Set by hand and equal about all three axes, 240 for the car's 400 kg, rather than left to
    // the shape of the hull.
    body.setInertiaTensor(Vec3(mass * 0.6f));
    vehicle.add<ArcadeDrive>(handling);
    vehicle.add<Bumper>();

    auto& parts = vehicle.add<MovingParts>();
    parts.coachwork = coachwork;
    // 400 / 4 = 100 for the car and 160 / 2 = 80 for the bike.
    const float massOnWheel = mass / static_cast<float>(coachwork.hubs.size());
    for (const Ref<Object>& hub : coachwork.hubs) {
        // Added in the order of the hubs, as MovingParts pairs them by index. A hub's place in the
        // shell is used as a place on the vehicle, so the shell has to be level and at its origin
        // here.
        parts.wheels.emplace_back(addWheel(vehicle, hub->localPosition(), massOnWheel));
    }
}

AudioSource& addLoop(Object& vehicle, ClipPtr clip, float volume) {
    auto& source = vehicle.add<AudioSource>();
    source.clip = std::move(clip);
    source.volume = volume;
    source.loop = source.playOnEnable = true;
    return source;
}

void addRacket(Object& vehicle, const Coachwork& coachwork, float idlePitch) {
    // On the shell, so that the smoke comes from the pipe when the vehicle leans too.
    coachwork.shell->addChild("Exhaust", coachwork.exhaust)
        .add<ParticleSystem>(ParticleStyle{.rate = 9,
                                           .lifetime = {0.4f, 0.6f},
                                           .direction = {0, 0.4f, -1},
                                           .size = {0.1f, 0.16f},
                                           .endSize = 3,
                                           .colors = {Color::white().withAlpha(0.6f)},
                                           .fadeOut = 0.7f});

    auto& racket = vehicle.add<Racket>();
    racket.idlePitch = idlePitch;
    racket.engine = addLoop(vehicle, sounds::engineLoop(), 0.4f);
    // Runs from the start but silent; Racket only raises and lowers the volume.
    racket.tyres = addLoop(vehicle, sounds::skidLoop(), 0);
    // The last hub is a rear one. The car's is on the left, hence the abs() below, which makes the
    // smoke's area span both rear wheels.
    const Vec3 rearHub = coachwork.hubs.back()->localPosition();
    const ParticleStyle smoke{.rate = 35,
                              .lifetime = {0.4f, 0.7f},
                              .area = {std::abs(rearHub.x) + 0.1f, 0, 0.1f},
                              .size = {0.3f, 0.45f},
                              .endSize = 2.5f,
                              .colors = {Color::white().withAlpha(0.45f)},
                              .fadeOut = 0.8f};
    // Emits nothing until Racket plays it.
    racket.tyreSmoke = particles::addWaiting(vehicle.addChild("TyreSmoke", {0, 0.15f, rearHub.z}), smoke);
}

}  // namespace

Coachwork makeDrivenCar(Object& vehicle) {
    Coachwork coachwork = addCarCoachwork(vehicle);
    addRunningGear(vehicle, coachwork, 400, {});
    // Three capsules side by side make a hull 1.6 m wide, from 0.36 + 0.44 on either side. Its
    // underside is 0.16 above the origin, which leaves the ground to the wheels.
    for (const float x : {-0.36f, 0.0f, 0.36f}) addHull(vehicle, 0.44f, 2.6f, {x, 0.6f, 0});
    // A shorter one on top brings the hull up to 1.65 m.
    addHull(vehicle, 0.4f, 1, {0, 1.25f, -0.1f});
    addRacket(vehicle, coachwork, 0.85f);

    // The figure is picked here, once, when the car is made.
    Object& driver = addMonkeyFigure(coachwork.shell->addChild("Seat", car::seat), pickedDoll());
    takeControls(driver.add<Animator>(driverGraph()), coachwork);
    return coachwork;
}

Coachwork makeDrivenBike(Object& vehicle) {
    Coachwork coachwork = addBikeCoachwork(vehicle);
    addRunningGear(vehicle, coachwork, 160,
                   {.topSpeed = 10.5f, .acceleration = 9, .turnRate = 1.8f, .tightestTurn = 2});
    // The underside is at 0.18, clear of the ground as on the car.
    addHull(vehicle, 0.4f, 2.05f, {0, 0.58f, 0});
    addHull(vehicle, 0.4f, 1, {0, 1.25f, 0});
    addRacket(vehicle, coachwork, 1.25f);

    auto& dummy =
        addRideDummy(*coachwork.shell, motorbike::seat, RV_DummyPlayerSetting::DummyType::bikeRider, driverGraph());
    // The first body rides unless another is selected, so that one is the player's own monkey.
    const auto own = &pickedDoll() - monkeyDolls.data();
    // Both lists are swapped alike, so that each body keeps its avatar. If the player's monkey is
    // already first, nothing changes. The index holds only as long as pickedDoll() returns a
    // reference into monkeyDolls and the lists follow the same order.
    std::swap(dummy.playersDummy.front(), dummy.playersDummy[own]);
    std::swap(dummy.avatar.front(), dummy.avatar[own]);
    takeControls(*dummy.anim, coachwork);
    return coachwork;
}

}  // namespace tocalune
