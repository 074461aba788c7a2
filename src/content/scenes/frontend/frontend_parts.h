#pragma once

#include <string>

#include "engine/core/object.h"

namespace tocalune {

class Button;
class LoadingScreenOwner;
class Scene;
class ShowInterstitialAdsScipt;

/// Gives the owner a hidden loading screen to drive.
Object& addCountdownScreen(Object& canvas, std::string name, LoadingScreenOwner& owner);
/// At the top left; Escape presses it.
Button& addBackButton(Object& screen, std::string name);
/// An empty row at the bottom right, and a small button in it that shows only if it has a link to open.
Object& addLinkRow(Object& screen);
Button& addLinkButton(Object& row, std::string name, std::string label, std::string_view link);
/// Asks for that placement's interstitial whenever the panel is shown.
void addInterstitial(Object& panel, bool ShowInterstitialAdsScipt::*placement);

}  // namespace tocalune
