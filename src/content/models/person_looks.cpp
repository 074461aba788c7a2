/*
 * Holds the fixed looks of the cast and draws varied people from them. Each look is plain data:
 * colours, proportions and pointers to the wardrobe functions that model its hair, face and gear.
 * oneOfMany copies a look and redraws parts of it from the pools at the top. Which pool hair comes
 * from is decided by finding the look's own colour or hairdo in it, so the entries of a pool also
 * say which looks it serves.
 */
#include "content/models/person_looks.h"

#include <algorithm>

#include "content/models/person_wardrobe.h"
#include "content/palette.h"
#include "engine/core/random.h"

namespace tocalune::people {
namespace {

using namespace wardrobe;
using Sleeves = PersonLook::Sleeves;
using Legwear = PersonLook::Legwear;

constexpr Color fair = Color::hex(0xFFD7B5);
constexpr Color sunburnt = Color::hex(0xFFB39A);
constexpr Color tan = Color::hex(0xEDB583);
constexpr Color olive = Color::hex(0xD9A56F);
constexpr Color brown = Color::hex(0xB5764A);
constexpr Color dark = Color::hex(0x8A5634);

constexpr Color raven = Color::hex(0x30262A);
constexpr Color chestnut = Color::hex(0x6B4226);
constexpr Color ginger = Color::hex(0xE0702A);
constexpr Color blond = Color::hex(0xF2CB5C);
constexpr Color silver = Color::hex(0xE6E6EE);

constexpr Color khaki = Color::hex(0xCDB37C);
constexpr Color denim = Color::hex(0x3F5C9A);
constexpr Color charcoal = Color::hex(0x332E3C);
constexpr Color alarm = Color::hex(0xF0302B);

// What one of many draws from. Black and alarm red are left to those up to no good.
constexpr Color skins[]{fair, sunburnt, tan, olive, brown, dark};
// Silver has to stay in here, or looks with silver hair would be redrawn in natural colours.
constexpr Color greyHair[]{silver, Color::hex(0xB8B4BE), Color::hex(0xF4F1EA)};
constexpr Color naturalHair[]{raven, chestnut, ginger, blond, Color::hex(0x9A4A22), Color::hex(0xA8865A)};
// Drawn from only when a look's hair is already one of these, as the punk's is.
constexpr Color dyedHair[]{alarm, Color::hex(0x5BD94A), Color::hex(0xB45CFF), Color::hex(0x25B7FF)};
constexpr Color tops[]{palette::banana, palette::coral, palette::teal,   palette::blue,
                       palette::grape,  palette::pink,  palette::orange, palette::leaves,
                       palette::panel,  palette::sky,   khaki,           Color::hex(0x7A4FB8)};
constexpr Color bottoms[]{denim,          khaki,         palette::wood,  palette::steel,  palette::teal,
                          palette::grape, palette::pink, palette::panel, palette::leaves, Color::hex(0x5A6B3A)};
// The afro stands in both this list and the next, and hairdoLike asks this one first, so an afro
// counts as short hair.
constexpr PersonLook::Piece shortHair[]{wardrobe::cropped, wardrobe::quiff, wardrobe::afro};
constexpr PersonLook::Piece longHair[]{wardrobe::pigtails, wardrobe::bun, wardrobe::afro};
// In practice reached only through fringeOfHair, since the other two are already found among the
// short hair.
constexpr PersonLook::Piece thinningHair[]{wardrobe::fringeOfHair, wardrobe::cropped, wardrobe::quiff};

}  // namespace

// Designated initialisers have to follow the order of the struct's fields, here and below; a field
// left out keeps its default. The bun is in longHair, so variants wear pigtails, a bun or an afro.
const PersonLook granny{
    .name = "Granny",
    .stature = 0.9f,
    .girth = 1.15f,
    .skin = fair,
    .hair = silver,
    .top = palette::grape,
    .bottom = palette::pink,
    .accent = palette::panel,
    .sleeves = Sleeves::Long,
    .legwear = Legwear::Skirt,
    .headwear = bun,
    .features = spectacles,
    .gear = necklace,
};

// Already wide: a variant's girth runs from 1.23 to 1.74 before the clamp cuts it to 1.55.
const PersonLook dad{
    .name = "Dad",
    .stature = 1.08f,
    .girth = 1.45f,
    .skin = tan,
    .hair = chestnut,
    .top = palette::teal,
    .bottom = khaki,
    .accent = palette::wood,
    .legwear = Legwear::Shorts,
    .headwear = fringeOfHair,
    .features = moustache,
};

// The balloon piece brings a backpack along, which takes the teal accent; the balloon itself has a
// fixed colour.
const PersonLook schoolgirl{
    .name = "Schoolgirl",
    .stature = 0.72f,
    .skin = fair,
    .hair = ginger,
    .top = palette::banana,
    .bottom = palette::coral,
    .accent = palette::teal,
    .legwear = Legwear::Skirt,
    .headwear = pigtails,
    .features = rosyCheeks,
    .gear = balloon,
};

// At a girth of 0.85 the lowest draw gives 0.72, which the clamp raises to 0.8.
const PersonLook student{
    .name = "Student",
    .stature = 1.18f,
    .girth = 0.85f,
    .skin = olive,
    .hair = raven,
    .top = palette::orange,
    .bottom = denim,
    .accent = palette::leaves,
    .sleeves = Sleeves::Long,
    .headwear = quiff,
    .gear = backpack,
};

// The hat is in none of the hair lists, so variants keep it, and the locks it includes take their
// redrawn hair colour.
const PersonLook sunbather{
    .name = "Sunbather",
    .stature = 1.04f,
    .girth = 0.92f,
    .skin = brown,
    .hair = raven,
    .top = palette::panel,
    .stripes = palette::pink,
    .bottom = palette::pink,
    .accent = palette::coral,
    .legwear = Legwear::Skirt,
    .headwear = sunHat,
    .features = rosyCheeks,
};

// Variants get cropped hair, a quiff or an afro, as the afro is found in shortHair first.
const PersonLook dancer{
    .name = "Dancer",
    .stature = 1.1f,
    .girth = 1.05f,
    .skin = dark,
    .hair = raven,
    .top = palette::blue,
    .bottom = palette::panel,
    .accent = palette::banana,
    .sleeves = Sleeves::Long,
    .headwear = afro,
    .gear = necklace,
};

// The crest is kept in variants while its dyed colour may change. Charcoal and the red stripes
// survive only with `inUniform`, as tops offers neither.
const PersonLook punk{
    .name = "Punk",
    .stature = 1.02f,
    .girth = 0.95f,
    .skin = fair,
    .hair = alarm,
    .top = charcoal,
    .stripes = alarm,
    .bottom = charcoal,
    .accent = alarm,
    .scowl = 24,
    .headwear = mohawk,
    .features = banditMask,
    .gear = pointedTail,
};

// Horns and tail both take the accent, so they turn another colour when the clothes are redrawn.
const PersonLook imp{
    .name = "Imp",
    .stature = 0.8f,
    .girth = 1.25f,
    .skin = tan,
    .hair = raven,
    .top = charcoal,
    .stripes = alarm,
    .bottom = charcoal,
    .accent = alarm,
    .legwear = Legwear::Shorts,
    .scowl = 24,
    .headwear = horns,
    .features = banditMask,
    .gear = pointedTail,
};

// The accent ties shoes, hat band and badge together.
const PersonLook keeper{
    .name = "Keeper",
    .stature = 1.05f,
    .girth = 1.1f,
    .skin = brown,
    .hair = chestnut,
    .top = palette::leaves,
    .bottom = khaki,
    .accent = palette::banana,
    .legwear = Legwear::Shorts,
    .headwear = safariHat,
    .gear = badge,
};

// The bat's piece also puts a badge on the chest, in the accent colour.
const PersonLook ballPlayer{
    .name = "BallPlayer",
    .stature = 0.95f,
    .girth = 1.05f,
    .skin = tan,
    .hair = blond,
    .top = palette::panel,
    .stripes = palette::blue,
    .bottom = palette::panel,
    .accent = palette::coral,
    .headwear = quiff,
    .features = rosyCheeks,
    .gear = baseballBat,
};

const PersonLook discJockey{
    .name = "DiscJockey",
    .stature = 1.06f,
    .skin = dark,
    .hair = raven,
    .top = palette::grape,
    .bottom = charcoal,
    .accent = palette::banana,
    .sleeves = Sleeves::Long,
    .headwear = beanie,
    .features = beard,
    .gear = necklace,
};

// The slimmest of the cast: variants run from the clamp's 0.8 up to 0.98.
const PersonLook jogger{
    .name = "Jogger",
    .stature = 1.1f,
    .girth = 0.82f,
    .skin = olive,
    .hair = chestnut,
    .top = palette::pink,
    .bottom = palette::teal,
    .accent = palette::teal,
    .legwear = Legwear::Shorts,
    .headwear = sweatband,
    .features = rosyCheeks,
};

// The tufts are in no hair list and so stay, while the silver may become another grey.
const PersonLook professor{
    .name = "Professor",
    .stature = 0.96f,
    .girth = 0.95f,
    .skin = fair,
    .hair = silver,
    .top = palette::panel,
    .bottom = palette::wood,
    .accent = palette::coral,
    .sleeves = Sleeves::Long,
    .headwear = wildHair,
    .features = moustache,
    .gear = bowTie,
};

const PersonLook tourist{
    .name = "Tourist",
    .girth = 1.35f,
    .skin = sunburnt,
    .hair = blond,
    .top = palette::orange,
    .stripes = palette::banana,
    .bottom = palette::sky,
    .accent = palette::blue,
    .legwear = Legwear::Shorts,
    .headwear = safariHat,
    .features = rosyCheeks,
    .gear = backpack,
};

// The bowler takes its felt from the top, so hat and suit change colour together.
const PersonLook banker{
    .name = "Mr Grumble",
    .stature = 1.1f,
    .girth = 1.05f,
    .skin = fair,
    .hair = raven,
    .top = denim,
    .bottom = denim,
    .accent = palette::coral,
    .sleeves = Sleeves::Long,
    .scowl = 16,
    .headwear = bowler,
    .features = moustache,
    .gear = bowTie,
};

// Variants keep the scowl, as oneOfMany leaves that field alone.
const PersonLook colonel{
    .name = "Colonel Huff",
    .girth = 1.5f,
    .skin = sunburnt,
    .hair = silver,
    .top = khaki,
    .bottom = palette::leaves,
    .accent = palette::coral,
    .sleeves = Sleeves::Long,
    .legwear = Legwear::Shorts,
    .scowl = 16,
    .headwear = safariHat,
    .features = moustache,
    .gear = badge,
};

// The curlers take the accent and sit on cropped hair of their own; being in no list, they are
// kept.
const PersonLook aunt{
    .name = "Aunt Scowl",
    .stature = 0.95f,
    .girth = 1.3f,
    .skin = brown,
    .hair = silver,
    .top = palette::teal,
    .bottom = palette::grape,
    .accent = palette::pink,
    .legwear = Legwear::Skirt,
    .scowl = 16,
    .headwear = curlers,
    .features = spectacles,
    .gear = necklace,
};

const PersonLook chef{
    .name = "Chef Sour",
    .stature = 1.02f,
    .girth = 1.35f,
    .skin = olive,
    .hair = raven,
    .top = palette::panel,
    .bottom = palette::steel,
    .accent = palette::coral,
    .sleeves = Sleeves::Long,
    .scowl = 16,
    .headwear = chefsHat,
    .features = beard,
    .gear = bowTie,
};

}  // namespace tocalune::people

namespace tocalune {
namespace {

using Legwear = PersonLook::Legwear;

// Compares for exact equality: colours by value, wardrobe pieces by function pointer.
template <class List, class T>
bool holds(const List& list, const T& entry) {
    return std::ranges::find(list, entry) != std::end(list);
}

/// A colour of the list other than that one.
template <class List>
Color besides(Color other, const List& list, Random& chance) {
    // Draws again until the colour differs, so the list needs at least one entry unlike `other`;
    // otherwise the loop would not end.
    Color color = chance.pick(list);
    while (color == other) color = chance.pick(list);
    return color;
}

// A colour found in neither the grey nor the dyed list counts as natural, so a new grey or dye has
// to be added to its list.
Color hairLike(Color hair, Random& chance) {
    if (holds(people::greyHair, hair)) return chance.pick(people::greyHair);
    if (holds(people::dyedHair, hair)) return chance.pick(people::dyedHair);
    return chance.pick(people::naturalHair);
}

/// Hats and the hair that marks someone out (a crest, a mad professor's tufts) are kept.
PersonLook::Piece hairdoLike(PersonLook::Piece hairdo, Random& chance) {
    if (holds(people::shortHair, hairdo)) return chance.pick(people::shortHair);
    if (holds(people::longHair, hairdo)) return chance.pick(people::longHair);
    if (holds(people::thinningHair, hairdo)) return chance.pick(people::thinningHair);
    return hairdo;
}

// The top comes first because stripes, bottom and accent are each drawn to differ from it. Those
// three may still match one another.
void redress(PersonLook& look, Random& chance) {
    look.top = chance.pick(people::tops);
    // Clears the stripes copied from the look, which would otherwise remain in the 70% of cases
    // that draw none.
    look.stripes.reset();
    if (chance.chance(0.3f)) look.stripes = besides(look.top, people::tops, chance);
    look.bottom = besides(look.top, people::bottoms, chance);
    look.accent = besides(look.top, people::tops, chance);
    look.sleeves = chance.chance(0.5f) ? PersonLook::Sleeves::Long : PersonLook::Sleeves::Short;
    constexpr Legwear legwear[]{Legwear::Trousers, Legwear::Shorts, Legwear::Skirt};
    // Skirt stands last so that an index below 2 leaves it out. The old legwear is read here
    // before it is replaced.
    look.legwear = legwear[chance.index(look.legwear == Legwear::Skirt ? 3 : 2)];
}

}  // namespace

// Works on a copy, so name, scowl, features and gear carry over. Skin and hair are redrawn even in
// uniform. Pass one of the fixed looks rather than an earlier result: an afro drawn from longHair
// would count as short the next time.
PersonLook oneOfMany(const PersonLook& look, Random& chance, bool inUniform) {
    constexpr float mostTaller = 0.08f;  // as a share of the stature
    PersonLook one = look;
    one.stature *= 1 + chance.range(-mostTaller, mostTaller);
    // The limits keep very slim and very stout looks within 0.8 to 1.55 however the draw falls.
    one.girth = std::clamp(look.girth * chance.range(0.85f, 1.2f), 0.8f, 1.55f);
    one.skin = chance.pick(people::skins);
    one.hair = hairLike(look.hair, chance);
    one.headwear = hairdoLike(look.headwear, chance);
    if (!inUniform) redress(one, chance);
    return one;
}

}  // namespace tocalune
