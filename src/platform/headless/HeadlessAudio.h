#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace krugl {

// One call made to the recorder, or a sound reaching its end.
// op: "add" (value = clip seconds), "play", "playOnce", "stop",
// "pitch", "volume", "loop" (1 or 0), "pause" (1 or 0, no name) and "end"
// for every play or one-shot that ran to its end.
struct AudioEvent {
    std::string op;
    std::string name;
    float value = 0.0f;
    double time = 0.0;  // seconds of Tick since the recorder was made
};

struct HeadlessSource {
    double clipSeconds = 0.0;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool playing = false;
    double position = 0.0;          // seconds into the clip
    std::vector<double> oneShots;   // positions of the overlapping one-shots
};

// Audio without a sound card: keeps every source's settings and playing
// state, moves them on with Tick, and records every call.
class HeadlessAudio final : public Audio {
public:
    void AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch, bool loop) override;
    bool HasSource(const std::string& name) const override;

    void Play(const std::string& name) override;
    void PlayOnce(const std::string& name) override;
    void Stop(const std::string& name) override;
    bool IsPlaying(const std::string& name) const override;

    void SetPitch(const std::string& name, float pitch) override;
    void SetVolume(const std::string& name, float volume) override;
    void SetLoop(const std::string& name, bool loop) override;
    void PauseAll(bool paused) override;

    // Moves the clock on; sounds advance by clip time = real time × pitch,
    // except while paused.
    void Tick(float realSeconds) override;

    const std::vector<AudioEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    const HeadlessSource* Source(const std::string& name) const;  // null when unknown
    bool Paused() const { return paused_; }
    double Now() const { return now_; }

private:
    HeadlessSource* Find(const std::string& name);
    void Record(const char* op, const std::string& name, float value, double time);
    void Advance(const std::string& name, HeadlessSource& source, double seconds);

    std::map<std::string, HeadlessSource> sources_;
    std::vector<AudioEvent> events_;
    double now_ = 0.0;
    bool paused_ = false;
};

}  // namespace krugl
