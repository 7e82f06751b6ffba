#pragma once
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "platform/Renderer.h"
#include "platform/sdl/ImageCache.h"
#include "platform/sdl/ObjectDrawer.h"
#include "platform/sdl/SurfaceFill.h"
#include "platform/sdl/TextCache.h"
#include "platform/sdl/WorldEffects.h"

namespace krugl {

class Scene;

// The SDL2 renderer. With the software renderer it draws each frame into a
// 540x960 surface, which needs no display (screenshots, tests) and in a
// window is stretched letterboxed into the window's surface; an
// accelerated renderer draws into a 540x960 texture shown letterboxed.
// Fonts come from <assets>/fonts, pictures from <assets>/art.
class SdlRenderer : public Renderer {
public:
    // The window must outlive the renderer.
    // Rasterised pictures are kept in `rasterDir` between runs when given.
    SdlRenderer(SDL_Window* window, Uint32 rendererFlags, const std::string& assetDir,
                const std::string& rasterDir = "");
    explicit SdlRenderer(const std::string& assetDir);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(const Scene& scene) override;
    void Present() override;
    bool SaveScreenshot(const std::string& path) override;
    const std::string& Failure() const override { return failure_; }

    // The software frame as last drawn; null with an accelerated renderer.
    const SDL_Surface* FrameSurface() const { return surface_; }
    const TextCache* Texts() const { return texts_.get(); }
    const ImageCache* Images() const { return images_.get(); }

private:
    void CreateOffscreen(const std::string& assetDir, const std::string& rasterDir);
    void SetUp(const std::string& assetDir, const std::string& rasterDir);
    void PresentToWindow();
    void DrawWorld(const Scene& scene);
    // The space's shown objects in drawing order.
    static void Order(const Scene& scene, Space space, std::vector<const SceneObject*>& order);
    void ApplyLight(Color light, const SDL_Rect& area);
    Placement Place(const Scene& scene, const SceneObject& object) const;

    SDL_Window* window_ = nullptr;    // software drawing into a window
    SDL_Surface* surface_ = nullptr;  // software drawing: the frame
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;    // accelerated drawing into a window
    std::string failure_;
    std::unique_ptr<ImageCache> images_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<SurfaceFill> direct_;  // software drawing only
    std::unique_ptr<ObjectDrawer> drawer_;
    std::unique_ptr<WorldEffects> effects_;
    std::vector<const SceneObject*> worldOrder_, screenOrder_;
};

}  // namespace krugl
