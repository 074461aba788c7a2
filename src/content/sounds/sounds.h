#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

/// Every sound of the game. Each function gives the same clip every time; those named "loop" join without a seam.
namespace tocalune::sounds {

// The interface and its rewards

ClipPtr buttonClick();
ClipPtr success();
ClipPtr fail();
ClipPtr confetti();
ClipPtr handOverChime();
ClipPtr gem();
ClipPtr typing();      ///< some seconds of keys
ClipPtr spinTick();    ///< named "spin_tuk"
ClipPtr spinWin();     ///< named "spin_win"
ClipPtr collection();  ///< named "collection"

// The monkey, the animals and the visitors

std::vector<ClipPtr> footsteps();
ClipPtr eating();
ClipPtr poo();
ClipPtr taunt();
ClipPtr elephantCall();
std::vector<ClipPtr> visitorReactions();
ClipPtr teaseLoop();
ClipPtr scared();

// Things

ClipPtr pickUp();
ClipPtr drop();
ClipPtr throwing();
ClipPtr whoosh();
ClipPtr gunShot();
ClipPtr explosion();
ClipPtr glass();
ClipPtr zap();
ClipPtr splash();
ClipPtr doorOpen();
ClipPtr machine();
ClipPtr fireLoop();
ClipPtr engineLoop();  ///< idling; raise the pitch with the speed
ClipPtr skidLoop();

// Music

ClipPtr menuMusic();
ClipPtr cutSceneMusic();
std::vector<ClipPtr> playMusic();
ClipPtr danceLoop();

}  // namespace tocalune::sounds
