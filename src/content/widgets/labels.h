#pragma once

#include <string>

#include "content/palette.h"
#include "engine/ui/text.h"

namespace tocalune {

/// Centred ink for a panel; it wraps if its rectangle has room for more lines.
Text& addLabel(Object& parent, std::string name, const Placement& placement, std::string text, float fontSize = 28,
               Color color = palette::ink);
/// Outlined letters that can be read over anything.
Text& addTitle(Object& parent, std::string name, const Placement& placement, std::string text, float fontSize = 40,
               Color color = Color::white());

/// A few white letters on a small pill, which is the label's parent and has the name.
Text& addBadge(Object& parent, std::string name, const Placement& placement, std::string text,
               Color color = palette::coral);
/// Marks a control as one that shows an ad, at its top right corner.
Object& addAdBadge(Object& control, std::string name = "AdBadge");

inline constexpr Vec2 coinPillSize{190, 56};
/// The balance beside a coin. The label has the name; the pill is its parent.
Text& addCoinPill(Object& parent, std::string name, Vec2 anchorPoint, Vec2 offset);

}  // namespace tocalune
