#pragma once

#include <string>

#include "engine/core/template.h"

/// What the player is told about the connection and the ads.
namespace tocalune {

class InternetManager;

/// Warns of an ad break, under the buttons at the top right, with room at its right end for a count. It begins hidden.
Object& addAdBreakWarning(Object& parent, std::string name);
/// Says for a moment that there is no video to watch. It begins hidden.
Object& addNoVideoNotice(Object& parent);
/// Stops the game until the device is online again. It begins hidden.
Object& addOfflinePanel(InternetManager& manager);
/// A reminder that can be closed, and stops nothing.
Template offlineReminder();

}  // namespace tocalune
