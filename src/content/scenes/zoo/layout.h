#pragma once

#include <array>

#include "engine/core/math.h"

/// The plan of the zoo. North is +z, and the ground is flat at height 0 but for the pond.
namespace tocalune::layout {

/// A rectangle of ground.
struct Plot {
    float west, south, east, north;

    constexpr Vec3 centre() const { return {(west + east) / 2, 0, (south + north) / 2}; }
    constexpr Vec3 size() const { return {east - west, 0, north - south}; }
    constexpr bool holds(Vec3 point, float margin = 0) const {
        return point.x >= west - margin && point.x <= east + margin && point.z >= south - margin &&
               point.z <= north + margin;
    }
};

// The two walled parts, joined by the main gate.
inline constexpr Plot yard{-18, -45, 18, -24};
inline constexpr Plot park{-45, -24, 45, 45};
inline constexpr Vec3 mainGate{0, 0, -24};
inline constexpr float gateWidth = 4.4f;
inline constexpr float wallHeight = 3;

// The yard.
inline constexpr Vec3 playerStart{0, 0, -39};  ///< facing north
inline constexpr Vec3 elephant{-4.8f, 0, -29.8f};
inline constexpr Plot elephantPatch{-9, -35, -1.5f, -26};
inline constexpr Plot orchard{-17, -44, -10, -26};
inline constexpr Plot playground{5, -44, 17, -26};  ///< climbing fence, platform, gems and trophy
inline constexpr float climbingDeckHeight = 2.4f;

// The park.
inline constexpr Plot pens{-44, -17, -8, -4};
inline constexpr Vec3 pond{-14, 0, -10.5f};  ///< a hollow in the ground, within the pens
inline constexpr float pondRadius = 4.5f;
inline constexpr float pondDepth = 0.8f;
inline constexpr Plot pawParlour{-7.4f, -14, -3, -3.8f};  ///< the hand skins
inline constexpr Vec3 cage{9, 0, -13};                    ///< its door faces east
inline constexpr Plot cagePatch{5, -17, 13, -9};
inline constexpr Plot forecourt{13, -18, 44, -8};  ///< the visitors' way, kept free of obstacles
inline constexpr Vec3 entrance{44, 0, -13};
inline constexpr Plot shop{-38, 0, -24, 14};  ///< its door faces east
inline constexpr Plot shopBuilding{-33.5f, 2, -25.5f, 12};
inline constexpr Vec3 fountain{0, 0, 7};
inline constexpr float plazaRadius = 9;
inline constexpr Plot kiosks{-11, 10, -5, 16};  ///< the vending machines
inline constexpr Plot picnicLawn{20, -3, 42, 16};
inline constexpr Plot picnicHedge{24, 15.1f, 38, 15.9f};
inline constexpr Plot fairground{-44, 22, 2, 44};
inline constexpr Plot coaster{-43, 24, -23, 44};  ///< fenced off, within the fairground
inline constexpr Plot motorPark{5, 22, 44, 44};   ///< the garage and the loop road
inline constexpr Plot garage{5.5f, 32, 13.1f, 37};

/// The paths, kept free of obstacles but for the fountain.
inline constexpr std::array<Plot, 4> paths{{
    {-2, -41, 2, 22},      // the avenue
    {-42, -22, 42, -18},   // past the pens and the cage
    {-24, 5, 20, 9},       // from the shop to the lawn
    {-42, 18, 42, 21.5f},  // along the fairground and the motor park
}};

/// Short ways that lead off the paths.
inline constexpr std::array<Plot, 5> sidePaths{{
    {-15, -18, -13, -16},           // to the jetty
    {-41, -18, -35.5f, -16.8f},     // to the giraffes' fence
    {-29.5f, -18, -24.5f, -16.8f},  // to the zebras' fence
    {-6.5f, -14.2f, -2, -4.6f},     // under the paw parlour
    {20, 5, 25, 9},                 // on to the picnic lawn
}};

// The barrows, each with free ground around it.
inline constexpr Vec3 fruitBarrow{-3.4f, 0, -43.5f};
inline constexpr Vec3 rowdyBarrow{3.7f, 0, -41};
inline constexpr Vec3 prankBarrow{17, 0, -6.5f};
inline constexpr Vec3 bombBarrow{31, 0, -6.5f};
inline constexpr Vec3 drinksBarrow{-15, 0, 3.5f};

// Where the errands' items were left: on something beside a path, with free ground around it.
inline constexpr Vec3 lostCap{20, 0, -22.8f};
inline constexpr Vec3 lostHeadphones{-7, 0, 22.5f};
inline constexpr Vec3 lostWaterBottle{18, 0, 9.8f};
inline constexpr Vec3 lostGlasses{-22, 0, -21.5f};
inline constexpr Vec3 lostCamera{-19, 0, 9.8f};

}  // namespace tocalune::layout
