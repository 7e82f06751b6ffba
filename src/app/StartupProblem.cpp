/*
 * Shows one small window with a message and runs its own loop until it is dismissed.
 * ShowStartupProblem registers BuildProblem as a scene with a SceneManager of its own, then polls,
 * dispatches, steps and draws each frame; the button's action sets the flag that ends the loop.
 */
#include "app/StartupProblem.h"

#include <SDL.h>

#include "engine/SceneManager.h"
#include "platform/Log.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/sdl/SdlWindow.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

constexpr const char* kSceneName = "StartupProblem";
constexpr const char* kCloseAction = "StartupProblem.Close";

void BuildProblem(Scene& scene, const std::string& text, bool* closed) {
    MakePanel(scene, "StartupProblemGround", {270, 480}, {540, 960}, style::kDesk, 0, 0);
    SceneObject& panel = MakeWindow(scene, "StartupProblem", {460, 440});
    scene.FindObject("StartupProblem")->active = true;
    MakeText(scene, "StartupProblemTitle", "Игра не запустилась", {0, -160}, {440, 56}, 30, style::kInk,
             kWindowZ + 2, &panel);
    MakeText(scene, "StartupProblemText", text, {0, -20}, {410, 200}, 22, style::kInk,
             kWindowZ + 2, &panel);
    MakeCaptionButton(scene, "StartupProblemClose", "Закрыть", {0, 150}, {240, 68}, style::kCheck, kCloseAction,
                      "Return Escape", panel);
    scene.actions().Add(kCloseAction, [closed] { *closed = true; });
}

}  // namespace

void ShowStartupProblem(SdlWindow& window, Renderer& renderer, const std::string& text, long long frameLimit) {
    Log log;
    // Only the log is filled in; the scene is given no other service.
    Services services;
    services.log = &log;
    Time time;
    // Declared before scenes, so it outlives the action that holds a pointer to it.
    bool closed = false;
    SceneManager scenes(services, time);
    scenes.Register(kSceneName, [&](Scene& scene) { BuildProblem(scene, text, &closed); });
    scenes.Load(kSceneName);
    constexpr float kFrame = 1.0f / 60.0f;
    // A negative limit means no limit, and 0 shows no frame at all.
    for (long long frame = 0; !closed && (frameLimit < 0 || frame < frameLimit); ++frame) {
        const InputFrame input = window.Poll();
        if (input.quit) break;
        Scene& scene = *scenes.Current();
        for (Vec2 p : input.pointerDowns) scene.PointerDown(p);
        for (const std::string& key : input.keys) scene.KeyDown(key);
        scenes.Frame(kFrame);
        renderer.Render(*scenes.Current());
        renderer.Present();
        // The cast cuts 16.67 to 16 ms. The scene is stepped by kFrame whatever time really
        // passed.
        SDL_Delay(Uint32(kFrame * 1000));
    }
}

}  // namespace krugl
