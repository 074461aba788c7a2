/*
 * Tests wheel colliders on a cart whose expected motion can be worked out by hand. The fixture
 * drops the cart and waits until it has settled, so each test starts from rest on the ground. The
 * tests then change settings on the wheels, let time pass and compare height, speed, heading and
 * slip with the calculated values.
 */
#include "engine/physics/wheel_collider.h"

#include "physics_fixture.h"

namespace tocalune {
namespace {

/// A cart of 400 kg dropped on its four wheels.
struct Wheels : PhysicsFixture {
    Wheels() {
        addGround();
        for (const Vec3& corner : {Vec3(-0.7f, 0, 1), Vec3(0.7f, 0, 1), Vec3(-0.7f, 0, -1), Vec3(0.7f, 0, -1)}) {
            wheels.push_back(&cart.object().addChild("Wheel", corner).add<WheelCollider>());
        }
        // The centre of mass is lowered before the cart has fallen, so the settling below already
        // happens with it.
        cart.setCentreOfMass({0, -0.3f, 0});
        run.wait(2);
    }
    void setAll(float WheelCollider::*setting, float value) {
        for (WheelCollider* wheel : wheels) wheel->*setting = value;
    }

    // This initialiser runs before the constructor body, which hangs the wheels on the finished
    // cart.
    RigidBody& cart = addBox("Cart", {0, 1.5f, 0}, {1.4f, 0.3f, 2.4f}).add<RigidBody>().setMass(400);
    std::vector<WheelCollider*> wheels;
};

TEST_F(Wheels, StandStillAtTheirRestHeightWhateverTheSpring) {
    for (const float strength : {12000.0f, 2000000.0f}) {
        for (WheelCollider* wheel : wheels) wheel->suspensionSpring.strength = strength;
        run.wait(1);
        // The wheels are attached at the cart's own height, so it rests one wheel radius, 0.33,
        // plus the hub's drop of 0.075 above the ground. A spring over 160 times as strong must
        // give the same 0.405.
        EXPECT_NEAR(cart.position().y, 0.33f + 0.075f, 0.003f);
        EXPECT_LT(glm::length(cart.velocity()), 0.005f);
        EXPECT_NEAR(wheels[0]->hubDrop(), 0.075f, 0.003f);
        EXPECT_TRUE(near(wheels[0]->groundContact().normal, worldUp));
    }
}

TEST_F(Wheels, DriveSteerAndBrake) {
    // With rolling resistance left on, the speed expected below would not follow from the torque
    // alone.
    setAll(&WheelCollider::rollingResistance, 0);
    setAll(&WheelCollider::motorTorque, 66);
    run.wait(2);
    // A torque of 66 at a radius of 0.33 pushes with 200 N, so four wheels give 800 N. On 400 kg
    // that is 2 m/s², or 4 m/s after two seconds.
    EXPECT_TRUE(near(cart.velocity(), {0, 0, 4}, 0.1f));
    EXPECT_NEAR(wheels[0]->rpm(), 4 / (2 * pi * 0.33f) * 60, 3);

    setAll(&WheelCollider::motorTorque, 0);
    // The first two corners have z = 1 and the cart drives towards positive z, so these are the
    // front wheels.
    wheels[0]->steerAngle = wheels[1]->steerAngle = 20;
    run.wait(1);
    // With 2 between the axles, a cart at 4 m/s without slip would turn by about 4 * tan(20°) / 2
    // = 0.73 radians, or 42 degrees, in the second. The range reaches from there down to 30.
    EXPECT_NEAR(cart.object().worldEuler().y, 36, 6);
    EXPECT_LT(std::abs(wheels[2]->groundContact().sidewaysSlip), 0.05f);

    setAll(&WheelCollider::brakeTorque, 1000);
    run.wait(2);
    EXPECT_LT(glm::length(cart.velocity()), 0.005f);
}

TEST_F(Wheels, SlideWhenTheirSidewaysStiffnessIsLowAndTouchNothingInTheAir) {
    setAll(&WheelCollider::sidewaysStiffness, 0.1f);
    cart.setVelocity({3, 0, 0});
    run.wait(1);
    // The weak grip slows the slide by 0.15 * 9.81 = 1.47 m/s in the second, which leaves about
    // 1.53 of the 3.
    EXPECT_NEAR(wheels[0]->groundContact().sidewaysSlip, 3 - 0.15f * 9.81f, 0.1f);
    cart.object().setPosition({0, 5, 0});
    run.frame(2);
    EXPECT_FALSE(wheels[0]->isGrounded());
    // In the air the slip must read as zero and not keep the value of the last contact.
    EXPECT_EQ(wheels[0]->groundContact().sidewaysSlip, 0);
}

}  // namespace
}  // namespace tocalune
