#pragma once
#include <SDL.h>

#include <vector>

namespace krugl {

// Fills straight into the 32-bit XRGB frame of the software renderer: the
// renderer's own fills cost several nanoseconds a pixel, these a fraction.
// Callers flush the renderer first, so that its queued drawing lands below.
class SurfaceFill {
public:
    explicit SurfaceFill(SDL_Surface* frame) : frame_(frame) {}

    // Opaque colours are copied, others laid over with source-over blending;
    // only the part inside `clip` is touched.
    void Rects(const std::vector<SDL_FRect>& rects, SDL_Color colour, const SDL_Rect& clip);
    // Each channel inside `area` times the colour's, as a MOD blend does.
    void Multiply(SDL_Color colour, const SDL_Rect& area);
    // Within `radius` pixels of `centre`, each channel times
    // 1 + gain x (1 - distance / radius)^2, capped at full: a light that
    // brightens what it falls on in its own colours.
    void Brighten(SDL_FPoint centre, float radius, const float gain[3], const SDL_Rect& clip);

    // A 32-bit ARGB picture laid over the frame with its top-left at
    // (x, y), each pixel's colour times `mod` and its alpha times mod's;
    // `blend` false copies it as it is, opaque. Mirrored left to right
    // when `flipX`. Only the part inside `clip` is touched.
    struct Picture {
        const Uint32* pixels;
        int pitch;  // bytes
        int w, h;
    };
    void Copy(const Picture& picture, int x, int y, SDL_Color mod, bool blend, bool flipX, const SDL_Rect& clip);

    SDL_Rect Whole() const { return {0, 0, frame_->w, frame_->h}; }

private:
    Uint32* Row(int y) const {
        return reinterpret_cast<Uint32*>(static_cast<Uint8*>(frame_->pixels) + y * frame_->pitch);
    }

    SDL_Surface* frame_;
};

}  // namespace krugl
