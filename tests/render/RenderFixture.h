#pragma once
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/sdl/SdlRenderer.h"
#include "support/TempDir.h"

namespace krugl {

struct Rgb {
    int r, g, b;
};

// A hand-built scene drawn by the offscreen renderer, with an asset folder
// holding the game's fonts and the pictures a test writes into art/.
class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        std::filesystem::create_directory(assets.File("art"));
        std::filesystem::create_directory_symlink(KRUGL_ASSET_DIR "/fonts", assets.File("fonts"));
        services.log = &log;
        scene = std::make_unique<Scene>("Test", services, time);
        renderer = std::make_unique<SdlRenderer>(assets.Path());
    }
    ~RenderFixture() override {
        if (shot) SDL_FreeSurface(shot);
    }

    void WriteArt(const std::string& name, const std::string& content) {
        std::ofstream(assets.File("art/" + name)) << content;
    }
    // A square SVG picture filled with one colour, e.g. "#ff0000".
    void WriteSquareSvg(const std::string& name, const std::string& colour) {
        WriteArt(name, "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64' viewBox='0 0 64 64'>"
                       "<rect width='64' height='64' fill='" + colour + "'/></svg>");
    }

    // An object on the screen at `centre`, drawn at `z`; its parts are the caller's.
    SceneObject& ScreenObject(const std::string& name, Vec2 centre, int z) {
        SceneObject& o = scene->CreateObject(name);
        o.space = Space::Screen;
        o.transform.position = centre;
        o.z = z;
        return o;
    }

    SceneObject& ScreenShape(Vec2 centre, Vec2 size, Color fill, float radius = 0, int z = 0) {
        SceneObject& o = ScreenObject("Shape", centre, z);
        Shape shape;
        shape.size = size;
        shape.fill = fill;
        shape.radius = radius;
        o.shape = shape;
        return o;
    }

    // Renders, saves the screenshot and reads it back.
    void Draw() {
        renderer->Render(*scene);
        const std::string path = assets.File("shot.png");
        ASSERT_TRUE(renderer->SaveScreenshot(path));
        if (shot) SDL_FreeSurface(shot);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr) << IMG_GetError();
        shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot->w, 540);
        ASSERT_EQ(shot->h, 960);
    }

    Rgb Pixel(int x, int y) const {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(shot->pixels) + y * shot->pitch);
        const Uint32 p = row[x];
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    Rgb Pixel(Vec2 p) const { return Pixel(int(p.x), int(p.y)); }
    // A corner of the screen no test draws on.
    Rgb Sky() const { return Pixel(539, 959); }

    static void ExpectNear(Rgb actual, Rgb expected, int tolerance, const std::string& what) {
        EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
        EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
        EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
    }

    TempDir assets;
    Log log;
    Services services;
    Time time;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SdlRenderer> renderer;
    SDL_Surface* shot = nullptr;
};

inline bool operator==(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
inline void PrintTo(Rgb c, std::ostream* os) { *os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")"; }

}  // namespace krugl
