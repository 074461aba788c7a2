#pragma once

#include <span>
#include <string_view>

#include "game/shared/pickable_object.h"
#include "game/tasks/elephant_task_system.h"

namespace tocalune {

/// One of the tasks in which a lost thing is brought back to the elephant.
struct Errand {
    /// How the item sits in its slot.
    struct Fit {
        Vec3 angles;
        float scale;
    };

    const char* taskID;
    const char* placedKey;  ///< the preference that is 1 while the elephant wears it
    bool PickableObject::*flag;
    Ref<Object> ElephantTaskSystem::*slot;
    ClipPtr ElephantTaskSystem::*clip;
    float ElephantTaskSystem::*snapDuration;
    const char* caption;
    const char* emptyHandLine;
    const char* wrongItemLine;
    const char* thanksLine;
    Fit handedOver;
    Fit restored;

    /// Whether that object, if any, is the lost thing.
    bool wants(const Ref<Object>& item) const;
};

std::span<const Errand> allErrands();
/// Null for a task of another kind.
const Errand* findErrand(std::string_view taskID);

}  // namespace tocalune
