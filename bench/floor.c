/* The floor under the game's desktop cost: a bare SDL2 program in a window
 * the size the game opens at, on the same software path, 60 frames a
 * second for the given seconds.
 *   floor none|copy|stretch SECONDS
 * none presents nothing; copy presents a 540x960 frame as it is; stretch
 * presents it through SDL_SoftStretchLinear into the whole window. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>

enum { kWidth = 540, kHeight = 960, kRate = 60 };

static void Present(SDL_Window* window, SDL_Surface* frame, int stretch) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen) return;
    if (stretch) {
        SDL_Rect dst = {0, 0, screen->w, screen->h};
        if (SDL_SoftStretchLinear(frame, NULL, screen, &dst) != 0) SDL_BlitScaled(frame, NULL, screen, &dst);
    } else {
        SDL_BlitSurface(frame, NULL, screen, NULL);
    }
    SDL_UpdateWindowSurface(window);
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: floor none|copy|stretch SECONDS\n");
        return 2;
    }
    const int present = strcmp(argv[1], "none") != 0, stretch = strcmp(argv[1], "stretch") == 0;
    const int frames = atoi(argv[2]) * kRate;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect usable = {0, 0, kWidth, kHeight};
    SDL_GetDisplayUsableBounds(0, &usable);
    const int h = usable.h * 9 / 10, w = h * 9 / 16;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!window || !frame) return 1;
    SDL_FillRect(frame, NULL, SDL_MapRGB(frame->format, 150, 205, 240));
    const Uint64 perSecond = SDL_GetPerformanceFrequency();
    Uint64 deadline = SDL_GetPerformanceCounter();
    for (int i = 0; i < frames; ++i) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) i = frames;
        if (present) Present(window, frame, stretch);
        deadline += perSecond / kRate;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < deadline) SDL_Delay((Uint32)((deadline - now) * 1000 / perSecond));
    }
    SDL_FreeSurface(frame);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
