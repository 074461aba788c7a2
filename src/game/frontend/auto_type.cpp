/*
 * Reveals a label's text one character at a time. onEnable takes the text out of the label and
 * starts a routine that puts back ever longer prefixes of it. The OK button is hidden first and
 * returns only when the routine runs to its end.
 */
#include "game/frontend/auto_type.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"

namespace tocalune {
namespace {

constexpr float pauseAtEnd = 0.5f;  // seconds

}  // namespace

void AutoType::onEnable() {
    if (okButton) okButton->setActive(false);
    const Ref<Text> label = object().get<Text>();
    // Empties the label in the same step, so the full text doesn't show before typing starts.
    message = std::exchange(label->text, {});

    audioSource = object().get<AudioSource>();
    if (!audioSource) audioSource = object().add<AudioSource>();
    startRoutine(type(label, message));
}

Routine AutoType::type(Ref<Text> label, std::string text) {
    audioSource->playOneShot(sound);
    // rest views the routine's own copy of the text and shrinks from the front. With "Hello" and
    // "lo" left, 5 - 2 = 3 bytes are shown: "Hel".
    for (std::string_view rest = text; !rest.empty();) {
        takeCharacter(rest);
        label->text = text.substr(0, text.size() - rest.size());
        co_await seconds(letterPause);
    }
    co_await seconds(pauseAtEnd);
    // Cuts the sound off if it outlasts the typing.
    audioSource->stop();
    if (okButton) okButton->setActive(true);
}

}  // namespace tocalune
