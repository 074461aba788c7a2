#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace tocalune {

class Text;

/// Hides a lock when it is created, if the preference named like its object is 1.
class checkUnlock : public Behaviour {
public:
    Ref<Object> locked;

private:
    void onCreate() override;
};

/// Counts down from a random time of 1 to 25 hours, drawn anew each time it is enabled.
class RandomTimeDisplay : public Behaviour {
public:
    Ref<Text> timeText;
    double remainingTime = 0;  ///< seconds; a float is too coarse to take a frame off a day

private:
    void onEnable() override;
    Routine countDown();
};

/// Hides another object for as long as it is enabled.
class onenableordisable : public Behaviour {
public:
    Ref<Object> obj;

private:
    void onEnable() override { obj->setActive(false); }
    void onDisable() override { obj->setActive(true); }
};

/// Hours, minutes and seconds, as in "07:05:09".
std::string clockText(int totalSeconds);

}  // namespace tocalune
