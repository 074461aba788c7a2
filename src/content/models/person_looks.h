#pragma once

#include <optional>
#include <string>

#include "content/models/kit_shape.h"

namespace tocalune {

class Random;

/// What sets one person apart from the next.
struct PersonLook {
    enum class Sleeves { Short, Long };
    enum class Legwear { Trousers, Shorts, Skirt };
    using Piece = kit::Shape (*)(const PersonLook&);

    std::string name;
    float stature = 1;  ///< of the body; every head is the same size, so that masks and helmets fit
    float girth = 1;
    Color skin;
    Color hair;
    Color top;
    std::optional<Color> stripes{};
    Color bottom;
    Color accent;  ///< of shoes, hats and trimmings
    Sleeves sleeves = Sleeves::Short;
    Legwear legwear = Legwear::Trousers;
    float scowl = 0;  ///< degrees by which the brows slant

    Piece headwear = nullptr;  ///< hair and hat, about the head's centre
    Piece features = nullptr;  ///< whiskers, glasses and the like, about the head's centre
    Piece gear = nullptr;      ///< worn on the body, about the waist
};

/// One of many who share a look: their height, build, skin, hair and the colours of their clothes drawn afresh, while
/// the kinds of hat, gear and face that mark them out stay. Hair keeps its kind (grey, natural or dyed) and its
/// length, and a skirt comes only to those who wear one. With `inUniform` the clothes and their trimmings are kept.
PersonLook oneOfMany(const PersonLook& look, Random& chance, bool inUniform = false);

namespace people {

// Out for the day
extern const PersonLook granny;
extern const PersonLook dad;
extern const PersonLook schoolgirl;
extern const PersonLook student;
extern const PersonLook sunbather;
extern const PersonLook dancer;

// Up to no good
extern const PersonLook punk;
extern const PersonLook imp;

// Dressed for an errand
extern const PersonLook keeper;
extern const PersonLook ballPlayer;
extern const PersonLook discJockey;
extern const PersonLook jogger;
extern const PersonLook professor;
extern const PersonLook tourist;

// Out of temper
extern const PersonLook banker;
extern const PersonLook colonel;
extern const PersonLook aunt;
extern const PersonLook chef;

}  // namespace people
}  // namespace tocalune
