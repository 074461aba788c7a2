#pragma once

namespace tocalune {

/// The integers that name the rewarded flows.
struct RewardCode {
    enum : int {
        GunPickup = 0,
        SpinWheel = 1,
        ClaimDouble = 2,
        FreeCoins = 3,
        ThrownObject = 4,
        ThrowPoo = 5,
        ThrowPee = 6,
        PlayerUnlock = 7,
        ClaimDoubleGameplay = 8,
        HandTexture = 9,
        CarUnlock = 10,
        ShopDoor = 11,
        BikeUnlock = 12,
    };
};

}  // namespace tocalune
