#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class RigidBody;

/// The record on everything that the monkey can take in its hand: what kind of thing it is, and how it is thrown.
class PickableObject : public Behaviour {
public:
    enum class WearableType { None, FaceMask, Helmet, Pacifier };

    /// The item enabled last.
    static inline Ref<PickableObject> Instance;

    /// Takes a breakable item's place when it is thrown; appears on a bomb when it goes off.
    Template BreakableObj;
    Ref<Object> AD;  ///< the ad badge

    bool isBreakable = false;
    bool isThrown = false;  ///< makes any item a special one, until the player has thrown it
    bool IsBomb = false;
    bool isEdible = false;
    bool HeadFonePick = false;
    bool GlassesPick = false;
    bool CapPick = false;
    bool CameraPick = false;
    bool WaterBottlePick = false;
    bool IsKey = false;
    bool isPoo = false;
    bool IsDart = false;
    bool IsKnife = false;
    bool IsChappoBat = false;
    bool IsLighter = false;
    bool IsBaseBallBat = false;
    bool IsBabyMonkeyCage = false;
    bool isGun = false;
    bool IsElectricGun = false;
    bool IsMonkeyGun = false;  ///< the money gun
    bool IsGloves = false;
    bool IsAxe = false;
    bool IsCastet = false;  ///< the knuckle-duster
    bool IsCactus = false;
    bool IsShocker = false;
    bool IsWearable = false;
    WearableType wearableType = WearableType::None;

    Ref<Object> initalPoisition;  ///< where a home kind returns to; moved to the item at its start
    float throwForce = 50;        ///< m/s
    Vec3 ItemPositionInPlayerHand;
    Vec3 ItemRotation;  ///< degrees
    Ref<RigidBody> rb;
    Ref<Collider> col;

    // Nothing reads these.
    Ref<Object> mainObj;
    bool isThrowable = false;
    bool IsGunPurchaseThroughRewaededAd = false;
    int damageValue = 0;
    bool adShownOnce = false;

    /// The kinds that return to their anchor after a throw.
    bool isHomeKind() const { return IsLighter || IsElectricGun || IsMonkeyGun || IsBabyMonkeyCage; }
    void hideBadge() const;

    void Throw(Vec3 direction);
    /// Sends a home kind home.
    void Delay();
    void Eat();
    void PickUp(Object& holdPoint);

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
};

}  // namespace tocalune
