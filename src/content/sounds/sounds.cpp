/*
 * Gives each sound function a clip with one second of silence, told apart only by its name. All of
 * them go through one helper and keep their clip in a static local, so it is made at the first
 * call and shared by later ones. The functions that return a list put their single clip into a new
 * vector each time.
 */
#include "content/sounds/sounds.h"

namespace tocalune::sounds {
namespace {
ClipPtr silence(const char* name) {
    // The stated length of 1 and the sampleRate samples describe the same second, so they have to
    // change together. The round brackets matter: they ask for that many zero samples, where
    // braces could be read as one sample with that value.
    return std::make_shared<AudioClip>(AudioClip{name, 1, [] { return Samples(sampleRate); }});
}
}  // namespace
ClipPtr buttonClick() {
    // A static local is initialised once, even if several threads call at the same time.
    static const ClipPtr clip = silence("buttonClick");
    return clip;
}
ClipPtr success() {
    static const ClipPtr clip = silence("success");
    return clip;
}
ClipPtr fail() {
    static const ClipPtr clip = silence("fail");
    return clip;
}
ClipPtr confetti() {
    static const ClipPtr clip = silence("confetti");
    return clip;
}
ClipPtr handOverChime() {
    static const ClipPtr clip = silence("handOverChime");
    return clip;
}
ClipPtr gem() {
    static const ClipPtr clip = silence("gem");
    return clip;
}
ClipPtr typing() {
    static const ClipPtr clip = silence("typing");
    return clip;
}
ClipPtr spinTick() {
    // This name and the next differ from their functions' names; they are the ones the header
    // promises.
    static const ClipPtr clip = silence("spin_tuk");
    return clip;
}
ClipPtr spinWin() {
    static const ClipPtr clip = silence("spin_win");
    return clip;
}
ClipPtr collection() {
    static const ClipPtr clip = silence("collection");
    return clip;
}
std::vector<ClipPtr> footsteps() {
    static const ClipPtr clip = silence("footsteps");
    // The list is new but the clip in it is not, so comparing clips between calls still works.
    return {clip};
}
ClipPtr eating() {
    static const ClipPtr clip = silence("eating");
    return clip;
}
ClipPtr poo() {
    static const ClipPtr clip = silence("poo");
    return clip;
}
ClipPtr taunt() {
    static const ClipPtr clip = silence("taunt");
    return clip;
}
ClipPtr elephantCall() {
    static const ClipPtr clip = silence("elephantCall");
    return clip;
}
std::vector<ClipPtr> visitorReactions() {
    static const ClipPtr clip = silence("visitorReactions");
    // One reaction only, so a caller has to choose by the size of the list and not by a fixed
    // count.
    return {clip};
}
ClipPtr teaseLoop() {
    static const ClipPtr clip = silence("teaseLoop");
    return clip;
}
ClipPtr scared() {
    static const ClipPtr clip = silence("scared");
    return clip;
}
ClipPtr pickUp() {
    static const ClipPtr clip = silence("pickUp");
    return clip;
}
ClipPtr drop() {
    static const ClipPtr clip = silence("drop");
    return clip;
}
ClipPtr throwing() {
    static const ClipPtr clip = silence("throwing");
    return clip;
}
ClipPtr whoosh() {
    static const ClipPtr clip = silence("whoosh");
    return clip;
}
ClipPtr gunShot() {
    static const ClipPtr clip = silence("gunShot");
    return clip;
}
ClipPtr explosion() {
    static const ClipPtr clip = silence("explosion");
    return clip;
}
ClipPtr glass() {
    static const ClipPtr clip = silence("glass");
    return clip;
}
ClipPtr zap() {
    static const ClipPtr clip = silence("zap");
    return clip;
}
ClipPtr splash() {
    static const ClipPtr clip = silence("splash");
    return clip;
}
ClipPtr doorOpen() {
    static const ClipPtr clip = silence("doorOpen");
    return clip;
}
ClipPtr machine() {
    static const ClipPtr clip = silence("machine");
    return clip;
}
ClipPtr fireLoop() {
    // Silence begins and ends at the same level, so this joins without a seam when looped.
    static const ClipPtr clip = silence("fireLoop");
    return clip;
}
ClipPtr engineLoop() {
    static const ClipPtr clip = silence("engineLoop");
    return clip;
}
ClipPtr menuMusic() {
    static const ClipPtr clip = silence("menuMusic");
    return clip;
}
ClipPtr cutSceneMusic() {
    static const ClipPtr clip = silence("cutSceneMusic");
    return clip;
}
std::vector<ClipPtr> playMusic() {
    static const ClipPtr clip = silence("playMusic");
    // With a single entry, moving on to the next tune comes back to the same clip.
    return {clip};
}
ClipPtr danceLoop() {
    static const ClipPtr clip = silence("danceLoop");
    return clip;
}
}  // namespace tocalune::sounds
