#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace tocalune {

/// A plain shape; a circle or a pill by default.
Image& addShape(Object& parent, std::string name, const Placement& placement, Color color,
                float cornerRadius = Image::fullyRound);
Image& addIcon(Object& parent, std::string name, const Placement& placement, Sprite sprite);
Image& addIcon(Object& parent, std::string name, const Placement& placement, std::string emoji);

/// Signs made of shapes, for which the emoji are too ornate.
enum class Symbol { Play, Pause, Close, Check, Left, Right, Up, Down };
/// `placement` is a square of a fixed size.
Object& addSymbol(Object& parent, Symbol symbol, const Placement& placement, Color color = Color::white());

/// The game's gold coin.
Sprite coinSprite();

}  // namespace tocalune
