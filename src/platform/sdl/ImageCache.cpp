/*
 * Turns art files into textures and keeps them under a key of file, pixel size and silhouette. A
 * lookup that misses first tries the raster kept on disk, then loads or rasterises the file; both
 * ways end in Keep, which does the accounting and trims when over budget. BeginFrame must be
 * called once a frame, since the frame number decides what may be evicted. A returned texture
 * belongs to the cache and may be destroyed by a load in a later frame, so callers should ask
 * again each frame.
 */
#include "platform/sdl/ImageCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace krugl {
namespace {

bool IsSvg(const std::string& file) {
    return file.size() > 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

// Turns every pixel white, keeping its alpha.
void Whiten(SDL_Surface* surface) {
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // In ARGB8888 the alpha is the top byte, which this mask leaves alone.
        for (int x = 0; x < surface->w; ++x) row[x] |= 0x00FFFFFFu;
    }
    SDL_UnlockSurface(surface);
}

// An ARGB8888 surface's pixels in a streaming texture, or null.
SDL_Texture* StreamingCopy(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    // If the streaming texture cannot be made or filled, SDL builds one of its own choosing from
    // the surface.
    if (texture == nullptr || surface->format->format != SDL_PIXELFORMAT_ARGB8888 ||
        SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return SDL_CreateTextureFromSurface(renderer, surface);
    }
    return texture;
}

bool FullyOpaque(const void* pixels, int pitch, int w, int h) {
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels) + y * pitch);
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

}  // namespace

ImageCache::ImageCache(SDL_Renderer* renderer, std::string artDir, std::string* failure, std::string rasterDir)
    : renderer_(renderer), artDir_(std::move(artDir)), failure_(failure), rasters_(std::move(rasterDir)) {}

ImageCache::~ImageCache() {
    // SDL frees a renderer's textures along with it, so the cache must go before the renderer
    // does.
    for (auto& [key, entry] : textures_) SDL_DestroyTexture(entry.texture);
}

bool ImageCache::Opaque(SDL_Texture* texture) const { return opaque_.count(texture) > 0; }

int ImageCache::PixelSize(float pixels) {
    // The sign is dropped and the size held to 1 to 2048: 0.2 gives 1, -40.4 gives 40 and 5000
    // gives 2048.
    return std::clamp(int(std::lround(std::fabs(pixels))), 1, kMaxPixels);
}

ImageCache::Key ImageCache::KeyFor(const std::string& file, float width, float height, bool silhouette) const {
    // Size 0 marks a file that is not an SVG, so every drawn size shares one texture. PixelSize
    // never returns 0, so the two kinds cannot be confused.
    if (!IsSvg(file)) return {file, 0, 0, silhouette};
    return {file, PixelSize(width), PixelSize(height), silhouette};
}

SDL_Texture* ImageCache::Get(const std::string& file, float width, float height) {
    return Find(KeyFor(file, width, height, false));
}

SDL_Texture* ImageCache::Silhouette(const std::string& file, float width, float height) {
    return Find(KeyFor(file, width, height, true));
}

SDL_Texture* ImageCache::Find(const Key& key) {
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        // Marks the picture as used in this frame, which keeps Trim from taking it.
        it->second.lastFrame = frame_;
        return it->second.texture;
    }
    // Failures are kept by file, so one failed size stops further loads of that file at other
    // sizes and as a silhouette. Textures already cached are still returned above.
    if (failed_.count(key.file)) return nullptr;
    return Load(key);
}

SDL_Surface* ImageCache::LoadSurface(const Key& key, const std::string& path) const {
    if (key.width == 0) return IMG_Load(path.c_str());
    SDL_RWops* source = SDL_RWFromFile(path.c_str(), "rb");
    if (!source) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, key.width, key.height);
    // The SVG loader leaves the stream open, so it is closed here whether or not it succeeded.
    SDL_RWclose(source);
    return surface;
}

SDL_Surface* ImageCache::Rasterise(const Key& key) const {
    const std::string path = artDir_ + "/" + key.file;
    SDL_Surface* loaded = LoadSurface(key, path);
    if (!loaded) return nullptr;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (surface && key.silhouette) Whiten(surface);
    // Written after whitening, so a kept silhouette is ready to use as it is read.
    if (surface && key.width > 0) rasters_.Write(path, key.width, key.height, key.silhouette, surface);
    return surface;
}

// A kept raster is read straight into its texture: no surface between.
SDL_Texture* ImageCache::LoadKept(const Key& key) {
    if (key.width == 0) return nullptr;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    void* pixels = nullptr;
    int pitch = 0;
    if (!texture || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        if (texture) SDL_DestroyTexture(texture);
        return nullptr;
    }
    const std::string path = artDir_ + "/" + key.file;
    const bool kept = rasters_.Read(path, key.width, key.height, key.silhouette, pixels, pitch);
    // The pixel pointer is good only until the unlock, so opacity is settled first.
    const bool opaque = kept && FullyOpaque(pixels, pitch, key.width, key.height);
    SDL_UnlockTexture(texture);
    // Not a failure: null sends Load on to rasterise the file.
    if (!kept) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return Keep(key, texture, opaque);
}

// Takes the surface (null when it could not be made) and caches its texture.
// Streaming, so that a software frame can read the pixels in place.
SDL_Texture* ImageCache::Adopt(const Key& key, SDL_Surface* surface) {
    SDL_Texture* texture = surface ? StreamingCopy(renderer_, surface) : nullptr;
    // Must come before the surface is freed, as it reads the surface's pixels.
    const bool opaque = texture && FullyOpaque(surface->pixels, surface->pitch, surface->w, surface->h);
    if (surface) SDL_FreeSurface(surface);
    if (!texture) {
        failed_.insert(key.file);
        // Only the first failure is put into words; later ones leave the text as it is.
        if (failure_->empty()) *failure_ = "missing asset: " + artDir_ + "/" + key.file;
        return nullptr;
    }
    return Keep(key, texture, opaque);
}

SDL_Texture* ImageCache::Keep(const Key& key, SDL_Texture* texture, bool opaque) {
    if (opaque) opaque_.insert(texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    // Four bytes a pixel: 100 x 50 counts as 20000 bytes.
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    textures_[key] = {texture, bytes, frame_};
    bytes_ += bytes;
    // The entry just added bears the current frame, so trimming cannot destroy the texture about
    // to be returned.
    if (bytes_ > kBudgetBytes) Trim();
    return texture;
}

// Evicts the longest unused pictures until the total fits. If everything was drawn in this frame
// nothing goes, and the cache stays over budget for now.
void ImageCache::Trim() {
    std::vector<std::map<Key, Entry>::iterator> idle;
    for (auto it = textures_.begin(); it != textures_.end(); ++it)
        if (it->second.lastFrame < frame_) idle.push_back(it);
    std::sort(idle.begin(), idle.end(), [](auto a, auto b) { return a->second.lastFrame < b->second.lastFrame; });
    for (auto it : idle) {
        if (bytes_ <= kBudgetBytes) break;
        bytes_ -= it->second.bytes;
        // Forgotten before the texture is destroyed, or a new texture at the same address could
        // pass for opaque.
        opaque_.erase(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        // Erasing from a map leaves its other iterators valid, so the rest of the idle list can
        // still be used.
        textures_.erase(it);
    }
}

SDL_Texture* ImageCache::Load(const Key& key) {
    if (SDL_Texture* kept = LoadKept(key)) return kept;
    return Adopt(key, Rasterise(key));
}

}  // namespace krugl
