#pragma once

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

namespace tocalune {

class AudioSource;
class Text;

/// Types the label on its object letter by letter each time it is enabled, then offers an OK button.
class AutoType : public Behaviour {
public:
    float letterPause = 0.02f;  ///< seconds
    ClipPtr sound;              ///< played once for the whole text
    std::string message;        ///< taken from the label
    Ref<Object> okButton;
    Ref<AudioSource> audioSource;

private:
    void onEnable() override;
    void onDisable() override { stopAllRoutines(); }
    Routine type(Ref<Text> label, std::string text);
};

}  // namespace tocalune
