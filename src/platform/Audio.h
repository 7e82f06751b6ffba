#pragma once
#include <string>
#include <vector>

namespace krugl {

// A mono recording; samples in -1..1.
struct SoundClip {
    int sampleRate = 44100;
    std::vector<float> samples;
    double Seconds() const { return samples.empty() ? 0.0 : double(samples.size()) / sampleRate; }
};

// Sound playback by name: one source per named sound, as the game's sound
// table sets them up. Unknown names are ignored here; the game's own sound
// table reports them.
class Audio {
public:
    virtual ~Audio() = default;

    virtual void AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch,
                           bool loop) = 0;
    virtual bool HasSource(const std::string& name) const = 0;

    virtual void Play(const std::string& name) = 0;      // restarts the source
    virtual void PlayOnce(const std::string& name) = 0;  // overlapping one-shot
    // Both cover the source's own playing and its one-shots.
    virtual void Stop(const std::string& name) = 0;
    virtual bool IsPlaying(const std::string& name) const = 0;

    virtual void SetPitch(const std::string& name, float pitch) = 0;
    virtual void SetVolume(const std::string& name, float volume) = 0;
    virtual void SetLoop(const std::string& name, bool loop) = 0;
    // Holds every sound, also those started while paused.
    virtual void PauseAll(bool paused) = 0;

    // Advances time for backends that need it (the recording one); per frame.
    virtual void Tick(float /*realSeconds*/) {}
};

}  // namespace krugl
