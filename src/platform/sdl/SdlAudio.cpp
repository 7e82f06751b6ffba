#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include <cmath>

#include "platform/sdl/ClipResample.h"

namespace krugl {
namespace {

// While SDL looks for a sound device, ALSA writes every failed step of its
// search to stderr (eight lines on a machine without a sound card) before
// SDL reports the one error we log. Its error handler is silenced for that
// search only; later ALSA errors print as usual.
class QuietAlsaSearch {
public:
    QuietAlsaSearch() : library_(SDL_LoadObject("libasound.so.2")) {
        SDL_ClearError();  // a system without ALSA has nothing to quiet
        SetHandler(Ignore);
    }
    ~QuietAlsaSearch() {
        SetHandler(nullptr);  // ALSA's own handler again
        if (library_) SDL_UnloadObject(library_);
    }
    QuietAlsaSearch(const QuietAlsaSearch&) = delete;
    QuietAlsaSearch& operator=(const QuietAlsaSearch&) = delete;

private:
    // snd_lib_error_handler_t of <alsa/error.h>.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    static void Ignore(const char*, int, const char*, int, const char*, ...) {}

    void SetHandler(Handler handler) {
        if (!library_) return;
        using Setter = int (*)(Handler);
        if (auto set = reinterpret_cast<Setter>(SDL_LoadFunction(library_, "snd_lib_error_set_handler"))) set(handler);
    }

    void* library_;
};

}  // namespace

SdlAudio::SdlAudio(Log& log) : log_(log) {}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::MixCallback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudio*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                             std::size_t(bytes) / sizeof(std::int16_t));
}

bool SdlAudio::Open() {
    if (open_) return true;
    const QuietAlsaSearch quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Debug(std::string("Звук недоступен: ") + SDL_GetError());
        return false;
    }
    // 512 frames (12 ms) keep a tap and its click together; closing waits
    // for at most one such buffer. SDL converts to what the device plays.
    SDL_AudioSpec want{};
    want.freq = rate_;
    want.format = AUDIO_S16SYS;
    want.channels = Uint8(channels_);
    want.samples = 512;
    want.callback = MixCallback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log_.Debug(std::string("Звук недоступен: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    for (auto& [name, source] : sources_) AllocateChannel(source);
    SDL_PauseAudioDevice(device_, paused_ ? 1 : 0);
    return true;
}

void SdlAudio::AllocateChannel(Source& source) {
    if (source.channel < 0) source.channel = nextChannel_++;
}

int SdlAudio::MixVolume(float volume) {
    return int(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * VoiceMixer::kMaxVolume));
}

SdlAudio::Source* SdlAudio::Find(const std::string& name) {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

const SdlAudio::Source* SdlAudio::Find(const std::string& name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

// Its channel and every one-shot of it: its samples may go after this.
void SdlAudio::HaltSource(const Source& source) {
    const Locked lock(device_);
    mixer_.Halt(source.channel);
    for (int channel = 0; channel < kPoolChannels; ++channel) {
        if (oneShotOf_[std::size_t(channel)] != &source) continue;
        mixer_.Halt(channel);
        oneShotOf_[std::size_t(channel)] = nullptr;
    }
}

void SdlAudio::AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch, bool loop) {
    if (Source* old = Find(name); old && open_) HaltSource(*old);
    Source& source = sources_[name];
    const int channel = source.channel;
    source = Source{};
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    source.channel = channel;
    if (open_) AllocateChannel(source);
}

const SdlAudio::Samples* SdlAudio::SamplesFor(Source& source) {
    const int key = int(std::lround(source.pitch * 1000));
    std::unique_ptr<Samples>& slot = source.copies[key];
    if (!slot) slot = std::make_unique<Samples>(ResampleClip(source.clip, source.pitch, rate_, channels_));
    return slot->empty() ? nullptr : slot.get();
}

void SdlAudio::Play(const std::string& name) {
    Source* source = Find(name);
    if (!open_ || !source) return;
    const Samples* samples = SamplesFor(*source);
    if (!samples) return;
    const Locked lock(device_);
    mixer_.Play(source->channel, samples, source->loop, MixVolume(source->volume));
}

void SdlAudio::PlayOnce(const std::string& name) {
    Source* source = Find(name);
    if (!open_ || !source) return;
    const Samples* samples = SamplesFor(*source);
    if (!samples) return;
    const Locked lock(device_);
    const int channel = mixer_.FreeOrOldest(kPoolChannels);
    mixer_.Play(channel, samples, false, MixVolume(source->volume));
    oneShotOf_[std::size_t(channel)] = source;
}

void SdlAudio::Stop(const std::string& name) {
    const Source* source = Find(name);
    if (!open_ || !source) return;
    HaltSource(*source);
}

bool SdlAudio::IsPlaying(const std::string& name) const {
    const Source* source = Find(name);
    if (!open_ || !source) return false;
    const Locked lock(device_);
    if (mixer_.Playing(source->channel)) return true;
    for (int channel = 0; channel < kPoolChannels; ++channel)
        if (oneShotOf_[std::size_t(channel)] == source && mixer_.Playing(channel)) return true;
    return false;
}

void SdlAudio::SetPitch(const std::string& name, float pitch) {
    Source* source = Find(name);
    if (!source || pitch <= 0 || source->pitch == pitch) return;
    source->pitch = pitch;
    // A looping sound restarts on its copy at the new pitch.
    if (source->loop && IsPlaying(name)) Play(name);
}

void SdlAudio::SetVolume(const std::string& name, float volume) {
    Source* source = Find(name);
    if (!source) return;
    source->volume = volume;
    if (!open_) return;
    const Locked lock(device_);
    mixer_.SetVolume(source->channel, MixVolume(volume));
}

void SdlAudio::SetLoop(const std::string& name, bool loop) {
    if (Source* source = Find(name)) source->loop = loop;
}

// The device stops asking for samples, so every channel holds its place.
void SdlAudio::PauseAll(bool paused) {
    paused_ = paused;
    if (open_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace krugl
