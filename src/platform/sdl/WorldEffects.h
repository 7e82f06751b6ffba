#pragma once
#include <SDL.h>

#include <vector>

#include "engine/Math.h"
#include "platform/sdl/SurfaceFill.h"

namespace krugl {

class Scene;

// What the renderer lays over the drawn world: the glow of point lights,
// the haze of fog and the rain and snow particles.
class WorldEffects {
public:
    // `direct` draws the weather straight into the software frame; may be null.
    WorldEffects(SDL_Renderer* renderer, SurfaceFill* direct);
    ~WorldEffects();
    WorldEffects(const WorldEffects&) = delete;
    WorldEffects& operator=(const WorldEffects&) = delete;

    // Each enabled light brightens the lit world around it. Drawing
    // straight into the frame it adds its light to the global one, so the
    // pictures under it keep their colours; otherwise a soft glow is added.
    void DrawLights(const Scene& scene, Color globalLight, const SDL_Rect& area);
    // The haze, then rain as short light-blue streaks and snow as small
    // white flakes.
    void DrawWeather(const Scene& scene, Color light, const SDL_Rect& area);

private:
    SDL_Texture* Glow();
    void AddQuad(const Vec2 corners[4], SDL_Color colour);
    void DrawWeatherDirect(const Scene& scene, Color light, const SDL_Rect& area);
    // A pale gradient, clear at the top of the area, lit like the world.
    void DrawFog(float fog, Color light, const SDL_Rect& area);

    SDL_Renderer* renderer_;
    SDL_Texture* glow_ = nullptr;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SurfaceFill* direct_;
    std::vector<SDL_FRect> rainRows_, snowRows_, fogRow_;
};

}  // namespace krugl
