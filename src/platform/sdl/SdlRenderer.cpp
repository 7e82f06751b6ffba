#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/DrawnColour.h"
#include "engine/Scene.h"
#include "engine/ScreenCover.h"
#include "engine/Screen.h"
#include "platform/sdl/SdlWindow.h"

namespace krugl {
namespace {

constexpr Color kSky = Color::Rgb(150, 205, 240);
constexpr SDL_Color kLetterbox{14, 10, 24, 255};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, Uint32 rendererFlags, const std::string& assetDir,
                         const std::string& rasterDir) {
    if (rendererFlags & SDL_RENDERER_SOFTWARE) {
        window_ = window;
        CreateOffscreen(assetDir, rasterDir);
        return;
    }
    renderer_ = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer_) {
        failure_ = std::string("cannot create the renderer: ") + SDL_GetError();
        return;
    }
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kScreenWidth,
                               kScreenHeight);
    if (!frame_) {
        failure_ = std::string("cannot create the frame texture: ") + SDL_GetError();
        return;
    }
    SetUp(assetDir, rasterDir);
}

SdlRenderer::SdlRenderer(const std::string& assetDir) { CreateOffscreen(assetDir, ""); }

void SdlRenderer::CreateOffscreen(const std::string& assetDir, const std::string& rasterDir) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        failure_ = std::string("cannot create the offscreen renderer: ") + SDL_GetError();
        return;
    }
    SetUp(assetDir, rasterDir);
}

void SdlRenderer::SetUp(const std::string& assetDir, const std::string& rasterDir) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    images_ = std::make_unique<ImageCache>(renderer_, assetDir + "/art", &failure_, rasterDir);
    texts_ = std::make_unique<TextCache>(renderer_, assetDir + "/fonts", &failure_);
    if (surface_) direct_ = std::make_unique<SurfaceFill>(surface_);
    drawer_ = std::make_unique<ObjectDrawer>(renderer_, *images_, *texts_, direct_.get());
    effects_ = std::make_unique<WorldEffects>(renderer_, direct_.get());
}

SdlRenderer::~SdlRenderer() {
    effects_.reset();
    drawer_.reset();
    direct_.reset();
    texts_.reset();
    images_.reset();
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::Render(const Scene& scene) {
    if (!drawer_) return;
    images_->BeginFrame();
    if (frame_) SDL_SetRenderTarget(renderer_, frame_);
    Order(scene, Space::Screen, screenOrder_);
    // A screen cover hides the world and the screen objects beneath it.
    const auto cover = std::find_if(screenOrder_.rbegin(), screenOrder_.rend(),
                                    [](const SceneObject* o) { return CoversScreen(*o); });
    if (cover == screenOrder_.rend()) DrawWorld(scene);
    for (auto o = cover == screenOrder_.rend() ? screenOrder_.begin() : std::prev(cover.base()); o != screenOrder_.end(); ++o)
        drawer_->Draw(**o, Place(scene, **o));

    if (!frame_) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
}

void SdlRenderer::DrawWorld(const Scene& scene) {
    const Color light = scene.lighting().GlobalFactor();
    const SDL_Color sky = ObjectDrawer::ToSdl(kSky);
    if (direct_) {
        SDL_RenderFlush(renderer_);
        direct_->Clear(sky);
    } else {
        SDL_SetRenderDrawColor(renderer_, sky.r, sky.g, sky.b, 255);
        SDL_RenderClear(renderer_);
    }
    const int worldRows = std::clamp(int(std::ceil(scene.camera().coveredBelow)), 0, kScreenHeight);
    const SDL_Rect world{0, 0, kScreenWidth, worldRows};
    drawer_->SetBaseClip(&world);
    Order(scene, Space::World, worldOrder_);
    for (const SceneObject* object : worldOrder_) drawer_->Draw(*object, Place(scene, *object));
    ApplyLight(light, world);
    effects_->DrawLights(scene, light, world);
    effects_->DrawWeather(scene, light, world);
    drawer_->SetBaseClip(nullptr);
}

// The world is drawn unlit and then multiplied by the light at once: the
// same picture as lighting every object, at a fraction of the cost.
void SdlRenderer::ApplyLight(Color light, const SDL_Rect& area) {
    const SDL_Color mod = ObjectDrawer::ToSdl(light);
    if (mod.r == 255 && mod.g == 255 && mod.b == 255) return;
    if (direct_) {
        SDL_RenderFlush(renderer_);
        direct_->Multiply(mod, area);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_MOD);
    SDL_SetRenderDrawColor(renderer_, mod.r, mod.g, mod.b, 255);
    SDL_RenderFillRect(renderer_, &area);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::Order(const Scene& scene, Space space, std::vector<const SceneObject*>& order) {
    // Objects() is in creation order, so a stable sort by z keeps it within a z.
    order.clear();
    for (const SceneObject* object : scene.Objects()) {
        if (object->space == space && !object->Destroyed() && object->ActiveInHierarchy()) order.push_back(object);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const SceneObject* a, const SceneObject* b) { return a->z < b->z; });
}

Placement SdlRenderer::Place(const Scene& scene, const SceneObject& object) const {
    Placement place;
    const Vec2 at = object.WorldPosition() + object.look.offset;
    const bool world = object.space == Space::World;
    place.centre = world ? scene.WorldToScreen(at) : at;
    place.unit = world ? scene.PixelsPerUnit() : 1.0f;
    place.baseScale = object.WorldScale();
    place.scale = place.baseScale * object.look.scale;
    place.angle = -object.transform.rotation;
    place.flipX = object.transform.flipX != (place.scale.x < 0);
    place.colour = DrawnColour(object);
    place.flash = object.look.flash;
    return place;
}

void SdlRenderer::Present() {
    if (frame_) SDL_RenderPresent(renderer_);
    if (window_) PresentToWindow();
}

// The frame stretched into the window's own surface, letterboxed at 9:16.
void SdlRenderer::PresentToWindow() {
    SDL_RenderFlush(renderer_);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    SDL_Rect dst = SdlWindow::FrameRect(screen->w, screen->h);
    // Only the bars beside or above and below the frame.
    const Uint32 bar = SDL_MapRGB(screen->format, kLetterbox.r, kLetterbox.g, kLetterbox.b);
    const SDL_Rect bars[] = {{0, 0, dst.x, screen->h},
                             {dst.x + dst.w, 0, screen->w - dst.x - dst.w, screen->h},
                             {dst.x, 0, dst.w, dst.y},
                             {dst.x, dst.y + dst.h, dst.w, screen->h - dst.y - dst.h}};
    for (const SDL_Rect& r : bars)
        if (r.w > 0 && r.h > 0) SDL_FillRect(screen, &r, bar);
    const bool sameFormat = screen->format->format == surface_->format->format;
    if (!sameFormat || SDL_SoftStretchLinear(surface_, nullptr, screen, &dst) != 0)
        SDL_BlitScaled(surface_, nullptr, screen, &dst);
    SDL_UpdateWindowSurface(window_);
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }
    if (!frame_) return false;
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_XRGB8888);
    if (!shot) return false;
    SDL_SetRenderTarget(renderer_, frame_);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_XRGB8888, shot->pixels, shot->pitch) == 0;
    SDL_SetRenderTarget(renderer_, nullptr);
    const bool saved = read && IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return saved;
}

}  // namespace krugl
