#pragma once
#include <SDL.h>

namespace krugl {

// An upright copy of `texture` into `dst` that hands SDL only the part
// inside the renderer's clip (or its output). SDL's software renderer
// scales through a temporary surface the size of the whole destination,
// so a picture, glow or text far larger than the screen would otherwise
// cost its whole area every frame. The source is cut on whole texels, so
// what is drawn matches the uncut copy.
void CopyClipped(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_FRect& dst, SDL_RendererFlip flip);

// The renderer's clip, or its whole output when it has none.
SDL_Rect CurrentClip(SDL_Renderer* renderer);

}  // namespace krugl
