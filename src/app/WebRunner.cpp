// The browser's game: the desktop's game and SDL backend on a canvas, one
// frame per animation frame of the page. The data folder is kept in
// IndexedDB: read before the game boots, written back after each save and
// store write.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "app/Assets.h"
#include "app/FrameSchedule.h"
#include "app/Json.h"
#include "app/StateJson.h"
#include "engine/FrameFingerprint.h"
#include "engine/RedrawGate.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Log.h"
#include "platform/StoredListener.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlVibration.h"
#include "platform/sdl/SdlWindow.h"
#include "services/PracticeAds.h"

namespace krugl {
namespace {

constexpr const char* kDataDir = "/krugl";    // mounted on IndexedDB
constexpr const char* kAssetDir = "/assets";  // preloaded with the page

// A line over the page, for what the player must know and the game's own
// window cannot show.
void Tell(const std::string& text) {
    EM_ASM({ if (Module.kruglTell) Module.kruglTell(UTF8ToString($0)); }, text.c_str());
}

// The folder is read from IndexedDB before the game boots. A copy back is
// one at a time; what was written meanwhile goes with the next.
void MountDataFolder() {
    EM_ASM({
        FS.mkdir(UTF8ToString($0));
        FS.mount(IDBFS, {}, UTF8ToString($0));
        FS.syncfs(true, function(error) {
            Module.kruglReadError = error ? String(error) : "";
            Module.kruglRead = true;
            performance.mark("krugl-data-read");
        });
        Module.kruglWriteBack = function() {
            if (Module.kruglWriting) {
                Module.kruglWriteAgain = true;
                return;
            }
            Module.kruglWriting = true;
            FS.syncfs(false, function(error) {
                Module.kruglWriting = false;
                if (error && Module.kruglTell) Module.kruglTell("Браузер не сохранил игру: " + error);
                if (Module.kruglWriteAgain) {
                    Module.kruglWriteAgain = false;
                    Module.kruglWriteBack();
                }
            });
        };
    }, kDataDir);
}

bool DataFolderRead() { return EM_ASM_INT({ return Module.kruglRead ? 1 : 0; }) != 0; }

std::string DataFolderReadError() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({ return stringToNewUTF8(Module.kruglReadError || ""); }));
    std::string error = text;
    std::free(text);
    return error;
}

void WriteBack() { EM_ASM({ Module.kruglWriteBack(); }); }

bool storedSinceWriteBack = false;
void MarkStored() { storedSinceWriteBack = true; }

std::uint64_t SeedFromClock(const Clock& clock) { return std::uint64_t(clock.UtcTicks()) * 0x9E3779B97F4A7C15ull; }

// Keys go to a focused text field first, then to the button bound to them.
void Dispatch(const InputFrame& input, Scene& scene) {
    for (Vec2 p : input.pointerDowns) scene.PointerDown(p);
    for (const std::string& text : input.texts) scene.TypeText(text);
    for (const std::string& key : input.keys) scene.KeyDown(key);
}

// Everything the page's frames share; it lives as long as the page.
class WebGame {
public:
    // No raster cache: the preloaded pictures are new files at each load,
    // so none of its entries would ever match.
    WebGame() : window_(true), renderer_(window_.Handle(), SDL_RENDERER_SOFTWARE, kAssetDir),
                audio_(log_), vibration_(log_), url_(log_) {
        // The canvas holds the 540x960 frame; the page scales it.
        SDL_SetWindowResizable(window_.Handle(), SDL_FALSE);
        SDL_SetWindowSize(window_.Handle(), kScreenWidth, kScreenHeight);
        // SDL would make the canvas the device's pixels, but draws the frame
        // in its corner; the page's scaling is far cheaper than a larger frame.
        emscripten_set_canvas_element_size("#canvas", kScreenWidth, kScreenHeight);
        audio_.Open();
        SetStoredListener(MarkStored);
        emscripten_set_visibilitychange_callback(this, false, &WebGame::OnVisibility);
    }

    void Frame() {
        if (!game_ && !Boot()) return;
        const double now = emscripten_get_now();
        const InputFrame input = window_.Poll();
        // The page's animation frames come on; the game sleeps through its
        // quiet time after a still frame, and then steps by all of it.
        if (input.Empty() && now < quietUntil_) return;
        const double longest = std::max(0.1, quietSeconds_);
        const float step = last_ < 0 ? 0.0f : float(std::clamp((now - last_) / 1000.0, 0.0, longest));
        last_ = now;
        quietSeconds_ = 0;
        quietUntil_ = 0;
        Dispatch(input, *game_->CurrentScene());
        clock_.Set(system_.UtcTicks());
        game_->Frame(step);
        const Scene& scene = *game_->CurrentScene();
        if (input.redraw) renderer_.ShowWhole();
        if (gate_.ShouldDraw(FrameFingerprint(scene), input.redraw || firstFrame_)) {
            renderer_.Render(scene);
            if (!renderer_.Failure().empty()) {
                game_->SaveProgress();
                game_.reset();
                Fail("Игра остановилась: " + renderer_.Failure());
                return;
            }
            renderer_.Present();
            if (firstFrame_) EM_ASM({ if (Module.kruglFirstFrame) Module.kruglFirstFrame(); });
            firstFrame_ = false;
        } else {
            quietSeconds_ = std::min(game_->QuietFor(), kLongestSleep);
            quietUntil_ = now + quietSeconds_ * 1000;
        }
        if (storedSinceWriteBack && writeBack_) {
            storedSinceWriteBack = false;
            WriteBack();
        }
    }

    std::string State() const {
        JsonObject state;
        if (game_) AddGameState(*game_->CurrentScene(), state);
        return state.Str();
    }

    // Where an object is on the 540x960 screen and whether it is shown.
    std::string Place(const std::string& name) const {
        JsonObject place;
        const SceneObject* object = game_ ? game_->CurrentScene()->FindObject(name) : nullptr;
        place.Add("shown", object != nullptr && object->ActiveInHierarchy());
        if (object) {
            const Scene::Rect r = game_->CurrentScene()->ScreenRect(*object);
            place.Add("x", double(r.min.x)).Add("y", double(r.min.y));
            place.Add("width", double(r.size.x)).Add("height", double(r.size.y));
        }
        return place.Str();
    }

private:
    // Once the data folder came from IndexedDB. False while it has not, or
    // when the game cannot start (the page then says why).
    bool Boot() {
        if (failed_ || !DataFolderRead()) return false;
        if (const std::string error = DataFolderReadError(); !error.empty()) {
            // What IndexedDB holds was not read, so it must not be written over.
            writeBack_ = false;
            Tell("Браузер не дал прочитать сохранение, эта игра не сохранится (" + error + ")");
        }
        if (!renderer_.Failure().empty()) return Fail("Игра не запустилась: " + renderer_.Failure());
        std::string error;
        std::optional<Files> folder = Files::Open(kDataDir, &error);
        if (!folder) return Fail("Игра не запустилась: " + error);
        analytics_.emplace(*folder, log_);
        assets_ = Files::OpenToRead(kAssetDir);
        Devices devices{&log_, &clock_, &audio_, &vibration_, &url_, &ads_, &*analytics_, nullptr};
        devices.assets = assets_ ? &*assets_ : nullptr;
        game_ = Game::Boot(kDataDir, SeedFromClock(clock_), false, devices, &error);
        if (!game_) return Fail("Игра не запустилась: " + error);
        if (const std::string missing = FindMissingAsset(*game_->CurrentScene(), kAssetDir); !missing.empty()) {
            game_.reset();
            return Fail("Игра не запустилась: не хватает файла " + missing);
        }
        return true;
    }

    bool Fail(const std::string& told) {
        failed_ = true;
        log_.Error(told);
        Tell(told);
        return false;
    }

    // A page put away may never come back: what was earned is saved and
    // written to IndexedDB at once.
    static EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        auto& web = *static_cast<WebGame*>(self);
        if (!web.game_) return EM_FALSE;
        web.analytics_->ViewShown(!event->hidden);
        if (!event->hidden) return EM_FALSE;
        web.game_->SaveProgress();
        if (web.writeBack_) {
            storedSinceWriteBack = false;
            WriteBack();
        }
        return EM_FALSE;
    }

    Log log_;
    SdlWindow window_;
    SdlRenderer renderer_;
    const SystemClock system_;
    ManualClock clock_{system_.UtcTicks()};
    SdlAudio audio_;
    SdlVibration vibration_;
    SdlUrlOpener url_;
    // No adverts from strangers in a child's game: a practice round earns the rewards.
    PracticeAds ads_;
    std::optional<JsonLinesAnalytics> analytics_;
    std::optional<Files> assets_;
    std::unique_ptr<Game> game_;
    RedrawGate gate_;
    double last_ = -1;
    double quietSeconds_ = 0, quietUntil_ = 0;  // the sleep, and when it ends (ms)
    bool firstFrame_ = true;
    bool failed_ = false;
    bool writeBack_ = true;
};

WebGame* web = nullptr;

void RunFrame() { web->Frame(); }

}  // namespace
}  // namespace krugl

// For the page's tests: the driver's state line of the running game.
extern "C" EMSCRIPTEN_KEEPALIVE const char* krugl_state() {
    static std::string line;
    line = krugl::web ? krugl::web->State() : "{}";
    return line.c_str();
}

// For the page's tests: where to tap a named button.
extern "C" EMSCRIPTEN_KEEPALIVE const char* krugl_place(const char* name) {
    static std::string line;
    line = krugl::web ? krugl::web->Place(name) : "{}";
    return line.c_str();
}

int main() {
    krugl::MountDataFolder();
    krugl::web = new krugl::WebGame();
    // Frames come with the page's animation frames; main returns at once.
    emscripten_set_main_loop(krugl::RunFrame, 0, false);
    return 0;
}
