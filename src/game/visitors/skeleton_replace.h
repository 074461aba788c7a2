#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

/// Shows a shocked visitor's skeleton in place of the visitor.
class skeletonreplace : public Behaviour {
public:
    static inline Ref<skeletonreplace> Instance;

    Ref<Object> skeleton;
    Ref<Object> VisitorMesh;

    void ReplaceModel();

private:
    void onEnable() override;
};

}  // namespace tocalune
