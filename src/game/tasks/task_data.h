#pragma once

#include <string>

#include "engine/core/ref.h"

namespace tocalune {

class Object;

/// One task of the chain.
struct TaskData {
    std::string taskID;
    std::string taskDescription;  ///< what the elephant says and the banner shows
    bool isCompleted = false;
    Ref<Object> taskDestination;  ///< where the guidance line leads; may be empty
};

/// The identifiers of the zoo's tasks.
namespace task_id {
inline constexpr const char* pressTrunk = "PressTrunk";
inline constexpr const char* openGate = "OpenGateWithKey";
inline constexpr const char* giveApple = "GiveAppleToMonkey";
inline constexpr const char* cap = "CapPick";
inline constexpr const char* headphones = "HeadFonePick";
inline constexpr const char* waterBottle = "WaterBottlePick";
inline constexpr const char* glasses = "GlassesPick";
inline constexpr const char* camera = "CameraPick";
}  // namespace task_id

}  // namespace tocalune
