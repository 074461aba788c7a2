#pragma once

namespace tocalune {

struct Hud;

/// The zoo's ads: the count to the next break, its warning, the banner, and the ads that come with the hub's panels.
void addAdBreak(const Hud& hud);

}  // namespace tocalune
