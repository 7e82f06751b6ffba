#pragma once
#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/sdl/SdlRenderer.h"

namespace krugl {

// The frame as the renderer last drew it, every pixel.
inline std::vector<Uint32> FramePixels(const SdlRenderer& drawn) {
    const SDL_Surface* frame = drawn.FrameSurface();
    std::vector<Uint32> pixels(std::size_t(frame->w) * std::size_t(frame->h));
    for (int y = 0; y < frame->h; ++y)
        std::memcpy(&pixels[std::size_t(y) * std::size_t(frame->w)],
                    static_cast<const Uint8*>(frame->pixels) + y * frame->pitch, std::size_t(frame->w) * 4);
    return pixels;
}

}  // namespace krugl
