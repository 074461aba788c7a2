#pragma once

#include <string>

#include "engine/core/component.h"

namespace tocalune {

/// Marks the visitor who is about the zoo while a task is current.
class VisitorTaskTag : public Component {
public:
    std::string relatedTaskID;
};

}  // namespace tocalune
