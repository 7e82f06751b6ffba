/*
 * Lays light, haze and precipitation over a world that is already drawn. Each effect has two
 * routes: with direct_ set it flushes the renderer and works on the frame's pixels, otherwise it
 * goes through SDL textures and triangles. The triangle route shares one vertex and one index
 * buffer, which each batch clears before filling. Both routes use the same sizes, colours and
 * fade, so a change to one usually needs its twin in the other.
 */
#include "platform/sdl/WorldEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Scene.h"
#include "platform/sdl/ClippedCopy.h"
#include "platform/sdl/ObjectDrawer.h"

namespace krugl {
namespace {

// Side of the glow texture in texels; it is stretched to each light's diameter.
constexpr int kGlowSize = 128;
constexpr float kDarkest = 0.1f;  // the global light a point light is measured against at least
constexpr float kStreakWidth = 2.0f;
constexpr Color kRain = Color::Rgb(215, 235, 255, 0.85f);
constexpr Color kSnow = Color::Rgb(255, 255, 255, 0.9f);
constexpr Color kFog = Color::Rgb(222, 228, 236);
// The haze is clear at the band's top and thickest from this share of
// the band down, where the far hills meet the path.
constexpr float kFogFullFrom = 0.62f;
constexpr float kFogStrongest = 0.55f;  // alpha at fog 1
constexpr int kFogBands = 24;          // steps of the software gradient
// Drops and flakes catch what light there is: they dim only halfway with
// the world, so that a night's snow still shows.
constexpr float kParticleGlow = 0.5f;

// The world below was multiplied by the global light; adding a point
// light to it scales each channel by 1 + point / global. A channel the
// global light leaves black still takes some of the light.
std::array<float, 3> Gain(const PointLight& light, Color global) {
    // A light of 0.6 at intensity 0.5 and alpha 1 over a global 0.2 gives 0.3 / 0.2 = 1.5, so the
    // centre becomes 2.5 times as bright. Over a global 0.05 the floor of 0.1 applies and the gain
    // is 3.
    std::array<float, 3> gain{};
    const float point[3] = {light.color.r, light.color.g, light.color.b};
    const float base[3] = {global.r, global.g, global.b};
    for (int c = 0; c < 3; ++c) gain[c] = point[c] * light.intensity * light.color.a / std::max(base[c], kDarkest);
    return gain;
}

}  // namespace

WorldEffects::WorldEffects(SDL_Renderer* renderer, SurfaceFill* direct) : renderer_(renderer), direct_(direct) {}

WorldEffects::~WorldEffects() {
    if (glow_) SDL_DestroyTexture(glow_);
}

// Built on first use and then kept. A failure leaves glow_ null, so the next call tries again.
SDL_Texture* WorldEffects::Glow() {
    if (glow_) return glow_;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kGlowSize, kGlowSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const float half = kGlowSize / 2.0f;
    for (int y = 0; y < kGlowSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kGlowSize; ++x) {
            // Measured from pixel centres, which keeps the disc symmetrical: near 0 in the middle,
            // 1 at the rim and more in the corners, where the clamp below makes it clear.
            const float d = std::hypot(x + 0.5f - half, y + 0.5f - half) / half;
            const float t = Clamp01(1 - d);
            // Falls off with the square, as the direct route does: halfway out the alpha is 64.
            // The colour stays white so that the texture's colour mod can tint it.
            const auto alpha = Uint32(t * t * 255.0f + 0.5f);
            row[x] = (alpha << 24) | 0x00FFFFFFu;
        }
    }
    glow_ = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (glow_) SDL_SetTextureBlendMode(glow_, SDL_BLENDMODE_ADD);
    return glow_;
}

void WorldEffects::DrawLights(const Scene& scene, Color globalLight, const SDL_Rect& area) {
    const float unit = scene.PixelsPerUnit();
    for (const PointLight& light : scene.lighting().points) {
        if (!light.enabled || !light.at || !light.at->ActiveInHierarchy() || light.intensity <= 0) continue;
        const Vec2 centre = scene.WorldToScreen(light.at->WorldPosition());
        const float radius = light.radius * unit;
        if (direct_) {
            SDL_RenderFlush(renderer_);
            // Overlapping lights compound, since each scales what the one before left: factors of
            // 1.5 and 2 make 3. The gain array is a temporary that lives only until this call
            // returns.
            direct_->Brighten({centre.x, centre.y}, radius, Gain(light, globalLight).data(), area);
            continue;
        }
        SDL_Texture* glow = Glow();
        // All lights share this texture, so without it none of the rest could be drawn either.
        if (!glow) return;
        const SDL_FRect dst{centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
        const Color c = light.color;
        const SDL_Color mod = ObjectDrawer::ToSdl(
            {c.r * light.intensity, c.g * light.intensity, c.b * light.intensity, c.a});
        // The mods stay on the shared texture until changed, so each light sets both colour and
        // alpha before its copy.
        SDL_SetTextureColorMod(glow, mod.r, mod.g, mod.b);
        SDL_SetTextureAlphaMod(glow, mod.a);
        CopyClipped(renderer_, glow, dst, SDL_FLIP_NONE);
    }
}

// Corners go round the quad in order, and it is split along the diagonal from the first to the
// third. Indices count from the vertices already there, so a second quad uses 4 5 6 and 4 6 7.
void WorldEffects::AddQuad(const Vec2 corners[4], SDL_Color colour) {
    const int first = int(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, colour, {0, 0}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// One row span per pixel row of each streak and flake, filled straight
// into the frame.
void WorldEffects::DrawWeatherDirect(const Scene& scene, Color light, const SDL_Rect& area) {
    rainRows_.clear();
    snowRows_.clear();
    const float unit = scene.PixelsPerUnit();
    for (const WeatherEffect::Particle& p : scene.weather().Particles()) {
        const Vec2 at = scene.WorldToScreen(p.position);
        if (p.snow) {
            // The flake is a diamond, widest in the middle. A size of 6 pixels gives r = 3 and six
            // rows that are 1, 3, 5, 5, 3 and 1 wide.
            const float r = std::clamp(p.size * unit, 2.0f, 8.0f) / 2;
            for (float dy = -r + 0.5f; dy < r; dy += 1) {
                const float half = r - std::fabs(dy);
                snowRows_.push_back({at.x - half, std::floor(at.y + dy), 2 * half, 1});
            }
            continue;
        }
        // World y points up and screen y down, hence the sign. A drop with no velocity is drawn
        // falling straight down, which also avoids dividing by zero.
        Vec2 dir{p.velocity.x, -p.velocity.y};
        const float length = dir.Length();
        dir = length > 0 ? dir * (1 / length) : Vec2{0, 1};
        const float streak = std::clamp(p.size * unit, 10.0f, 32.0f);
        // One span for each pixel row the streak crosses: 20 long with dir.y at 0.8 makes 16. The
        // minimum of one keeps the division below valid.
        const int rows = std::max(1, int(std::lround(streak * std::fabs(dir.y))));
        for (int i = 0; i < rows; ++i) {
            // Walks back from the drop against its motion, taking the middle of each step: 0.625,
            // 1.875 and so on for 20 pixels in 16 rows.
            const Vec2 point = at - dir * (streak * (float(i) + 0.5f) / float(rows));
            rainRows_.push_back({point.x - kStreakWidth / 2, std::floor(point.y), kStreakWidth, 1});
        }
    }
    SDL_RenderFlush(renderer_);
    direct_->Rects(rainRows_, ObjectDrawer::ToSdl(kRain * light), area);
    direct_->Rects(snowRows_, ObjectDrawer::ToSdl(kSnow * light), area);
}

void WorldEffects::DrawFog(float fog, Color light, const SDL_Rect& area) {
    const float alpha = Clamp01(fog) * kFogStrongest;
    if (alpha <= 0 || area.h <= 0) return;
    const Color haze = kFog * light;
    // For an area 100 high starting at 0, the fade ends at 62 and the even haze fills the rest.
    const float top = float(area.y), full = top + float(area.h) * kFogFullFrom, bottom = float(area.y + area.h);
    if (direct_) {
        SDL_RenderFlush(renderer_);
        const float step = (full - top) / kFogBands;
        for (int i = 0; i < kFogBands; ++i) {
            fogRow_.assign(1, {float(area.x), top + step * float(i), float(area.w), step});
            // Each band takes the alpha at its middle, from 1/48 of the full value to 47/48, so
            // the ramp meets the even part below without a visible step.
            direct_->Rects(fogRow_, ObjectDrawer::ToSdl({haze.r, haze.g, haze.b, alpha * (float(i) + 0.5f) / kFogBands}), area);
        }
        fogRow_.assign(1, {float(area.x), full, float(area.w), bottom - full});
        direct_->Rects(fogRow_, ObjectDrawer::ToSdl({haze.r, haze.g, haze.b, alpha}), area);
        return;
    }
    const SDL_Color clear = ObjectDrawer::ToSdl({haze.r, haze.g, haze.b, 0});
    const SDL_Color thick = ObjectDrawer::ToSdl({haze.r, haze.g, haze.b, alpha});
    const float left = float(area.x), right = float(area.x + area.w);
    vertices_.clear();
    indices_.clear();
    const Vec2 fade[4] = {{left, top}, {right, top}, {right, full}, {left, full}};
    AddQuad(fade, clear);
    // The last two vertices are the bottom corners, as fade lists the top ones first; SDL blends
    // the colours between them.
    vertices_[vertices_.size() - 2].color = thick;
    vertices_[vertices_.size() - 1].color = thick;
    const Vec2 rest[4] = {{left, full}, {right, full}, {right, bottom}, {left, bottom}};
    AddQuad(rest, thick);
    // Without a texture SDL uses the renderer's draw blend mode, which is not set here: the caller
    // needs alpha blending on, or the haze would cover the world.
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void WorldEffects::DrawWeather(const Scene& scene, Color worldLight, const SDL_Rect& area) {
    // Comes before the check for particles, since fog may stand alone, and before the drops so
    // that they lie over the haze.
    DrawFog(scene.weather().fog, worldLight, area);
    // A world channel at 0.2 becomes 0.6 for the particles; the haze above takes the unraised
    // light.
    const Color light = Lerp(worldLight, {1, 1, 1, 1}, kParticleGlow);
    const auto& particles = scene.weather().Particles();
    if (particles.empty()) return;
    if (direct_) {
        DrawWeatherDirect(scene, light, area);
        return;
    }
    // The haze may have left its quads here, and they would be drawn a second time.
    vertices_.clear();
    indices_.clear();
    const float unit = scene.PixelsPerUnit();
    const SDL_Color rain = ObjectDrawer::ToSdl(kRain * light);
    const SDL_Color snow = ObjectDrawer::ToSdl(kSnow * light);
    for (const WeatherEffect::Particle& p : particles) {
        const Vec2 at = scene.WorldToScreen(p.position);
        if (p.snow) {
            const float r = std::clamp(p.size * unit, 2.0f, 8.0f) / 2;
            const Vec2 flake[4] = {{at.x, at.y - r}, {at.x + r, at.y}, {at.x, at.y + r}, {at.x - r, at.y}};
            AddQuad(flake, snow);
            continue;
        }
        // Along the fall on screen (y down there).
        Vec2 dir{p.velocity.x, -p.velocity.y};
        const float length = dir.Length();
        dir = length > 0 ? dir * (1 / length) : Vec2{0, 1};
        const Vec2 tail = at - dir * std::clamp(p.size * unit, 10.0f, 32.0f);
        // At right angles to the fall, half the width to either side.
        const Vec2 side = Vec2{-dir.y, dir.x} * (kStreakWidth / 2);
        const Vec2 streak[4] = {at + side, at - side, tail - side, tail + side};
        AddQuad(streak, rain);
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

}  // namespace krugl
