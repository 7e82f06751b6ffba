/*
 * Tests the audio manager against a headless device that records each add, play and stop, and then
 * the game's sound table itself. An ordinary effect is made and started within the call that asks
 * for it. A sound marked to be made across frames is worked on in slices by Update, and what was
 * asked of it meanwhile takes effect when its source is added. The manager tests therefore run
 * frames before they look at such a source, and use tiny clips to stay quick, while the table
 * tests synthesise the real recipes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SqlitePrefs.h"
#include "platform/headless/HeadlessAudio.h"
#include "state/PrefKeys.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/audio/Music.h"
#include "ui/audio/Sounds.h"

using namespace krugl;

namespace {

// The order counts: the main music test compares this list with the manager's surroundSounds and
// with the recorded stops, element by element. The table test also takes it as the full set of
// sounds made across frames.
const std::vector<std::string> kSurround = {
    "Муз Меню Весел",      "Муз Меню Спок",       "Окр Зел Муз",        "Окр Зел Луп 1",       "Окр Зел Луп 2",
    "Окр Зел Луп 3",       "Окр Зел Луп Ночь 1",  "Окр Зел Луп Ночь 2", "Окр Зел Пог Дождь 1", "Окр Зел Пог Дождь 2",
    "Окр Черн Муз 1",      "Окр Черн Луп 1",      "Окр Черн Луп 2",     "Окр Черн Луп 3",      "Окр Черн Ночь",
    "Окр Черн Пог Снег 1", "Окр Черн Пог Снег 2", "Окр Черн Муз 2",     "Окр Черн Муз 3"};

// Names the table has to hold besides the surrounding ones. Only their presence is checked, so an
// entry missing from this list is not reported.
const std::vector<std::string> kEffects = {
    "Обычная кнопка", "Тогл Вкл", "Тогл Выкл", "Уведомление", "Изменить сложность", "Клик цифры", "Ошибка",
    "Плюс Параметры", "Покупка Свитков", "Покупка Бутылок", "Покупка Блока", "Блок за рекламу", "Бонус с Босса",
    "Подбор круглов", "Потеря эссенции", "Разбить щит", "Моб пал 1", "Моб пал 2", "Моб пал 3", "Моб пал 4",
    "fire_spell", "water_spell", "ice_spell", "lightning_spell", "fire_spell_impact", "water_spell_impact",
    "ice_spell_impact", "lightning_spell_impact", "mob_spell", "mob_spell_impact", "Шаги трава", "Победа",
    "Поражение", "mau_0", "mau_1", "mau_2", "mau_3", "mau_4", "mau_5"};

Score Blip() { return {{{0, 0.01f, 440}}}; }
// A clip of two and a half frames' work.
Score Long() { return {{{0, 2.5f * float(AudioManager::kSamplesPerFrame) / 44100, 440}}}; }

// The game's table with a tiny clip for every sound, for the rules that
// do not depend on what the sounds are.
std::vector<SoundRecipe> LightTable() {
    std::vector<SoundRecipe> table = SoundRecipes();
    // Only the score is replaced. Names, volumes, loops and the across-frames mark stay as in the
    // game, so the surrounding sounds still need an Update before they are heard.
    for (SoundRecipe& recipe : table) recipe.score = Blip;
    return table;
}

// A scene with the session record, the player record and the manager.
struct AudioKit {
    Log log;
    // SQLite keeps a database of this name in memory, so each kit starts with empty preferences
    // and leaves no file behind.
    SqlitePrefs prefs{":memory:", log};
    // Fixed seeds make the random choices the same on every run of the tests.
    Random random{7};
    Random visualRandom{8};
    HeadlessAudio audio;
    Services services;
    Time time;
    // Declared last and so destroyed first, while the log, the preferences and the audio device
    // its services point to are still alive.
    std::unique_ptr<Scene> scene;

    explicit AudioKit(const std::vector<SoundRecipe>& table) {
        services.log = &log;
        services.prefs = &prefs;
        services.random = &random;
        services.visualRandom = &visualRandom;
        services.audio = &audio;
        scene = std::make_unique<Scene>("Test", services, time);
        scene->Add<GameSettings>();
        scene->Add<GameManager>();
        scene->Add<AudioManager>(table);
        scene->RunCreation();
        // Whatever creation did to the device is dropped, so a test counts only the calls it
        // causes itself.
        audio.ClearEvents();
    }
    AudioManager& manager() { return *scene->Find<AudioManager>(); }
    GameSettings& settings() { return *scene->Find<GameSettings>(); }
    Data& data() { return scene->Find<GameManager>()->data; }

    // Frames until the manager has made every long sound asked for.
    int Settle() {
        int frames = 0;
        // The limit of 100 keeps a sound that is never finished from hanging the test; the checks
        // that follow then fail instead.
        for (; manager().Making() && frames < 100; ++frames) manager().Update(0.016f);
        return frames;
    }

    // Names come in the order of the calls with repeats kept, so comparing the list also catches a
    // second add or play.
    std::vector<std::string> Calls(const std::string& op) const {
        std::vector<std::string> names;
        for (const AudioEvent& event : audio.Events())
            if (event.op == op) names.push_back(event.name);
        return names;
    }
};

TEST(AudioManager, FirstEntryOfANameIsTheOneHeardAndUnknownNamesOnlyWarn) {
    const std::vector<SoundRecipe> table = {{"Дубль", Blip, 0.3f}, {"Дубль", Blip, 0.9f}, {"Шаг", Blip, 1, true}};
    AudioKit kit(table);
    kit.manager().Play("Дубль");
    // Pitch alone is enough to make the source of an effect: its pitch and loop are read below
    // without a Play.
    kit.manager().Pitch("Шаг", 1.07f);
    EXPECT_EQ(kit.audio.Source("Дубль")->volume, 0.3f);
    EXPECT_TRUE(kit.audio.IsPlaying("Дубль"));
    EXPECT_EQ(kit.audio.Source("Шаг")->pitch, 1.07f);
    EXPECT_TRUE(kit.audio.Source("Шаг")->loop);

    kit.audio.ClearEvents();
    kit.manager().Play("Нет такого");
    kit.manager().Stop("Нет такого");
    kit.manager().Pitch("Нет такого", 2);
    EXPECT_TRUE(kit.audio.Events().empty());
    // One line for each of the three calls. The log was not cleared, so this also shows that the
    // known names above logged nothing.
    ASSERT_EQ(kit.log.Lines().size(), 3u);
    for (const LogLine& line : kit.log.Lines()) EXPECT_EQ(line.text, "Звук: Нет такого не найден!");
}

TEST(AudioManager, EffectsAreMadeAtFirstUseLongSoundsAcrossFramesAndNoSourceIsAddedTwice) {
    const std::vector<SoundRecipe> table = {{"Эффект", Blip}, {"Музыка", Long, 0.4f, true, true}};
    AudioKit kit(table);
    EXPECT_FALSE(kit.audio.HasSource("Эффект"));
    kit.manager().Play("Эффект");
    EXPECT_TRUE(kit.audio.IsPlaying("Эффект"));
    kit.manager().Play("Музыка");
    // The second request comes while the first is still being worked on and must not lead to a
    // second source or a second start.
    kit.manager().Play("Музыка");
    EXPECT_FALSE(kit.audio.HasSource("Музыка"));
    // The clip holds two and a half frames of work, and the half left over takes an Update of its
    // own, so three are needed.
    EXPECT_EQ(kit.Settle(), 3);
    EXPECT_EQ(kit.Calls("add"), (std::vector<std::string>{"Эффект", "Музыка"}));
    EXPECT_EQ(kit.Calls("play"), (std::vector<std::string>{"Эффект", "Музыка"}));
    EXPECT_TRUE(kit.audio.Source("Музыка")->loop);

    // A second game in the same process finds the sources in place.
    kit.audio.ClearEvents();
    // A new manager on the same services, and so on the same device. It has to recognise the
    // sources already there: the long sound starts at once, with nothing to make and nothing
    // added.
    Scene again("Again", kit.services, kit.time);
    again.Add<AudioManager>(table);
    again.RunCreation();
    again.Find<AudioManager>()->Play("Музыка");
    again.Find<AudioManager>()->Pitch("Эффект", 1.2f);
    EXPECT_FALSE(again.Find<AudioManager>()->Making());
    EXPECT_TRUE(kit.Calls("add").empty());
    EXPECT_EQ(kit.Calls("play"), std::vector<std::string>{"Музыка"});
}

struct PendingCase {
    const char* what;
    std::function<void(AudioManager&)> asked, meanwhile;  // before the first slice, after it
    bool plays;
    float pitch;
};

TEST(AudioManager, WhatIsAskedOfALongSoundBeingMadeHoldsWhenItIsAdded) {
    // One of the names StopAllSurroundingSounds covers, which the third case relies on.
    const std::string name = "Окр Зел Муз";
    const auto play = [&](AudioManager& m) { m.Play(name); };
    const auto stop = [&](AudioManager& m) { m.Stop(name); };
    // The last request wins: a stop cancels a waiting play, and a later play brings it back. A
    // pitch is kept with or without a play, and stays 1 if none was asked.
    const std::vector<PendingCase> cases = {
        {"played", play, [](AudioManager&) {}, true, 1},
        {"played, then stopped", play, stop, false, 1},
        {"played, then every surrounding sound stopped", play,
         [](AudioManager& m) { m.StopAllSurroundingSounds(); }, false, 1},
        {"stopped, then played again", play, [&](AudioManager& m) {
             stop(m);
             play(m);
         }, true, 1},
        {"pitched, then played", [&](AudioManager& m) { m.Pitch(name, 1.2f); }, play, true, 1.2f},
        {"only pitched", [&](AudioManager& m) { m.Pitch(name, 0.8f); }, [](AudioManager&) {}, false, 0.8f},
    };
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(c.what);
        AudioKit kit({{name, Long, 0.4f, true, true}});
        c.asked(kit.manager());
        // The first of three slices, so the second group of calls meets a sound that is begun but
        // has no source yet.
        kit.manager().Update(0.016f);
        c.meanwhile(kit.manager());
        EXPECT_FALSE(kit.audio.HasSource(name));
        kit.Settle();
        ASSERT_TRUE(kit.audio.HasSource(name));
        EXPECT_EQ(kit.audio.Source(name)->pitch, c.pitch);
        // Counting the recorded starts also catches a sound that was started and then stopped,
        // which IsPlaying alone would miss.
        EXPECT_EQ(kit.Calls("play").size(), c.plays ? 1u : 0u);
        EXPECT_EQ(kit.audio.IsPlaying(name), c.plays);
    }
}

TEST(AudioManager, ALongSoundGoesOnBeingMadeAcrossASceneLoad) {
    const std::vector<SoundRecipe> table = {{"Окр Зел Муз", Long, 0.4f, true, true}};
    AudioKit kit(table);
    SceneManager scenes(kit.services, kit.time);
    scenes.Register("Сцена", [&](Scene& scene) { scene.Add<AudioManager>(table); });
    scenes.Load("Сцена");
    AudioManager* manager = scenes.Current()->Find<AudioManager>();
    manager->Play("Окр Зел Муз");
    scenes.Frame(0.016f);
    scenes.Load("Сцена");
    // The manager outlives the scene it was made in, and the new scene finds that same object, so
    // the half-made sound and its waiting play are not lost.
    EXPECT_EQ(scenes.Current()->Find<AudioManager>(), manager);
    int frames = 0;
    for (; !kit.audio.IsPlaying("Окр Зел Муз") && frames < 10; ++frames) scenes.Frame(0.016f);
    // One of the three slices was done by the frame before the load. Starting over would take
    // three frames here instead of two.
    EXPECT_EQ(frames, 2) << "the last two of its three slices";
}

struct MusicCase {
    const char* what;
    int music;
    bool startedOnce;
    int world;
    int dayNight;
    // Whether every surrounding sound is stopped before anything starts. The menu tune and an
    // unknown world leave the others playing.
    bool stopsAll;
    std::vector<std::set<std::string>> played;  // one set of choices per sound started, each once
};

TEST(AudioManager, MainMusicFollowsTheOptionTheWorldAndTheLight) {
    const std::set<std::string> chernozemMusic = {"Окр Черн Муз 1", "Окр Черн Муз 2", "Окр Черн Муз 3"};
    const std::vector<MusicCase> cases = {
        {"music off", 0, true, 0, 1, true, {}},
        {"menu before any stage", 1, false, 1, 3, false, {{"Муз Меню Весел"}}},
        {"Zelenera by day", 1, true, 0, 1, true, {{"Окр Зел Муз"}, {"Окр Зел Луп 1", "Окр Зел Луп 2", "Окр Зел Луп 3"}}},
        {"Zelenera at dusk", 1, true, 0, 2, true, {{"Окр Зел Муз"}, {"Окр Зел Луп 1", "Окр Зел Луп 2", "Окр Зел Луп 3"}}},
        {"Zelenera at night", 1, true, 0, 3, true, {{"Окр Зел Муз"}, {"Окр Зел Луп Ночь 1", "Окр Зел Луп Ночь 2"}}},
        {"Chernozem by day", 1, true, 1, 0, true, {chernozemMusic, {"Окр Черн Луп 1", "Окр Черн Луп 2", "Окр Черн Луп 3"}}},
        {"Chernozem at night", 1, true, 1, 3, true, {chernozemMusic, {"Окр Черн Ночь"}}},
        {"no such world", 1, true, 2, 1, false, {}},
    };
    const std::vector<SoundRecipe> table = LightTable();
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.what);
        AudioKit kit(table);
        kit.data().music = c.music;
        kit.settings().gameStartedOnce = c.startedOnce;
        kit.settings().dayNight = c.dayNight;
        Write(kit.prefs, keys::WorldNumber, c.world);
        EXPECT_EQ(kit.manager().surroundSounds, kSurround);
        std::vector<std::set<std::string>> seen(c.played.size());
        // Repeated so that each random choice comes up. With three equal choices, a given one is
        // missed sixty times with chance (2/3)^60, less than one in ten billion.
        for (int run = 0; run < 60; ++run) {
            // No case ever starts this sound, so whether it still plays afterwards tells only
            // whether the surrounding sounds were stopped.
            kit.manager().Play("Окр Черн Пог Снег 2");
            kit.Settle();
            // Cleared after the snow sound has started, so that its own play is not counted as
            // music.
            kit.audio.ClearEvents();
            kit.manager().PlayMainMusic();
            kit.Settle();
            EXPECT_EQ(kit.Calls("stop"), c.stopsAll ? kSurround : std::vector<std::string>{});
            EXPECT_EQ(kit.audio.IsPlaying("Окр Черн Пог Снег 2"), !c.stopsAll);
            // A sound made meanwhile starts after one already made.
            std::vector<int> starts(c.played.size(), 0);
            for (const std::string& name : kit.Calls("play")) {
                // Finds which set of choices a started sound belongs to. The sets of one case
                // share no name, so each start counts for one slot only.
                const auto slot = std::find_if(c.played.begin(), c.played.end(),
                                               [&](const std::set<std::string>& choices) { return choices.count(name); });
                // A name outside all the sets would give an index past the end of starts, so the
                // test has to end here.
                ASSERT_NE(slot, c.played.end()) << name;
                ++starts[std::size_t(slot - c.played.begin())];
                seen[std::size_t(slot - c.played.begin())].insert(name);
            }
            EXPECT_EQ(starts, std::vector<int>(c.played.size(), 1));
        }
        EXPECT_EQ(seen, c.played);  // every choice comes up
    }
}

TEST(AudioManager, SceneComponentsPlayThroughTheManager) {
    AudioKit kit(LightTable());
    Scene scene("Menu", kit.services, kit.time);
    scene.Add<AudioManager>(LightTable());
    scene.Add<Sounds>();
    scene.Add<BtnSound>();
    scene.RunCreation();
    kit.audio.ClearEvents();
    scene.RunStart();  // no stage entered yet
    EXPECT_TRUE(kit.Calls("play").empty()) << "the tune is still being made";
    // One frame is enough, because the tiny clip fits in a single slice. The two effects after it
    // are heard without any frame.
    scene.Frame();
    EXPECT_EQ(kit.Calls("play"), std::vector<std::string>{"Муз Меню Весел"});
    scene.Find<Sounds>()->PlaySound("Победа");
    EXPECT_TRUE(scene.actions().Invoke("BtnSound.PlayButtonSound"));
    EXPECT_EQ(kit.Calls("play"), (std::vector<std::string>{"Муз Меню Весел", "Победа", "Обычная кнопка"}));
}

TEST(SoundTable, HasEveryNameTheGameUsesAndLoopsOnlyTheLongSounds) {
    std::set<std::string> names;
    for (const SoundRecipe& recipe : SoundRecipes()) {
        names.insert(recipe.name);
        const bool surround = std::count(kSurround.begin(), kSurround.end(), recipe.name) > 0;
        // The steps loop as well but are short enough to be made at once, so they are the one
        // looped sound without the across-frames mark.
        EXPECT_EQ(recipe.loop, surround || recipe.name == "Шаги трава") << recipe.name;
        EXPECT_EQ(recipe.acrossFrames, surround) << recipe.name;
    }
    for (const auto* list : {&kSurround, &kEffects})
        for (const std::string& name : *list) EXPECT_TRUE(names.count(name)) << name;
    // The set drops repeated names, so equal sizes mean that none is doubled. A second entry of a
    // name would never be heard, since the manager takes the first.
    EXPECT_EQ(names.size(), SoundRecipes().size());
}

TEST(SoundTable, TunesFillTheirBarsExactly) {
    for (const NamedSong& named : Songs()) {
        float beats = 0;
        for (const Song::Step& step : named.song.melody) beats += step.beats;
        // There is one chord to a bar, so eight chords of four beats would need a melody of 32
        // beats. The exact comparison of floats suits lengths such as 0.5 or 0.25, whose sums
        // carry no rounding.
        EXPECT_EQ(beats, float(named.song.chords.size() * std::size_t(named.song.beatsPerBar))) << named.name;
        float bar = 0;
        for (const Song::Step& step : named.song.bass) bar += step.beats;
        // The bass is written as a pattern of one bar, whatever the number of chords.
        EXPECT_EQ(bar, float(named.song.beatsPerBar)) << named.name;
    }
}

// The largest step between neighbouring samples near the seam of a loop.
float StepNearSeam(const std::vector<float>& s) {
    float step = 0;
    // Looks at the first 64 and the last 64 samples, so the clip needs at least 64. The caller has
    // already required more than 128, which also keeps the two ends apart.
    for (std::size_t i = 1; i < 64; ++i) {
        step = std::max(step, std::fabs(s[i] - s[i - 1]));
        step = std::max(step, std::fabs(s[s.size() - i] - s[s.size() - i - 1]));
    }
    return step;
}

TEST(SoundTable, ClipsNeverClipAndLoopsJoinWithoutAClick) {
    std::size_t bytes = 0;
    for (const SoundRecipe& recipe : SoundRecipes()) {
        SCOPED_TRACE(recipe.name);
        const SoundClip clip = Synthesise(recipe.score());
        ASSERT_GT(clip.samples.size(), 128u);
        bytes += clip.samples.size() * sizeof(float);
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::fabs(s));
        // Full scale is 1, so the upper bound leaves some headroom, and the lower one catches a
        // clip that came out all but silent.
        EXPECT_LT(peak, 0.95f);
        EXPECT_GT(peak, 0.05f);
        const float seam = std::fabs(clip.samples.front() - clip.samples.back());
        if (recipe.loop) {
            // When a loop wraps, the last sample is followed by the first. That jump may be at
            // most twice the usual step nearby: with steps of 0.01 it may reach about 0.02. The
            // small constant keeps quiet seams from failing on rounding.
            EXPECT_LE(seam, 2 * StepNearSeam(clip.samples) + 1e-4f);
        } else {
            // A sound played once starts from silence and returns to it, so both ends must lie
            // close to zero or they would be heard as a click.
            EXPECT_LT(std::fabs(clip.samples.front()), 1e-3f);
            EXPECT_LT(std::fabs(clip.samples.back()), 1e-3f);
        }
    }
    // 30 shifted left by 20 is 31,457,280 bytes, or about 7.8 million four-byte samples for the
    // whole table together.
    EXPECT_LT(bytes, 30u << 20);
}

}  // namespace
