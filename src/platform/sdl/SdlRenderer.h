#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "platform/Renderer.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/ObjectDrawer.h"
#include "platform/sdl/RendererScreenBand.h"
#include "platform/sdl/RendererWorldCache.h"
#include "platform/sdl/SurfaceFill.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/WorldEffects.h"

namespace krugl {

class Scene;

// The SDL2 renderer. It draws each frame with SDL's software renderer into
// a 540x960 surface, which needs no display (screenshots, tests). In a
// window the frame is either copied letterboxed into the window's surface,
// stretched unless it fits at scale 1, or uploaded into a streaming
// texture that the window's renderer scales letterboxed on the GPU, so
// that full screen costs no more than a small window.
// Fonts come from <assets>/fonts, pictures from <assets>/art.
class SdlRenderer : public Renderer {
public:
    // The window must outlive the renderer. SDL_RENDERER_SOFTWARE presents
    // through the window's surface; other flags through a texture of a
    // window renderer made with them. Asked for SDL_RENDERER_ACCELERATED,
    // it takes the surface when the environment forbids the GPU or the
    // renderer made draws on the CPU.
    // Rasterised pictures are kept in `rasterDir` between runs when given.
    SdlRenderer(SDL_Window* window, Uint32 rendererFlags, const std::string& assetDir,
                const std::string& rasterDir = "");
    explicit SdlRenderer(const std::string& assetDir);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const Scene& scene) override;
    void Present() override;
    // The window lost what it showed (exposed, resized, restored): the
    // next present sends the whole frame, not only the rows that changed.
    void ShowWhole();
    bool SaveScreenshot(const std::string& path) override;
    const std::string& Failure() const override { return failure_; }

    // The frame as last drawn.
    const SDL_Surface* FrameSurface() const { return surface_; }
    bool PresentsThroughTexture() const { return frame_ != nullptr; }
    // How many frames copied back the rows below the world, not drawn.
    std::size_t BandsRestored() const { return bandsRestored_; }
    const TextCache* Texts() const { return texts_.get(); }
    const ImageCache* Images() const { return images_.get(); }

private:
    void CreateOffscreen(const std::string& assetDir, const std::string& rasterDir);
    void SetUp(const std::string& assetDir, const std::string& rasterDir);
    bool CreateWindowTexture(Uint32 rendererFlags);
    void PresentToWindow();
    void PresentThroughTexture();
    static int WorldRows(const Scene& scene);
    // The world's rows with the sky below them, or without when the rows
    // below are restored.
    void DrawWorld(const Scene& scene, int worldRows, bool skyBelow);
    void LookAtBand(const Scene& scene, int top);
    void DrawAboveBand(int top);
    void Changed(int rows, bool bandKept);
    // Keeps the world rows when the objects drawn so far are those that stay.
    void KeepWorld(std::size_t drawn);
    // The space's shown objects in drawing order.
    static void Order(const std::vector<const SceneObject*>& shown, Space space,
                      std::vector<const SceneObject*>& order);
    void ApplyLight(Color light, const SDL_Rect& area);
    Placement Place(const Scene& scene, const SceneObject& object) const;

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // the frame
    SDL_Renderer* renderer_ = nullptr;  // draws into the frame
    SDL_Renderer* screen_ = nullptr;  // the window's, presenting through a texture
    SDL_Texture* frame_ = nullptr;    // the frame uploaded for screen_
    std::string failure_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SurfaceFill> direct_;
    std::unique_ptr<ObjectDrawer> drawer_;
    std::unique_ptr<WorldEffects> effects_;
    std::vector<const SceneObject*> shown_, worldOrder_, screenOrder_;  // shown_: this frame's active objects
    RendererWorldCache worldCache_;
    RendererScreenBand band_;
    // Per screen object in drawing order: its placement and bounds.
    std::vector<Placement> placed_;
    std::vector<SDL_Rect> bounds_;
    // The band's pieces, where they stand in the drawing order and whether
    // they drew the same under a clip.
    std::vector<RendererScreenBand::Piece> pieces_;
    std::vector<std::size_t> bandIndex_;
    std::vector<bool> exact_;
    std::size_t bandsRestored_ = 0;
    // The rows from the top that may differ from what the window shows,
    // and whether the last frame's rows below the world are the kept ones.
    int unpresentedRows_ = kScreenHeight;
    bool bandShown_ = false;
    // The window surface last presented to, and its size.
    const SDL_Surface* shownOn_ = nullptr;
    SDL_Point shownSize_{0, 0};
    std::vector<SDL_FRect> rest_;
};

}  // namespace krugl
