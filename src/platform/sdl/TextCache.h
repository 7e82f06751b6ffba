#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/SceneObject.h"

namespace krugl {

// Rendered texts as textures in their own colour (opaque; the alpha is the
// drawing's), the outline in the outline colour, kept in a
// small least-recently-used cache, so a frame whose texts did not change
// does no font work. Fonts are cached by size and weight; a font that
// cannot be opened is reported once through `failure`.
class TextCache {
public:
    static constexpr std::size_t kCapacity = 256;
    static constexpr int kSmallestShrunkSize = 10;
    static constexpr int kLargestSize = 400;  // larger sizes draw at this one

    struct Rendered {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;  // the same text thickened, drawn behind
        int width = 0, height = 0;       // of `fill`
        int outlinePixels = 0;
    };

    TextCache(SDL_Renderer* renderer, std::string fontDir, std::string* failure);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The text wrapped at `wrapPixels` (0 = only at line breaks), or on one
    // line no wider than `wrapPixels` when it shrinks to fit; null when it
    // is empty or its font is missing.
    const Rendered* Get(const Text& text, int wrapPixels);
    std::size_t Size() const { return entries_.size(); }

    static int OutlinePixels(int fontSize);

private:
    using Entry = std::pair<std::string, Rendered>;

    TTF_Font* Font(int size, bool bold);
    int FittingSize(const Text& text, int widthPixels);
    Rendered Render(const Text& text, int wrapPixels);
    SDL_Texture* RenderTexture(TTF_Font* font, const std::string& text, int wrapPixels, SDL_Color colour);
    static void Free(Rendered& rendered);

    SDL_Renderer* renderer_;
    std::string fontDir_;
    std::string* failure_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;  // null: the file failed
    std::list<Entry> entries_;                          // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
};

}  // namespace krugl
