/*
 * Simulates playback with numbers alone: calls change a named source's state and are logged, and
 * Tick then moves each source along its clip. A source has one main play, which Play restarts, and
 * any number of one-shots that overlap it. Calls are logged even for names that were never added;
 * they then change nothing else. Ends are noticed only inside Tick, so a finished sound counts as
 * playing until the next one.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>

namespace krugl {

void HeadlessAudio::AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch, bool loop) {
    HeadlessSource source;
    source.clipSeconds = clip.Seconds();
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    // Adding a known name again replaces the source whole, so its main play and one-shots are
    // dropped without an "end".
    sources_[name] = source;
    Record("add", name, float(source.clipSeconds), now_);
}

bool HeadlessAudio::HasSource(const std::string& name) const { return sources_.count(name) != 0; }

void HeadlessAudio::Play(const std::string& name) {
    Record("play", name, 1.0f, now_);
    if (HeadlessSource* source = Find(name)) {
        source->playing = true;
        source->position = 0.0;
    }
}

void HeadlessAudio::PlayOnce(const std::string& name) {
    Record("playOnce", name, 1.0f, now_);
    if (HeadlessSource* source = Find(name)) source->oneShots.push_back(0.0);
}

void HeadlessAudio::Stop(const std::string& name) {
    Record("stop", name, 0.0f, now_);
    if (HeadlessSource* source = Find(name)) {
        source->playing = false;
        source->position = 0.0;
        source->oneShots.clear();
    }
}

bool HeadlessAudio::IsPlaying(const std::string& name) const {
    const HeadlessSource* source = Source(name);
    return source != nullptr && (source->playing || !source->oneShots.empty());
}

void HeadlessAudio::SetPitch(const std::string& name, float pitch) {
    Record("pitch", name, pitch, now_);
    if (HeadlessSource* source = Find(name)) source->pitch = pitch;
}

void HeadlessAudio::SetVolume(const std::string& name, float volume) {
    Record("volume", name, volume, now_);
    if (HeadlessSource* source = Find(name)) source->volume = volume;
}

void HeadlessAudio::SetLoop(const std::string& name, bool loop) {
    Record("loop", name, loop ? 1.0f : 0.0f, now_);
    if (HeadlessSource* source = Find(name)) source->loop = loop;
}

void HeadlessAudio::PauseAll(bool paused) {
    Record("pause", "", paused ? 1.0f : 0.0f, now_);
    paused_ = paused;
}

void HeadlessAudio::Tick(float realSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(realSeconds > 0.0f)) return;
    if (!paused_) {
        for (auto& [name, source] : sources_) Advance(name, source, realSeconds);
    }
    // The clock moves after the sources, because Advance reckons end times from the start of the
    // step. It also runs on while paused.
    now_ += realSeconds;
}

const HeadlessSource* HeadlessAudio::Source(const std::string& name) const {
    const auto found = sources_.find(name);
    return found != sources_.end() ? &found->second : nullptr;
}

HeadlessSource* HeadlessAudio::Find(const std::string& name) {
    const auto found = sources_.find(name);
    return found != sources_.end() ? &found->second : nullptr;
}

void HeadlessAudio::Record(const char* op, const std::string& name, float value, double time) {
    events_.push_back({op, name, value, time});
}

void HeadlessAudio::Advance(const std::string& name, HeadlessSource& source, double seconds) {
    const double speed = std::fabs(double(source.pitch));
    const double clip = source.clipSeconds;
    // The exact moment within the step at which a sound runs out. With a 2 s clip at 1.5 s, pitch
    // 2 and the clock at 10, that is 10 + 0.5 / 2 = 10.25. Zero speed would divide by zero, so it
    // gives the present time.
    const auto endTime = [&](double position) { return speed > 0.0 ? now_ + (clip - position) / speed : now_; };
    if (source.playing && source.loop) {
        // A loop wraps and never records an "end": 2.5 s into a 3 s clip, one more second at pitch
        // 1 lands on 0.5. An empty clip stays at 0, as fmod by zero is NaN.
        source.position = clip > 0.0 ? std::fmod(source.position + seconds * speed, clip) : 0.0;
    } else if (source.playing) {
        if (source.position + seconds * speed >= clip) {
            Record("end", name, 0.0f, endTime(source.position));
            source.playing = false;
            source.position = 0.0;
        } else {
            source.position += seconds * speed;
        }
    }
    for (double& position : source.oneShots) {
        if (position + seconds * speed >= clip) Record("end", name, 0.0f, endTime(position));
        position += seconds * speed;
    }
    // Uses the same limit as the "end" test above, so each finished one-shot is reported once and
    // then gone.
    source.oneShots.erase(
        std::remove_if(source.oneShots.begin(), source.oneShots.end(), [clip](double p) { return p >= clip; }),
        source.oneShots.end());
}

}  // namespace krugl
