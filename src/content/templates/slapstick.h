#pragma once

#include "engine/core/behaviour.h"
#include "engine/graphics/material.h"

namespace tocalune {

class VisitorScript;

/// Makes a visitor look the part: soot, stars, a flashing skeleton, and no hat under a helmet.
class Slapstick : public Behaviour {
public:
    Ref<VisitorScript> visitor;
    Ref<Object> figure;
    Ref<Object> headwear;
    Ref<Object> badge;  ///< the emoji overhead; may be empty
    Ref<Object> stars;
    Ref<Object> smoke;
    Ref<Object> silhouette;
    MaterialPtr silhouetteLook = makeMaterial({.unlit = true});
    MaterialPtr bonesLook = makeMaterial({.color = {0.85f, 0.9f, 1}, .unlit = true});

    /// Shrinks the visitor to nothing and removes it.
    void vanish();

private:
    void onCreate() override;
    void onLateUpdate() override;

    bool badgeApplies() const;
    void faceThePlayerOnce();
    void scorch();
    void flash();
    void settleOnGround();

    MaterialPtr soot_;
    bool hasTurned_ = false;
    bool vanishing_ = false;
};

/// Lets a thrown thing or a vehicle knock a visitor over, or chase a naughty one out of the cage.
class Pelted : public Behaviour {
public:
    Ref<VisitorScript> visitor;

private:
    void onContact(const Contact& contact) override;
};

}  // namespace tocalune
