#pragma once

#include "engine/core/behaviour.h"

namespace tocalune {

class Image;
class Text;

/// Base of the components that count a loading screen from 0 to 100 % and then load a scene.
class LoadingScreenOwner : public Behaviour {
public:
    Ref<Text> loadingText;
    Ref<Image> fillBar;
    bool countingDone = false;
    float countDuration = 5;  ///< seconds

protected:
    static constexpr const char* assetsLoaded = "Asset Loading Complete!";

    /// What one count-down drives. The text and the bar may be unset.
    struct Display {
        Ref<Text> text;
        Ref<Image> bar;
        bool& done;
    };

    Display display() { return {loadingText, fillBar, countingDone}; }
    Routine LoadingCountdown(Display shown, const char* doneText, const char* scene) const;
};

}  // namespace tocalune
