#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/DrawnColour.h"
#include "engine/FrameFingerprint.h"
#include "engine/Scene.h"
#include "engine/ScreenCover.h"
#include "engine/Screen.h"
#include "platform/sdl/GpuChoice.h"
#include "platform/sdl/SdlWindow.h"

namespace krugl {
namespace {

constexpr Color kSky = Color::Rgb(150, 205, 240);
constexpr SDL_Color kLetterbox{14, 10, 24, 255};

}  // namespace

namespace {

// Each pixel of the top `rows` rows of `from` as a square of scale x
// scale pixels of `to` at `at`: at a whole scale the same picture as a
// stretch, at a fraction of its cost. Both surfaces hold 32-bit pixels.
void Enlarge(const SDL_Surface& from, SDL_Surface& to, const SDL_Rect& at, int scale, int rows) {
    for (int y = 0; y < rows; ++y) {
        const auto* source = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(from.pixels) + y * from.pitch);
        auto* first = reinterpret_cast<Uint32*>(static_cast<Uint8*>(to.pixels) + (at.y + y * scale) * to.pitch) + at.x;
        int x = 0;
#if defined(__SSE2__)
        for (; scale == 2 && x + 4 <= from.w; x += 4) {
            const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(first + 2 * x), _mm_unpacklo_epi32(four, four));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(first + 2 * x + 4), _mm_unpackhi_epi32(four, four));
        }
#endif
        for (; x < from.w; ++x)
            for (int k = 0; k < scale; ++k) first[x * scale + k] = source[x];
        for (int k = 1; k < scale; ++k)
            std::memcpy(reinterpret_cast<Uint8*>(first) + k * to.pitch, first, std::size_t(at.w) * 4);
    }
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Window* window, Uint32 rendererFlags, const std::string& assetDir,
                         const std::string& rasterDir) {
    window_ = window;
    CreateOffscreen(assetDir, rasterDir);
    if (drawer_ && (rendererFlags & SDL_RENDERER_SOFTWARE) == 0) CreateWindowTexture(rendererFlags);
}

// On failure the window's surface is used instead, with nothing to tell.
bool SdlRenderer::CreateWindowTexture(Uint32 rendererFlags) {
    const bool gpu = (rendererFlags & SDL_RENDERER_ACCELERATED) != 0;
    if (gpu && (!GpuAllowedHere() || !GpuDevicePresent())) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    screen_ = SDL_CreateRenderer(window_, -1, rendererFlags);
    if (screen_ && (!gpu || DrawsOnGpu(screen_))) {
        SDL_RenderSetLogicalSize(screen_, kScreenWidth, kScreenHeight);
        frame_ = SDL_CreateTexture(screen_, surface_->format->format, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                   kScreenHeight);
        if (frame_) return true;
    }
    if (screen_) SDL_DestroyRenderer(screen_);
    screen_ = nullptr;
    return false;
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
    if (screen_) SDL_DestroyRenderer(screen_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlRenderer::Render(const Scene& scene) {
    if (!drawer_) return;
    images_->BeginFrame();
    scene.ActiveObjects(shown_);
    Order(shown_, Space::Screen, screenOrder_);
    // A screen cover hides the world and the screen objects beneath it.
    const auto cover = std::find_if(screenOrder_.rbegin(), screenOrder_.rend(),
                                    [](const SceneObject* o) { return CoversScreen(*o); });
    if (cover != screenOrder_.rend()) {
        band_.Skip();
        Changed(kScreenHeight, false);
        for (auto o = std::prev(cover.base()); o != screenOrder_.end(); ++o) drawer_->Draw(**o, Place(scene, **o));
        return;
    }
    const int worldRows = WorldRows(scene);
    LookAtBand(scene, worldRows);
    const bool restored = band_.Fits();
    DrawWorld(scene, worldRows, !restored);
    if (restored) {
        Changed(bandShown_ ? worldRows : kScreenHeight, true);
        band_.Restore(*surface_);
        ++bandsRestored_;
        DrawAboveBand(worldRows);
        return;
    }
    const bool keeps = band_.Keeps();
    Changed(kScreenHeight, keeps);
    exact_.assign(bandIndex_.size(), true);
    std::size_t piece = 0;
    for (std::size_t i = 0; i < screenOrder_.size(); ++i) {
        drawer_->Draw(*screenOrder_[i], placed_[i]);
        if (piece < bandIndex_.size() && bandIndex_[piece] == i) exact_[piece++] = drawer_->LastDrawExact();
    }
    if (keeps) {
        SDL_RenderFlush(renderer_);
        band_.Keep(*surface_, exact_);
    }
}

// This frame differs from the last in at most its top `rows` rows; its
// rows below the world are the kept ones when `bandKept`.
void SdlRenderer::Changed(int rows, bool bandKept) {
    unpresentedRows_ = std::max(unpresentedRows_, rows);
    bandShown_ = bandKept;
}

void SdlRenderer::ShowWhole() {
    unpresentedRows_ = kScreenHeight;
    shownOn_ = nullptr;
}

int SdlRenderer::WorldRows(const Scene& scene) {
    return std::clamp(int(std::ceil(scene.camera().coveredBelow)), 0, kScreenHeight);
}

// Where each screen object lands, and which of them reach into the rows
// below the world.
void SdlRenderer::LookAtBand(const Scene& scene, int top) {
    placed_.clear();
    bounds_.clear();
    bandIndex_.clear();
    pieces_.clear();
    for (std::size_t i = 0; i < screenOrder_.size(); ++i) {
        const SceneObject& object = *screenOrder_[i];
        placed_.push_back(Place(scene, object));
        bounds_.push_back(drawer_->Bounds(object, placed_.back()));
        const SDL_Rect& b = bounds_.back();
        if (b.w > 0 && b.h > 0 && b.y + b.h > top) {
            bandIndex_.push_back(i);
            pieces_.push_back({ObjectFingerprint(object), b});
        }
    }
    band_.Look(top, pieces_);
}

// The objects that reach above the restored rows, cut off at them.
void SdlRenderer::DrawAboveBand(int top) {
    const SDL_Rect above{0, 0, kScreenWidth, top};
    drawer_->SetBaseClip(&above);
    for (std::size_t i = 0; i < screenOrder_.size(); ++i) {
        const SDL_Rect& b = bounds_[i];
        if (b.w > 0 && b.h > 0 && b.y < top) drawer_->Draw(*screenOrder_[i], placed_[i]);
    }
    drawer_->SetBaseClip(nullptr);
}

void SdlRenderer::DrawWorld(const Scene& scene, int worldRows, bool skyBelow) {
    const Color light = scene.lighting().GlobalFactor();
    const SDL_Color sky = ObjectDrawer::ToSdl(kSky);
    SDL_RenderFlush(renderer_);
    const SDL_Rect world{0, 0, kScreenWidth, worldRows};
    Order(shown_, Space::World, worldOrder_);
    worldCache_.Look({scene.camera().ViewCentre(), scene.camera().orthographicSize, worldRows}, worldOrder_);
    std::size_t next = worldCache_.Restore(*surface_);
    // The sky where the kept world rows do not lie, and below the world
    // unless the rows there are restored.
    const int skyFrom = next == 0 ? 0 : worldRows, skyTo = skyBelow ? kScreenHeight : worldRows;
    if (skyTo > skyFrom) {
        rest_.assign(1, {0, float(skyFrom), float(kScreenWidth), float(skyTo - skyFrom)});
        direct_->Rects(rest_, sky, direct_->Whole());
    }
    drawer_->SetBaseClip(&world);
    for (; next < worldOrder_.size(); ++next) {
        KeepWorld(next);
        drawer_->Draw(*worldOrder_[next], Place(scene, *worldOrder_[next]));
    }
    KeepWorld(next);
    ApplyLight(light, world);
    effects_->DrawLights(scene, light, world);
    effects_->DrawWeather(scene, light, world);
    drawer_->SetBaseClip(nullptr);
}

void SdlRenderer::KeepWorld(std::size_t drawn) {
    if (!worldCache_.KeepsAfter(drawn)) return;
    SDL_RenderFlush(renderer_);
    worldCache_.Keep(*surface_);
}

// The world is drawn unlit and then multiplied by the light at once: the
// same picture as lighting every object, at a fraction of the cost.
void SdlRenderer::ApplyLight(Color light, const SDL_Rect& area) {
    const SDL_Color mod = ObjectDrawer::ToSdl(light);
    if (mod.r == 255 && mod.g == 255 && mod.b == 255) return;
    SDL_RenderFlush(renderer_);
    direct_->Multiply(mod, area);
}

void SdlRenderer::Order(const std::vector<const SceneObject*>& shown, Space space,
                        std::vector<const SceneObject*>& order) {
    // `shown` is in creation order, so a stable sort by z keeps it within a z.
    order.clear();
    std::copy_if(shown.begin(), shown.end(), std::back_inserter(order),
                 [space](const SceneObject* o) { return o->space == space; });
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
    if (frame_) {
        PresentThroughTexture();
    } else if (window_) {
        PresentToWindow();
    }
    unpresentedRows_ = 0;
}

// The bars are the window renderer's clear colour; its logical size
// letterboxes the frame and turns mouse positions into frame pixels. The
// texture keeps the rows that did not change.
void SdlRenderer::PresentThroughTexture() {
    SDL_RenderFlush(renderer_);
    if (unpresentedRows_ > 0) {
        const SDL_Rect rows{0, 0, kScreenWidth, unpresentedRows_};
        SDL_UpdateTexture(frame_, &rows, surface_->pixels, surface_->pitch);
    }
    SDL_SetRenderDrawColor(screen_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    SDL_RenderClear(screen_);
    SDL_RenderCopy(screen_, frame_, nullptr, nullptr);
    SDL_RenderPresent(screen_);
}

// The frame into the window's own surface, letterboxed at 9:16. At a
// whole scale only the rows that changed since the last present are
// copied and sent, while the window keeps its surface and size.
void SdlRenderer::PresentToWindow() {
    SDL_RenderFlush(renderer_);
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    SDL_Rect dst = SdlWindow::FrameRect(screen->w, screen->h);
    const bool sameFormat = screen->format->format == surface_->format->format;
    const int scale = SdlWindow::WholeScale(dst);
    const bool rowsOnly = screen == shownOn_ && screen->w == shownSize_.x && screen->h == shownSize_.y && scale >= 1 &&
                          (scale == 1 || sameFormat);
    shownOn_ = screen;
    shownSize_ = {screen->w, screen->h};
    if (!rowsOnly) {
        // The bars beside or above and below the frame.
        const Uint32 bar = SDL_MapRGB(screen->format, kLetterbox.r, kLetterbox.g, kLetterbox.b);
        const SDL_Rect bars[] = {{0, 0, dst.x, screen->h},
                                 {dst.x + dst.w, 0, screen->w - dst.x - dst.w, screen->h},
                                 {dst.x, 0, dst.w, dst.y},
                                 {dst.x, dst.y + dst.h, dst.w, screen->h - dst.y - dst.h}};
        for (const SDL_Rect& r : bars)
            if (r.w > 0 && r.h > 0) SDL_FillRect(screen, &r, bar);
    }
    const int rows = rowsOnly ? unpresentedRows_ : kScreenHeight;
    if (rows == 0) return;
    if (scale == 1) {
        SDL_Rect from{0, 0, kScreenWidth, rows}, to{dst.x, dst.y, kScreenWidth, rows};
        SDL_BlitSurface(surface_, &from, screen, &to);
    } else if (scale > 1 && sameFormat && screen->format->BytesPerPixel == 4) {
        if (SDL_LockSurface(screen) == 0) {
            Enlarge(*surface_, *screen, dst, scale, rows);
            SDL_UnlockSurface(screen);
        }
    } else if (!sameFormat || SDL_SoftStretchLinear(surface_, nullptr, screen, &dst) != 0) {
        SDL_BlitScaled(surface_, nullptr, screen, &dst);
    }
    if (rowsOnly) {
        const SDL_Rect sent{dst.x, dst.y, dst.w, rows * scale};
        SDL_UpdateWindowSurfaceRects(window_, &sent, 1);
    } else {
        SDL_UpdateWindowSurface(window_);
    }
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    if (!surface_) return false;
    SDL_RenderFlush(renderer_);
    return IMG_SavePNG(surface_, path.c_str()) == 0;
}

}  // namespace krugl
