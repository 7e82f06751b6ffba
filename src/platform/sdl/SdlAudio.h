#pragma once
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/sdl/VoiceMixer.h"

namespace krugl {

// Named sounds on SDL's sound device, mixed by the game: each named source
// has its own channel; the first kPoolChannels channels serve overlapping
// one-shots. Without an audio device it logs one line and stays silent.
class SdlAudio : public Audio {
public:
    static constexpr int kPoolChannels = 8;

    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when there is no sound; every call is then a silent no-op.
    bool Open();
    bool Available() const { return open_; }

    void AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch, bool loop) override;
    bool HasSource(const std::string& name) const override { return sources_.count(name) > 0; }
    void Play(const std::string& name) override;
    void PlayOnce(const std::string& name) override;
    void Stop(const std::string& name) override;
    bool IsPlaying(const std::string& name) const override;
    void SetPitch(const std::string& name, float pitch) override;
    void SetVolume(const std::string& name, float volume) override;
    void SetLoop(const std::string& name, bool loop) override;
    void PauseAll(bool paused) override;

private:
    using Samples = std::vector<std::int16_t>;
    struct Source {
        SoundClip clip;
        float volume = 1, pitch = 1;
        bool loop = false;
        int channel = -1;
        std::map<int, std::unique_ptr<Samples>> copies;  // at the device's rate, by pitch in thousandths
    };
    // The device's lock while it lives: the mix runs on SDL's sound thread.
    class Locked {
    public:
        explicit Locked(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
        ~Locked() { SDL_UnlockAudioDevice(device_); }
        Locked(const Locked&) = delete;
        Locked& operator=(const Locked&) = delete;

    private:
        SDL_AudioDeviceID device_;
    };
    static void MixCallback(void* self, Uint8* stream, int bytes);
    Source* Find(const std::string& name);
    const Source* Find(const std::string& name) const;
    const Samples* SamplesFor(Source& source);
    void AllocateChannel(Source& source);
    void HaltSource(const Source& source);
    static int MixVolume(float volume);

    Log& log_;
    bool open_ = false;
    SDL_AudioDeviceID device_ = 0;
    VoiceMixer mixer_;
    int nextChannel_ = kPoolChannels;
    int rate_ = 44100, channels_ = 2;
    std::map<std::string, Source> sources_;  // addresses stay while the map holds them
    std::array<const Source*, kPoolChannels> oneShotOf_{};  // whose one-shot each pool channel plays
    bool paused_ = false;
};

}  // namespace krugl
