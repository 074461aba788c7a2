/*
 * Plays the engine's list of voices through OpenAL. The device is opened and clips are synthesised
 * in async tasks, which each frame polls without waiting. Once the mixer is there, a frame first
 * drops the channels of voices that have left the list, then frees long clips that nobody plays,
 * and last creates or updates the channels of the voices that remain.
 */
#include "platform/audio/sound_output.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>

#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/log.h"

namespace tocalune {
namespace {

constexpr float unnoticedDelay = 0.12f;  // seconds; a clip that is no later than this still plays from its beginning
constexpr float longestKept = 20;        // seconds; a longer clip is let go of when it stops
constexpr float masterGain = 1.4f;       // makes up for what panning takes from each speaker

template <class Future>
bool isReady(const Future& future) {
    // A wait of zero seconds only asks. The future must be valid, and its task started with
    // launch::async, as a deferred one would never read as ready.
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Runs on a thread of its own. It can call OpenAL there because alcMakeContextCurrent sets the
// context for the whole process.
ALuint makeBuffer(const ClipPtr& clip) {
    std::vector<std::int16_t> data;
    guarded(typeid(AudioClip), [&] {
        const Samples samples = clip->synthesise();
        data.reserve(samples.size());
        for (const float sample : samples) {
            // Samples must lie within -1 and 1 to fit; 0.5 becomes 16383, the fraction being cut
            // off.
            data.push_back(static_cast<std::int16_t>(sample * std::numeric_limits<std::int16_t>::max()));
        }
    });
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, data.data(), static_cast<ALsizei>(data.size() * sizeof(data[0])),
                 sampleRate);
    return buffer;
}

/// The OpenAL source that plays one voice.
class Channel {
public:
    Channel(ALuint buffer, float time) {
        alGenSources(1, &source_);
        alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer));
        // A clip that was synthesised late joins where its voice has got to: at a time of 0.5 it
        // skips half a second, at 0.1 nothing.
        if (time > unnoticedDelay) alSourcef(source_, AL_SEC_OFFSET, time);
    }
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;
    ~Channel() { alDeleteSources(1, &source_); }

    void follow(const Voice& voice, bool paused) {
        alSourcef(source_, AL_GAIN, voice.gain);
        alSourcef(source_, AL_PITCH, voice.pitch);
        alSourcei(source_, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
        // The source sits on a circle of radius 1 around the listener, so panning never changes
        // its distance. A pan of 0 is straight ahead, and 0.6 gives (0.6, 0, -0.8). Beyond -1 or 1
        // the root would not be a number.
        alSource3f(source_, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));

        ALint state = 0;
        alGetSourcei(source_, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source_);
        // A source that has played to its end is in neither state, so it stays silent while its
        // voice is still listed.
        if (!paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(source_);
    }

private:
    ALuint source_ = 0;
};

}  // namespace

class SoundOutput::Mixer {
public:
    /// Empty where there is no device.
    static std::unique_ptr<Mixer> open() {
        auto mixer = std::make_unique<Mixer>();
        mixer->device_.reset(alcOpenDevice(nullptr));
        if (mixer->device_) mixer->context_.reset(alcCreateContext(mixer->device_.get(), nullptr));
        // On failure the return destroys the mixer, which closes a device that did open.
        if (!mixer->context_ || !alcMakeContextCurrent(mixer->context_.get())) {
            logInfo("There is no sound device; the game plays silently.");
            return nullptr;
        }
        alListenerf(AL_GAIN, masterGain);
        return mixer;
    }

    // Sources must go before the buffers they use, and both before the context. Getting a buffer
    // waits for a synthesis that is still running.
    ~Mixer() {
        channels_.clear();
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.get());
        alcMakeContextCurrent(nullptr);
    }

    void follow(const std::vector<Voice>& voices, bool paused) {
        std::erase_if(channels_, [&](const auto& entry) {
            return std::ranges::find(voices, entry.first, &Voice::id) == voices.end();
        });
        // This has to follow the removal of channels, as OpenAL refuses to delete a buffer that a
        // source still holds.
        dropFinishedMusic(voices);
        for (const Voice& voice : voices) {
            if (Channel* channel = channelFor(voice)) channel->follow(voice, paused);
        }
    }

private:
    /// A tune takes megabytes, and is soon made again.
    void dropFinishedMusic(const std::vector<Voice>& voices) {
        std::erase_if(buffers_, [&](const auto& entry) {
            const auto& [clip, buffer] = entry;
            const bool playing = std::ranges::find(voices, clip, &Voice::clip) != voices.end();
            // An unfinished synthesis is kept, because letting go of its future would wait for the
            // task and hold up the frame.
            if (playing || clip->length <= longestKept || !isReady(buffer)) return false;
            alDeleteBuffers(1, &buffer.get());
            return true;
        });
    }

    /// A voice gets its channel once it can be heard and its clip has been synthesised.
    Channel* channelFor(const Voice& voice) {
        if (const auto found = channels_.find(voice.id); found != channels_.end()) return &found->second;
        // A silent voice does not set off a synthesis, but one that already has a channel keeps it
        // at zero gain.
        if (voice.gain <= 0) return nullptr;
        std::shared_future<ALuint>& buffer = buffers_[voice.clip];
        // The first voice to need a clip starts its synthesis; later frames and other voices share
        // the same future.
        if (!buffer.valid()) buffer = std::async(std::launch::async, makeBuffer, voice.clip);
        if (!isReady(buffer)) return nullptr;
        return &channels_.try_emplace(voice.id, buffer.get(), voice.time).first->second;
    }

    // The device is declared first so that it is closed last, after its context is destroyed.
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context_{nullptr, alcDestroyContext};
    std::map<ClipPtr, std::shared_future<ALuint>> buffers_;
    std::map<std::uint64_t, Channel> channels_;
};

SoundOutput::SoundOutput() : opening_(std::async(std::launch::async, Mixer::open)) {}

// Defined here, where Mixer is a complete type. If the device is still being opened, this waits
// for it.
SoundOutput::~SoundOutput() = default;

void SoundOutput::follow(const std::vector<Voice>& voices, bool paused) {
    // Getting the result leaves opening_ invalid, so the mixer is taken over just once.
    if (opening_.valid() && isReady(opening_)) mixer_ = opening_.get();
    if (mixer_) mixer_->follow(voices, paused);
}

}  // namespace tocalune
