// Offscreen drawing of a battle-like frame: ~80 screen objects (panels, the
// 14 pad buttons with labels, texts) over ~15 lit world sprites with rain.
// Goal: <= 2 ms of CPU per frame once pictures and texts are cached.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sdl/SdlRenderer.h"

namespace krugl {
namespace {

const char* const kBlob =
    "<svg xmlns='http://www.w3.org/2000/svg' width='128' height='128' viewBox='0 0 128 128'>"
    "<defs><radialGradient id='g' cx='0.4' cy='0.35' r='0.7'><stop offset='0' stop-color='#bfe6a0'/>"
    "<stop offset='1' stop-color='#3f8f4a'/></radialGradient></defs>"
    "<circle cx='64' cy='70' r='54' fill='url(#g)' stroke='#2d2447' stroke-width='5'/>"
    "<circle cx='48' cy='58' r='10' fill='white'/><circle cx='80' cy='58' r='10' fill='white'/>"
    "<circle cx='50' cy='60' r='5' fill='#2d2447'/><circle cx='82' cy='60' r='5' fill='#2d2447'/>"
    "<path d='M44 88 Q64 104 84 88' stroke='#2d2447' stroke-width='5' fill='none'/></svg>";

const char* const kHill =
    "<svg xmlns='http://www.w3.org/2000/svg' width='400' height='200' viewBox='0 0 400 200'>"
    "<defs><linearGradient id='h' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='#8fd16a'/>"
    "<stop offset='1' stop-color='#4c9a3c'/></linearGradient></defs>"
    "<path d='M0 120 Q100 40 200 110 T400 90 V200 H0 Z' fill='url(#h)'/></svg>";

// A throwaway asset folder: the two pictures are written out and the real fonts are linked in. The
// process id in its name keeps benches running at the same time apart.
class BenchAssets {
public:
    BenchAssets() {
        dir_ = std::filesystem::temp_directory_path() / ("krugl-render-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir_ / "art");
        std::filesystem::create_directory_symlink(KRUGL_ASSET_DIR "/fonts", dir_ / "fonts");
        // The temporary stream closes at the end of the statement, so the picture is completely
        // written before a renderer is given the folder.
        std::ofstream(dir_ / "art" / "blob.svg") << kBlob;
        std::ofstream(dir_ / "art" / "hill.svg") << kHill;
    }
    // Removes the link to the fonts, not the fonts themselves, as remove_all does not follow
    // symbolic links.
    ~BenchAssets() { std::filesystem::remove_all(dir_); }
    std::string Path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

SceneObject& Screen(Scene& scene, const char* name, Vec2 at, int z, SceneObject* parent = nullptr) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.space = Space::Screen;
    o.transform.position = at;
    o.z = z;
    return o;
}

// Replaces the object's whole shape, so adjustments such as the round marks in BuildPad have to
// come after this call.
void Panel(SceneObject& o, Vec2 size, Color fill, bool shadow) {
    Shape s;
    s.size = size;
    s.radius = 18;
    s.fill = fill;
    s.outline = Color::Rgb(45, 36, 71);
    s.outlineWidth = 3;
    s.shadow = shadow;
    o.shape = s;
}

// Replaces the object's whole text; alignment is not a parameter, and callers set it afterwards,
// as the log lines do.
void Label(SceneObject& o, const std::string& text, int size, Vec2 box, Color colour, bool outline = false) {
    Text t;
    t.text = text;
    t.fontSize = size;
    t.box = box;
    t.color = colour;
    t.outline = outline;
    o.text = t;
}

// Lays out 4 hills and 11 blobs, then sets light and rain. It must run first, on an empty scene,
// because the point light picks its object by index.
void BuildWorld(Scene& scene) {
    for (int i = 0; i < 4; ++i) {
        SceneObject& hill = scene.CreateObject("Hill");
        // Hills stand 3 apart and are 4 wide, so neighbours overlap by 1; the alternating z gives
        // each overlapping pair a definite order.
        hill.transform.position = {-4.5f + 3.0f * float(i), -1.5f};
        hill.sprite = Sprite{"hill.svg", {4, 2}};
        hill.z = i % 2;
    }
    for (int i = 0; i < 11; ++i) {
        SceneObject& blob = scene.CreateObject("Blob");
        blob.transform.position = {-2.5f + 0.5f * float(i), -0.5f + 0.2f * float(i % 3)};
        blob.sprite = Sprite{"blob.svg", {1.2f, 1.2f}};
        blob.transform.flipX = i % 2 == 0;
        blob.z = 5;
    }
    scene.lighting().globalColor = Color::Rgb(255, 230, 200);
    scene.lighting().globalIntensity = 0.85f;
    // With objects in order of creation, index 6 skips the four hills and lands on the third blob,
    // at (-1.5, -0.1).
    scene.lighting().points.push_back({scene.Objects()[6], Color::Rgb(255, 200, 120), 0.8f, 1.5f, true});
    scene.weather().rainIntensity = 0.6f;
    Random random(3);
    // Advances the rain by 2.4 seconds (120 * 0.02) so drops are already falling. The fixed seed
    // repeats the same rain in each run, and the timed loop does not step it further.
    for (int i = 0; i < 120; ++i) scene.weather().Step(0.02f, random);
}

// Adds 18 objects. Texts get a z one above the panel they sit on.
void BuildHud(Scene& scene) {
    const Color paper = Color::Rgb(255, 251, 240), ink = Color::Rgb(45, 36, 71);
    Panel(Screen(scene, "Hud", {270, 40}, 10), {530, 70}, Color::Rgb(72, 56, 120, 0.92f), true);
    const char* const stats[] = {"Ур. 12", "♥ 3", "145/200", "1 234 круглов", "56"};
    for (int i = 0; i < 5; ++i) {
        Label(Screen(scene, "Stat", {60.0f + 105.0f * float(i), 40}, 11), stats[i], 18, {100, 30}, paper);
    }
    Panel(Screen(scene, "Log", {270, 200}, 10), {500, 160}, Color::Rgb(40, 30, 70, 0.55f), false);
    for (int i = 0; i < 6; ++i) {
        SceneObject& line = Screen(scene, "LogLine", {270, 140.0f + 24.0f * float(i)}, 11);
        Label(line, "Ты нанёс 17 урона монстру Хрумбуль", 18, {480, 22}, paper);
        // Has to follow Label, which would put the default alignment back.
        line.text->align = Align::Left;
    }
    SceneObject& timer = Screen(scene, "Timer", {270, 541}, 12);
    Panel(timer, {500, 22}, Color::Rgb(255, 176, 59), false);
    // A partial fill of 0.6, so the timer bar exercises the drawing of a cut shape too.
    timer.fill = ImageFill{ImageFill::Horizontal, 0.6f};
    Panel(Screen(scene, "Task", {270, 600}, 10), {516, 80}, paper, true);
    Label(Screen(scene, "TaskText", {270, 600}, 11), "17 + 25 = ?", 48, {500, 76}, ink);
    Panel(Screen(scene, "Answer", {270, 682}, 10), {300, 64}, paper, false);
    Label(Screen(scene, "AnswerText", {270, 682}, 11), "42", 44, {290, 60}, ink);
}

// Adds 49 objects: 14 buttons with a child label each, 20 marks and the banner. With the world's
// 15 and the HUD's 18 the full scene has 82.
void BuildPad(Scene& scene) {
    const char* const keys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "-", "0", "C", "OK", "⚡"};
    for (int i = 0; i < 14; ++i) {
        // Four columns 130 apart and rows 68 apart: key 9, the minus, is at column 1 of row 2,
        // which gives (205, 896).
        const Vec2 at{75.0f + 130.0f * float(i % 4), 760.0f + 68.0f * float(i / 4)};
        SceneObject& button = Screen(scene, "Pad", at, 20);
        Panel(button, {120, 60}, Color::Rgb(255, 214, 102), true);
        button.button = Button{};
        // The position is relative to the parent button, so {0, 0} centres the label on it.
        SceneObject& label = Screen(scene, "PadLabel", {0, 0}, 21, &button);
        Label(label, keys[i], 28, {110, 56}, Color::Rgb(45, 36, 71));
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& mark = Screen(scene, "Mark", {20.0f + 25.0f * float(i), 500}, 12);
        Panel(mark, {18, 18}, Color::Rgb(140, 200, 255), false);
        mark.shape->kind = Shape::Circle;
        mark.shape->outlineWidth = 0;
    }
    Label(Screen(scene, "Banner", {270, 300}, 30), "Победа!", 48, {0, 0}, Color::Rgb(255, 200, 60), true);
}

// The argument picks what is drawn: 0 everything, 1 the world, 2 the HUD, 3 the pad, 4 an empty
// scene as the base cost, 5 the world with plain light and no rain. Comparing 1 with 5 shows what
// light and weather cost.
void BM_RenderBattleFrame(benchmark::State& state) {
    BenchAssets assets;
    Log log;
    Services services;
    services.log = &log;
    Time time;
    Scene scene("Bench", services, time);
    const int part = int(state.range(0));
    if (part == 0 || part == 1 || part == 5) BuildWorld(scene);
    // Undoes the settings BuildWorld has just made, so it must come after it.
    if (part == 5) scene.lighting().globalIntensity = 1, scene.lighting().globalColor = {1,1,1,1}, scene.weather().Clear(), scene.lighting().points.clear();
    if (part == 0 || part == 2) BuildHud(scene);
    if (part == 0 || part == 3) BuildPad(scene);
    // Declared after the assets, so it is destroyed before their folder is removed.
    SdlRenderer renderer(assets.Path());
    renderer.Render(scene);  // warm-up: pictures and texts into their caches
    // The warm-up draw is also the check: a failure there ends the run before anything is timed.
    if (!renderer.Failure().empty()) {
        state.SkipWithError(renderer.Failure().c_str());
        return;
    }
    for (auto _ : state) renderer.Render(scene);
    state.counters["objects"] = double(scene.Objects().size());
}
// DenseRange includes both ends, giving six runs. Process CPU time counts the work of all threads,
// so drawing done on helper threads would not escape the figure.
BENCHMARK(BM_RenderBattleFrame)->DenseRange(0,5)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace krugl

BENCHMARK_MAIN();
