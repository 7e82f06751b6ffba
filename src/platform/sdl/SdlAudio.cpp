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

SdlAudio::Chunk::~Chunk() {
    if (chunk) Mix_FreeChunk(chunk);
}

SdlAudio::SdlAudio(Log& log) : log_(log) {}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    sources_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (open_) return true;
    const QuietAlsaSearch quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Debug(std::string("Звук недоступен: ") + SDL_GetError());
        return false;
    }
    // 512 frames (12 ms) keep a tap and its click together; closing waits
    // for at most one such buffer.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 512) != 0) {
        log_.Debug(std::string("Звук недоступен: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kPoolChannels);
    Mix_GroupChannels(0, kPoolChannels - 1, 1);
    open_ = true;
    for (auto& [name, source] : sources_) AllocateChannel(source);
    return true;
}

void SdlAudio::AllocateChannel(Source& source) {
    if (!open_ || source.channel >= 0) return;
    source.channel = Mix_AllocateChannels(-1);
    Mix_AllocateChannels(source.channel + 1);
}

void SdlAudio::Started(int channel) {
    if (paused_) Mix_Pause(channel);
}

int SdlAudio::MixVolume(float volume) {
    return int(std::lround(std::fmin(std::fmax(volume, 0.0f), 1.0f) * MIX_MAX_VOLUME));
}

SdlAudio::Source* SdlAudio::Find(const std::string& name) {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

const SdlAudio::Source* SdlAudio::Find(const std::string& name) const {
    auto it = sources_.find(name);
    return it == sources_.end() ? nullptr : &it->second;
}

void SdlAudio::AddSource(const std::string& name, const SoundClip& clip, float volume, float pitch, bool loop) {
    if (Source* old = Find(name); old && open_) Mix_HaltChannel(old->channel);
    Source& source = sources_[name];
    const int channel = source.channel;
    source = Source{};
    source.clip = clip;
    source.volume = volume;
    source.pitch = pitch;
    source.loop = loop;
    source.channel = channel;
    AllocateChannel(source);
}

Mix_Chunk* SdlAudio::ChunkFor(Source& source) {
    const int key = int(std::lround(source.pitch * 1000));
    std::unique_ptr<Chunk>& slot = source.chunks[key];
    if (!slot) {
        slot = std::make_unique<Chunk>();
        slot->pcm = ResampleClip(source.clip, source.pitch, rate_, channels_);
        if (!slot->pcm.empty()) {
            slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->pcm.data()),
                                            Uint32(slot->pcm.size() * sizeof(std::int16_t)));
        }
    }
    return slot->chunk;
}

void SdlAudio::Play(const std::string& name) {
    Source* source = Find(name);
    if (!open_ || !source) return;
    Mix_Chunk* chunk = ChunkFor(*source);
    if (!chunk) return;
    Mix_HaltChannel(source->channel);
    Mix_Volume(source->channel, MixVolume(source->volume));
    Mix_PlayChannel(source->channel, chunk, source->loop ? -1 : 0);
    Started(source->channel);
}

void SdlAudio::PlayOnce(const std::string& name) {
    Source* source = Find(name);
    if (!open_ || !source) return;
    Mix_Chunk* chunk = ChunkFor(*source);
    if (!chunk) return;
    int channel = Mix_GroupAvailable(1);
    if (channel < 0) {
        channel = Mix_GroupOldest(1);
        Mix_HaltChannel(channel);
    }
    Mix_Volume(channel, MixVolume(source->volume));
    if (Mix_PlayChannel(channel, chunk, 0) < 0) return;
    oneShotOf_[std::size_t(channel)] = source;
    Started(channel);
}

void SdlAudio::Stop(const std::string& name) {
    const Source* source = Find(name);
    if (!open_ || !source) return;
    Mix_HaltChannel(source->channel);
    for (int channel = 0; channel < kPoolChannels; ++channel)
        if (oneShotOf_[std::size_t(channel)] == source) Mix_HaltChannel(channel);
}

bool SdlAudio::IsPlaying(const std::string& name) const {
    const Source* source = Find(name);
    if (!open_ || !source) return false;
    if (Mix_Playing(source->channel) != 0) return true;
    for (int channel = 0; channel < kPoolChannels; ++channel)
        if (oneShotOf_[std::size_t(channel)] == source && Mix_Playing(channel) != 0) return true;
    return false;
}

void SdlAudio::SetPitch(const std::string& name, float pitch) {
    Source* source = Find(name);
    if (!source || pitch <= 0 || source->pitch == pitch) return;
    source->pitch = pitch;
    // Mixer has no pitch control: a looping sound restarts on its new copy.
    if (source->loop && IsPlaying(name)) Play(name);
}

void SdlAudio::SetVolume(const std::string& name, float volume) {
    Source* source = Find(name);
    if (!source) return;
    source->volume = volume;
    if (open_) Mix_Volume(source->channel, MixVolume(volume));
}

void SdlAudio::SetLoop(const std::string& name, bool loop) {
    if (Source* source = Find(name)) source->loop = loop;
}

void SdlAudio::PauseAll(bool paused) {
    paused_ = paused;
    if (!open_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

}  // namespace krugl
