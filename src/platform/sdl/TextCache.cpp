/*
 * Turns texts into textures and reuses them for as long as they stay in the cache. Get builds a
 * key from what shapes the picture and looks it up; on a miss Render picks a size, takes a font
 * and draws the fill and, if asked, the outline. The list owns the entries in order of use and the
 * index points into its nodes, so the two must change together. Textures are destroyed on eviction
 * and in the destructor, so the renderer has to outlive the cache.
 */
#include "platform/sdl/TextCache.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

int WrappedAlign(Align align) {
    switch (align) {
        case Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
        case Align::Center: break;
    }
    // Center breaks out to here, as does a value outside the enum.
    return TTF_WRAPPED_ALIGN_CENTER;
}

constexpr SDL_Color kOutline{30, 22, 50, 255};

// The clamp keeps the result within a byte, and rounding goes to the nearest: 0.5 gives 128.
Uint8 ToByte(float v) { return Uint8(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color Opaque(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), 255}; }

// Whatever changes the rendered picture must be part of the key, or one text would be shown with
// another's texture.
std::string KeyOf(const Text& text, int wrapPixels) {
    std::string key = text.text;
    key += '\x1f';
    key += std::to_string(text.fontSize) + (text.bold ? "b" : "r") + std::to_string(wrapPixels) +
           char('0' + int(text.align)) + (text.outline ? "o" : "") + (text.shrinkToFit ? "s" : "");
    const SDL_Color c = Opaque(text.color);
    // Raw bytes, zeros included, which std::string holds. The text's alpha is left out, so a
    // fading text keeps hitting one entry.
    key += {'#', char(c.r), char(c.g), char(c.b)};
    return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontDir, std::string* failure)
    : renderer_(renderer), fontDir_(std::move(fontDir)), failure_(failure) {
    TTF_Init();
}

TextCache::~TextCache() {
    for (Entry& entry : entries_) Free(entry.second);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Comes last, since fonts have to be closed while SDL_ttf is still running.
    TTF_Quit();
}

// Size 42 gives 3 pixels; anything below 28 gives 1.
int TextCache::OutlinePixels(int fontSize) { return std::max(1, fontSize / 14); }

void TextCache::Free(Rendered& rendered) {
    if (rendered.fill) SDL_DestroyTexture(rendered.fill);
    if (rendered.outline) SDL_DestroyTexture(rendered.outline);
    rendered = {};
}

TTF_Font* TextCache::Font(int size, bool bold) {
    const auto key = std::make_pair(size, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const std::string path = fontDir_ + (bold ? "/Comfortaa-Bold.ttf" : "/Comfortaa-Regular.ttf");
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    // Light hinting skips the font's own hinting programs, which cost more
    // at start-up than they bring at these sizes.
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // The first failure stays, and later ones do not overwrite it.
    if (!font && failure_->empty()) *failure_ = "missing asset: " + path;
    // A null is stored too, so a file that failed is not opened again for this size and weight.
    fonts_[key] = font;
    return font;
}

// The result points into a list node and holds until a later call evicts that entry.
const TextCache::Rendered* TextCache::Get(const Text& text, int wrapPixels) {
    if (text.text.empty() || text.fontSize <= 0) return nullptr;
    const std::string key = KeyOf(text, wrapPixels);
    auto found = index_.find(key);
    if (found != index_.end()) {
        // Splicing moves the node without copying it, so the iterator kept in the index stays
        // valid.
        entries_.splice(entries_.begin(), entries_, found->second);
    } else {
        entries_.emplace_front(key, Render(text, wrapPixels));
        index_[key] = entries_.begin();
        if (entries_.size() > kCapacity) {
            Free(entries_.back().second);
            // The key lives in the node, so the index is cleared before the node is popped.
            index_.erase(entries_.back().first);
            entries_.pop_back();
        }
    }
    const Rendered& rendered = entries_.front().second;
    // A failed render stays cached as an entry without a fill, which saves trying it again every
    // frame.
    return rendered.fill ? &rendered : nullptr;
}

int TextCache::FittingSize(const Text& text, int widthPixels) {
    int size = std::min(text.fontSize, kLargestSize);
    while (size > kSmallestShrunkSize) {
        TTF_Font* font = Font(size, text.bold);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.text.c_str(), &w, &h) != 0 || w <= widthPixels) break;
        // Scales by the measured overshoot: size 40 that is 500 wide for 300 becomes 24. Taking at
        // least one off each round makes the loop end.
        size = std::max(kSmallestShrunkSize, std::min(size - 1, size * widthPixels / w));
    }
    return size;
}

TextCache::Rendered TextCache::Render(const Text& text, int wrapPixels) {
    Rendered rendered;
    int size = std::min(text.fontSize, kLargestSize);
    if (text.shrinkToFit && wrapPixels > 0) {
        size = FittingSize(text, wrapPixels);
        wrapPixels = 0;
    }
    TTF_Font* font = Font(size, text.bold);
    if (!font) return rendered;
    TTF_SetFontWrappedAlign(font, WrappedAlign(text.align));
    rendered.fill = RenderTexture(font, text.text, wrapPixels, Opaque(text.color));
    if (!rendered.fill) return rendered;
    SDL_QueryTexture(rendered.fill, nullptr, nullptr, &rendered.width, &rendered.height);
    if (text.outline) {
        rendered.outlinePixels = OutlinePixels(size);
        TTF_SetFontOutline(font, rendered.outlinePixels);
        rendered.outline = RenderTexture(font, text.text, wrapPixels, kOutline);
        // The font is shared through the cache, so an outline left on would thicken the next fill
        // drawn with it.
        TTF_SetFontOutline(font, 0);
    }
    return rendered;
}

SDL_Texture* TextCache::RenderTexture(TTF_Font* font, const std::string& text, int wrapPixels, SDL_Color colour) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), colour, Uint32(wrapPixels));
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace krugl
