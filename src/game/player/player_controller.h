#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/template.h"

namespace tocalune {

class Animator;
class Button;
class Camera;
class Gun;
class Image;
class PickableObject;
class RigidBody;
class Text;
class VisitorScript;
struct Material;
struct Texture;

inline namespace TessarkCharacter {
class TessarkCharacterAIO;
}

/// The monkey's pair of hands: what they aim at, what they hold, and everything that they can do with it.
class PlayerController : public Behaviour {
public:
    using ActionDelegate = std::function<void()>;

    static inline Ref<PlayerController> Instance;
    /// The gun that the fill bar has asked a reward for.
    static inline Ref<Gun> PendingGunReward;

    // The monkey

    Ref<Animator> _PlayerAnim;
    Ref<Animator> handsAnimator;  ///< driven by the locomotion and the auto-throw
    Ref<TessarkCharacterAIO> _player;
    Ref<Object> _Monkeyplayer;
    Ref<Object> MonkeyplayerPosition;  ///< the pose that `_Monkeyplayer` snaps back to
    bool isGrounded = false;           ///< allows jumping
    float catJumpValue = 0;
    std::shared_ptr<Material> PlayerHandMaterial;
    std::vector<std::shared_ptr<Texture>> PlayerHandTexture;

    void Jump();
    /// Puts on the skin that was offered last.
    void ChangeTexture();

    // Aiming and taking

    Ref<Camera> mainCamera;
    bool canFindPickableitems = false;
    LayerMask pickableItemMask;
    float pickableItemDistance = 0;    ///< metres
    float damageReceiverDistance = 0;  ///< metres
    Ref<Object> hitObject;
    ActionDelegate actionDelegate;
    ActionDelegate pawHitDelegate;
    Ref<Button> actionBtn;
    Ref<Object> pickBtn;
    Ref<Object> fillBarObject;
    Ref<Image> fillBar;
    bool isFilling = false;
    float currentFill = 0;
    float fillTime = 2;  ///< seconds

    void OnActionButtonClicked();
    void showadNew() { OnActionButtonClicked(); }
    void SubscribeActionDelegate(ActionDelegate handler);
    void PickableItemCheckDelegate();
    void CallPawHitDelegate();
    void RewardeFillbar();
    /// Asks for the gun under the cross-hair as a reward.
    void showad();
    void TakeInHand();
    Routine DelayedPickup(Ref<Object> item);

    // Holding

    /// What the hand counts as holding; nothing else can be taken while it is set.
    Ref<Object> pickableObjectInHand;
    /// What is attached to an anchor. Whoever fills or empties the hand from outside writes both.
    Ref<Object> heldItem;
    Vec3 originalItemScale;

    Ref<Object> ThrowitemPositionInHand;
    Ref<Object> itemPositionInHand;
    Ref<Object> glassesPositionInHand;
    Ref<Object> waterBottlePositionInHand;
    Ref<Object> cameraPositionInHand;
    Ref<Object> capPositionInHand;
    Ref<Object> applePositionInHand;
    Ref<Object> bananaPositionInHand;
    Ref<Object> orangePositionInHand;
    Ref<Object> coconutPositionInHand;
    Ref<Object> gunPositionInHand;
    Ref<Object> gunPositionInHand1;
    Ref<Object> gunPositionInHand2;
    Ref<Object> gunPositionInHand3;
    Ref<Object> gunPositionInHand4;
    Ref<Object> KeyPositionInHand;
    Ref<Object> PooPositionInHand;
    Ref<Object> IsDartPositionInHand;
    Ref<Object> PineApplePositionInHand;
    Ref<Object> IsBoombPositionInHand;
    Ref<Object> IsKnifePositionInHand;
    Ref<Object> IsBaseBallBatPositionInHand;
    Ref<Object> IsIsChappoBatPositionInHand;
    Ref<Object> IsLighterBatPositionInHand;
    Ref<Object> CoffeaPositionInHand;
    Ref<Object> SodaPositionInHand;
    Ref<Object> BearBottlePositionInHand;
    Ref<Object> GunSpacePositionInHand;
    Ref<Object> MoneyGunPositionInHand;
    Ref<Object> BabyMonkeyCageHandPosition;
    Ref<Object> IsGlovePositionInHand;
    Ref<Object> IsAxePositionInHand;
    Ref<Object> IsCastetPositionInHand;
    Ref<Object> IsCactusPositionInHand;
    Ref<Object> IsShockerPositionInHand;
    Ref<Object> IsFaceMaskPositionInHand;
    Ref<Object> IsHalmetPositionInHand;
    Ref<Object> IsPacifierPositionInHand;

    /// Attaches any object at the anchor and scale of its kind, dropping what was held.
    void HoldItem(Object& item);
    void EquipGun(Object& gun) { HoldItem(gun); }
    /// Lets go; the buttons, the animator and the item's scale are the caller's to change.
    void DropItem();
    /// Empties the hand and puts its buttons back as they are for bare paws.
    void showEmptyHand();
    bool IsHoldingItem() const { return heldItem || pickableObjectInHand; }
    std::string GetHeldItemType() const;

    // Eating and throwing

    Ref<Object> throwBtn;
    Ref<Object> eatBtn;

    void EatItemInHand();
    void EatItemInHandwait();
    void ThrowObjectInHand();
    void ThrowObjectInHandWait();
    Routine HandleBombExplosion(Ref<PickableObject> pickable);

    // Guns and the inventory

    std::vector<Ref<Gun>> gunsInHand;
    int currentGunIndex = 0;
    Ref<Button> shootBtn;

    Ref<Object> gunItem;
    Ref<Object> gunItem2;
    Ref<Object> gunItem3;
    Ref<Object> moneyGunItem;
    Ref<Object> electricGunItem;
    Ref<Object> lighterItem;
    Ref<Object> BaseBallBatitem;
    Ref<Object> ChappoBatitem;
    Ref<Button> gunButton;
    Ref<Button> gunButton2;
    Ref<Button> gunButton3;
    Ref<Button> moneyGunButtonUI;
    Ref<Button> electricGunButtonUI;
    Ref<Button> lighterButtonUI;
    Ref<Button> BaseBallBatButtonUI;
    Ref<Button> ChappoBatButtonUI;

    Ref<Gun> CurrentGun() const;
    void GunInventeryButton();
    void GiveItem(const Ref<Object>& item);
    void PickGun(Gun& newGun);
    void SwitchGun();
    void ShootGun();

    // Punching

    Ref<Object> PounchButton;
    Template hitParticles;
    int attackRange = 2;  ///< metres
    LayerMask enemyLayerMask;

    void Pounch();
    void OnAttackHit();
    static Routine SmoothKnockback(Ref<RigidBody> rb, Vec3 direction);

    // Pee and poo

    static constexpr int maxPooCount = 3;
    Ref<Button> pooBtn;
    Ref<Text> pooCounterText;
    Template pooPrefab;
    Ref<Object> pooSpawnPoint;
    int pooCount = maxPooCount;
    bool pooLocked = false;

    static constexpr int maxPeeCount = 3;
    Ref<Button> peeBtn;
    Ref<Text> peeCounterText;
    Template peePrefab;
    Ref<Object> peeSpawnPoint;
    int peeCount = maxPeeCount;
    bool peeLocked = false;

    void DoPoo();
    void DoPee();
    void SpawnPoo();
    void SpawnPee();
    void UpdatePooUI();
    void UpdatePeeUI();
    /// Refills poo.
    void OnRewardAdWatched();
    void OnRewardAdPeeWatched();

    // Pranks

    Ref<Button> moneyGunButton;
    float moneyGunRange = 10;  ///< metres
    bool hasMoneyGun = false;
    Ref<Button> shockBtn;
    float shockRange = 2;  ///< metres
    Ref<Button> maskBtn;
    Ref<Button> helmetBtn;

    void OnMoneyGunHoldStart();
    void OnMoneyGunHoldEnd();
    void StartVisitorsDance();
    void StopVisitorsDance();
    std::vector<Ref<VisitorScript>> DetectVisitorsInRange() const;
    void CheckShockerAutoDetect();
    void ShockVisitor();
    void CheckWearableAutoDetect();
    void ApplyWearable(const Ref<Object>& visitorObj, const Ref<PickableObject>& pickable);

    // Nothing reads these.
    Ref<Camera> MainCamera;
    bool canDamage = false;
    float throwForce = 10;
    float timerCount = 0;
    bool hasGun = false;
    Vec3 previousMonkeyPosition;
    Quat previousMonkeyRotation;
    bool hasPickedGunOnce = false;
    bool gun1PickedOnce = false;
    bool gun2PickedOnce = false;
    bool gun3PickedOnce = false;
    int attackDamage = 100;
    bool isHoldingMoneyGun = false;
    float maskApplyRange = 1;
    float helmetApplyRange = 1;

private:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    void FindPickableItems();
    void FindDamageReceiver();
    void offer(const PickableObject& item);
    void clearAim();
    void takeSpecialItem(Object& item);
    void takePlainItem(const PickableObject& item);

    void holdMoneyGun();
    /// Undoes what holding does to the baby monkey's cage.
    void restoreCage(Object& cage) const;
    /// Brings an item that is about to be let go back from the far side of a wall that the hand reaches through.
    void keepOnThisSide(Object& item) const;

    void showOnlyCurrentGun() const;
    void drawCurrentGun();
    void snapMonkeyModel() const;
    bool strike(Object& target, Vec3 direction);

    struct Relief;
    Relief poo();
    Relief pee();
    void startReliefs();
    void showReliefButtons() const;

    Ref<PickableObject> recordInHand() const;
    void finishWearing(const Ref<Object>& wearable, const Ref<Object>& anchor, const Ref<VisitorScript>& visitor);
};

}  // namespace tocalune
