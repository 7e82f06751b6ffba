// krugl_icon_png IN.svg OUT.png SIZE: draws the SVG as a SIZE × SIZE PNG
// with SDL2_image, the rasteriser the game draws its own art with.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: krugl_icon_png IN.svg OUT.png SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "krugl_icon_png: bad size %s\n", argv[3]);
        return 2;
    }
    SDL_RWops* source = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* picture = source ? IMG_LoadSizedSVG_RW(source, size, size) : nullptr;
    if (source) SDL_RWclose(source);
    if (!picture || picture->w != size || picture->h != size) {
        std::fprintf(stderr, "krugl_icon_png: cannot draw %s: %s\n", argv[1], SDL_GetError());
        if (picture) SDL_FreeSurface(picture);
        return 1;
    }
    const bool saved = IMG_SavePNG(picture, argv[2]) == 0;
    if (!saved) std::fprintf(stderr, "krugl_icon_png: cannot write %s: %s\n", argv[2], SDL_GetError());
    SDL_FreeSurface(picture);
    IMG_Quit();
    SDL_Quit();
    return saved ? 0 : 1;
}
