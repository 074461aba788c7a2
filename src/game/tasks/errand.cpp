/*
 * Describes the five lost things in one constant table, so that the elephant's code can treat them
 * all alike. A row ties a task to the preference key that remembers the return, the record flag
 * that marks the item, and the elephant's own slot, clip and duration. The elephant looks up a row
 * by task to take a thing back, and walks the whole table to restore what was returned earlier.
 */
#include "game/tasks/errand.h"

#include <array>

namespace tocalune {
namespace {

// Pointers to members name a field without needing an object, which lets the table be constant;
// the elephant applies them to itself, as in this->*errand->slot. A fit is Euler angles in
// degrees, then one scale for all three axes: the cap is handed over turned by -90 about y at
// scale 7. Task IDs and placed keys must differ between rows, since findErrand stops at the first
// match and a shared key would mark two things as returned. Changing a placed key makes the game
// forget returns saved under the old one.
constexpr std::array<Errand, 5> errands{{
    {
        .taskID = task_id::cap,
        .placedKey = "CapPickPlaced",
        .flag = &PickableObject::CapPick,
        .slot = &ElephantTaskSystem::capPositionOnElephant,
        .clip = &ElephantTaskSystem::capSuccessSfx,
        .snapDuration = &ElephantTaskSystem::capSnapDuration,
        .caption = "Give Cap",
        .emptyHandLine = "You are not holding the cap!",
        .wrongItemLine = "This is not the visitor's cap!",
        .thanksLine = "Thank you! The cap is back where it belongs!",
        .handedOver = {{0, -90, 0}, 7},
        .restored = {{-180, 90, -180}, 7},
    },
    {
        .taskID = task_id::headphones,
        .placedKey = "HeadFonePickPlaced",
        .flag = &PickableObject::HeadFonePick,
        .slot = &ElephantTaskSystem::headfonePositionOnElephant,
        .clip = &ElephantTaskSystem::headfoneSuccessSfx,
        .snapDuration = &ElephantTaskSystem::headfoneSnapDuration,
        .caption = "Give Headphones",
        .emptyHandLine = "You are not holding the headphones!",
        .wrongItemLine = "This is not my headphones!",
        .thanksLine = "Ahh! The rhythm is back 🎶 Thank you!",
        .handedOver = {{0, -90, 0}, 5},
        .restored = {{0, -90, 0}, 6},
    },
    {
        .taskID = task_id::waterBottle,
        .placedKey = "WaterBottlePickPlaced",
        .flag = &PickableObject::WaterBottlePick,
        .slot = &ElephantTaskSystem::waterBottlePositionOnElephant,
        .clip = &ElephantTaskSystem::waterBottleSuccessSfx,
        .snapDuration = &ElephantTaskSystem::waterBottleSnapDuration,
        .caption = "Give Water Bottle",
        .emptyHandLine = "You’re not holding the water bottle!",
        .wrongItemLine = "This isn’t my water bottle!",
        .thanksLine = "Ahh! Much better 💧 Thank you for the water!",
        .handedOver = {{0, -90, -180}, 1},
        .restored = {{0, -90, 0}, 1},
    },
    {
        .taskID = task_id::glasses,
        .placedKey = "GlassesPickPlaced",
        .flag = &PickableObject::GlassesPick,
        .slot = &ElephantTaskSystem::glassesPositionOnElephant,
        .clip = &ElephantTaskSystem::glassesSuccessSfx,
        .snapDuration = &ElephantTaskSystem::glassesSnapDuration,
        .caption = "Give Glasses",
        .emptyHandLine = "You’re not holding the glasses!",
        .wrongItemLine = "These aren’t my glasses!",
        .thanksLine = "Ahh! Now I can see everything clearly!",
        .handedOver = {{0, 270, 180}, 1.7f},
        .restored = {{0, -90, 180}, 1.7f},
    },
    {
        .taskID = task_id::camera,
        .placedKey = "CameraPickPlaced",
        .flag = &PickableObject::CameraPick,
        .slot = &ElephantTaskSystem::cameraPositionOnElephant,
        .clip = &ElephantTaskSystem::cameraSuccessSfx,
        .snapDuration = &ElephantTaskSystem::cameraSnapDuration,
        .caption = "Give Camera",
        .emptyHandLine = "You’re not holding the camera!",
        .wrongItemLine = "That’s not my camera!",
        .thanksLine = "Perfect! My camera is safe again! 📸",
        .handedOver = {{0, 0, 0}, 0.7f},
        .restored = {{0, -90, 0}, 0.7f},
    },
}};

}  // namespace

bool Errand::wants(const Ref<Object>& item) const {
    // An empty hand, or an object without a record, satisfies no errand.
    const Ref<PickableObject> record = item ? item->get<PickableObject>() : nullptr;
    return record && (*record).*flag;
}

std::span<const Errand> allErrands() {
    // The span views the static table, so it and pointers to its rows stay valid while the program
    // runs.
    return errands;
}

const Errand* findErrand(std::string_view taskID) {
    // Compares the text of the IDs, not their addresses. Tasks that are not errands give nullptr,
    // which callers use to tell the two apart.
    const auto found = std::ranges::find(errands, taskID, &Errand::taskID);
    return found == errands.end() ? nullptr : &*found;
}

}  // namespace tocalune
