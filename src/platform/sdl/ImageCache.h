#pragma once
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/sdl/RasterCache.h"

namespace krugl {

// Pictures from <assets>/art as textures, cached by file and pixel size.
// SVGs are rasterised at the whole-pixel size they are drawn at, so that
// the software renderer copies them without rescaling (a rescaled copy
// costs several times more); PNGs load at their own size.
// A file that cannot be loaded is reported once through `failure` and not
// tried again. Past kBudgetBytes of pictures, those not drawn in the
// current frame go, least recently drawn first: a picture drawn at ever
// new sizes (a zoom, a growing sprite) cannot fill the memory.
class ImageCache {
public:
    // SVG rasters are kept in `rasterDir` between runs when it is given.
    ImageCache(SDL_Renderer* renderer, std::string artDir, std::string* failure, std::string rasterDir = "");
    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The picture for drawing at about `width` x `height` pixels.
    SDL_Texture* Get(const std::string& file, float width, float height);
    // The same picture's shape in plain white (its alpha kept), for flashes.
    SDL_Texture* Silhouette(const std::string& file, float width, float height);

    // Whether every pixel of the picture is opaque (it can be copied
    // without blending).
    bool Opaque(SDL_Texture* texture) const;

    static constexpr int kMaxPixels = 2048;
    static constexpr std::size_t kBudgetBytes = 96u << 20;
    static int PixelSize(float pixels);

    // Starts a frame: what is drawn from here on is in use.
    void BeginFrame() { ++frame_; }
    std::size_t Bytes() const { return bytes_; }

private:
    struct Key {
        std::string file;
        int width, height;
        bool silhouette;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    Key KeyFor(const std::string& file, float width, float height, bool silhouette) const;
    SDL_Texture* Find(const Key& key);
    SDL_Texture* Load(const Key& key);
    // Thread-safe: the picture in ARGB8888, or null.
    SDL_Surface* Rasterise(const Key& key) const;
    SDL_Surface* LoadSurface(const Key& key, const std::string& path) const;
    SDL_Texture* LoadKept(const Key& key);
    SDL_Texture* Adopt(const Key& key, SDL_Surface* surface);
    SDL_Texture* Keep(const Key& key, SDL_Texture* texture, bool opaque);
    void Trim();

    struct Entry {
        SDL_Texture* texture;
        std::size_t bytes;
        std::uint64_t lastFrame;
    };

    SDL_Renderer* renderer_;
    std::string artDir_;
    std::string* failure_;
    std::map<Key, Entry> textures_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 0;
    std::set<std::string> failed_;
    std::set<SDL_Texture*> opaque_;
    RasterCache rasters_;
};

}  // namespace krugl
