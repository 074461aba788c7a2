/*
 * Checks where the objects end up that vending machines, a shaken tree and a random spawner hand
 * out. The ZooProps tests load the "Tocalune" scene, reach the machines through their static
 * Instance and swap in prefabs of their own, or none; the spawner test builds a bare scene
 * instead. What comes out is found again by the tag its template sets.
 */
#include "content/catalogue.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "game/player/player_controller.h"
#include "game/player/props/random_object_spawner.h"
#include "game/player/props/tree_shake.h"
#include "game/player/props/vending_machine.h"
#include "support/test_run.h"

namespace tocalune {
namespace {

const Template marble("Marble", [](Object& object) {
    object.tag = "Marble";
    object.add<RigidBody>();
    object.add<SphereCollider>(0.05f);
});

struct ZooProps : testing::Test {
    ZooProps() { run.load("Tocalune"); }

    TestRun run{gameCatalogue()};
};

TEST_F(ZooProps, AMachineSlidesOneItemDownItsChuteAndDropsIt) {
    VendingMachine& machine = *FoodMachine::Instance;
    machine.fruitPrefabs = {marble};
    machine.OnMachineButtonClicked();
    // The second press falls 0.55 seconds into the first delivery, before an item exists. The
    // count of one at the end shows that it adds nothing.
    run.wait(0.55f);
    machine.OnMachineButtonClicked();
    EXPECT_FALSE(findByTag("Marble"));
    run.wait(0.65f);
    const Ref<Object> item = findByTag("Marble");
    EXPECT_TRUE(near(item->position(), machine.slideMidPoint->position(), 0.03f));
    EXPECT_TRUE(item->get<RigidBody>()->isKinematic());

    run.wait(3);
    EXPECT_EQ(findAllByTag("Marble").size(), 1U);
    EXPECT_FALSE(item->get<RigidBody>()->isKinematic());
    EXPECT_TRUE(near(item->position(), machine.slideEndPoint->position(), 0.3f)) << "it should lie in the tray";
}

TEST_F(ZooProps, TheChuteLetsGoOfAnItemThatIsTakenOrDestroyed) {
    VendingMachine& machine = *DrinkMachine::Instance;
    machine.fruitPrefabs = {marble};
    machine.OnMachineButtonClicked();
    run.wait(0.8f);
    findByTag("Marble")->destroy();
    run.frame(2);

    machine.OnMachineButtonClicked();
    run.wait(0.8f);
    const Ref<Object> item = findByTag("Marble");
    PlayerController::Instance->HoldItem(*item);
    run.wait(2);
    // A zero local position after two more seconds means that the slide has stopped moving the
    // item, and a kinematic body that the chute did not drop it out of the hand.
    EXPECT_TRUE(near(item->localPosition(), {}));
    EXPECT_TRUE(item->get<RigidBody>()->isKinematic());
}

TEST_F(ZooProps, AnEmptyMachineAndABareTreeStayUsable) {
    VendingMachine& machine = *FoodMachine::Instance;
    machine.fruitPrefabs.clear();
    const Ref<TreeShake> tree = findFirst<TreeShake>();
    tree->fruitPrefabs.clear();
    PlayerController::Instance->object().setPosition(tree->object().position() + Vec3(1, 0.85f, 0));
    run.wait(0.2f);

    // The second round shows that a run without fruits leaves both props ready for the next press.
    for (int round = 1; round <= 2; ++round) {
        machine.OnMachineButtonClicked();
        tree->OnShakeButtonPressed();
        EXPECT_TRUE(run.waitUntil([&tree] { return angleBetween(tree->object().up(), worldUp) > 5; }, 0.5f));
        run.wait(1);
        EXPECT_TRUE(near(tree->object().up(), worldUp));
        EXPECT_EQ(run.log.count("No fruits assigned to Food Machine!"), round);
    }
}

TEST(RandomObjectSpawner, DropsOnTheGroundUpToItsCapAndReplacesAtOnce) {
    TestRun run;
    // The box is 1 high around y = -3.5, so its top is at -3, where the drops must lie.
    createObject("Ground", {0, -3.5f, 0}).add<BoxCollider>(Vec3(100, 1, 100));
    auto& spawner = createObject("Spawner").add<RandomObjectSpawner>();
    spawner.player = createObject("Player");
    spawner.spawnPrefabs = {Template("Drop", [](Object& object) { object.tag = "Drop"; })};

    run.wait(9.9f);
    EXPECT_FALSE(findByTag("Drop"));
    run.wait(70);
    EXPECT_EQ(findAllByTag("Drop").size(), 5U);
    const Ref<Object> first = findByTag("Drop");
    EXPECT_NEAR(first->position().y, -3, 0.01f);
    EXPECT_TRUE(near(first->forward(), worldUp));

    // Two frames are far less than the spawn interval, so a freed place is filled without a new
    // wait.
    first->destroy();
    run.frame(2);
    EXPECT_EQ(findAllByTag("Drop").size(), 5U);
}

}  // namespace
}  // namespace tocalune
