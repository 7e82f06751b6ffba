#pragma once
#include <SDL_mixer.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"

namespace krugl {

// Named sounds on SDL2_mixer: each named source has its own channel; the
// first kPoolChannels channels serve overlapping one-shots. Without an
// audio device it logs one line and stays silent.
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
    // Mix_Chunk over samples it does not own.
    struct Chunk {
        std::vector<std::int16_t> pcm;
        Mix_Chunk* chunk = nullptr;
        ~Chunk();
    };
    struct Source {
        SoundClip clip;
        float volume = 1, pitch = 1;
        bool loop = false;
        int channel = -1;
        std::map<int, std::unique_ptr<Chunk>> chunks;  // by pitch in thousandths
    };
    Source* Find(const std::string& name);
    const Source* Find(const std::string& name) const;
    Mix_Chunk* ChunkFor(Source& source);
    void AllocateChannel(Source& source);
    void Started(int channel);
    static int MixVolume(float volume);

    Log& log_;
    bool open_ = false;
    bool paused_ = false;
    int rate_ = 44100, channels_ = 2;
    std::map<std::string, Source> sources_;  // addresses stay while the map holds them
    std::array<const Source*, kPoolChannels> oneShotOf_{};  // whose one-shot each pool channel plays
};

}  // namespace krugl
