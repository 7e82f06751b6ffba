#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/FightKit.h"
#include "platform/headless/HeadlessAudio.h"
#include "ui/OptionsToggles.h"
#include "ui/UIManager.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/OptionsWindow.h"

using namespace krugl;

namespace {

struct OptionsToggling : ::testing::Test {
    FightKit kit;
    OptionsToggles& toggles() { return kit.Get<OptionsToggles>(); }
    Data& data() { return kit.Get<GameManager>().data; }
    GameSettings& settings() { return kit.Get<GameSettings>(); }
    bool WeatherShown() { return kit.scene->FindObject(kWeather)->active; }
    std::string SwitchText(int i) { return kit.scene->FindObject(OptionSwitchStateName(i))->text->text; }
    // The toggle sounds played since the last tap.
    std::string Clicks() {
        std::string clicks;
        for (const AudioEvent& e : kit.audio.Events())
            if (e.op == "play" && (e.name == "Тогл Вкл" || e.name == "Тогл Выкл")) clicks += (clicks.empty() ? "" : ",") + e.name;
        return clicks;
    }
    // How the last call to a music or ambience sound went: "play" or "stop".
    std::string Music() {
        std::string op;
        const std::vector<std::string>& music = kit.Get<AudioManager>().surroundSounds;
        for (const AudioEvent& e : kit.audio.Events())
            if (std::find(music.begin(), music.end(), e.name) != music.end() && (e.op == "play" || e.op == "stop"))
                op = e.op;
        return op;
    }
    void Tap(int i) {
        UIManager& ui = kit.Get<UIManager>();
        if (!ui.windowActive[UIManager::kOptions]) ui.ShowOrCloseOptions();
        kit.audio.ClearEvents();
        ASSERT_TRUE(kit.scene->PressAction(kOptionSwitchActions[i]));
        kit.Run(1.0f / 60);
    }
};

// Each switch turned off and on again in a battle: its record member, what
// it applies and its sound; and the record is saved, a new scene load
// reads the same.
TEST_F(OptionsToggling, EachHandlerStoresAppliesSoundsAndSaves) {
    struct Case {
        int toggle;
        std::int32_t Data::*member;
        const char* offClick;  // none for all sounds: they are paused first
        std::function<void(OptionsToggling&)> whenOff, whenOn;
    };
    const Case cases[] = {
        {OptionsToggles::kDayNightToggle, &Data::dayNight, "Тогл Выкл",
         [](OptionsToggling& t) {
             EXPECT_FALSE(t.settings().dayNightEnabled);
             EXPECT_EQ(t.settings().dayNight, 1);
         },
         [](OptionsToggling& t) {
             EXPECT_TRUE(t.settings().dayNightEnabled);
             EXPECT_GE(t.settings().dayNight, 0);
             EXPECT_LE(t.settings().dayNight, 3);
         }},
        {OptionsToggles::kAllSoundsToggle, &Data::allSounds, "",
         [](OptionsToggling& t) { EXPECT_TRUE(t.kit.audio.Paused()); },
         [](OptionsToggling& t) { EXPECT_FALSE(t.kit.audio.Paused()); }},
        {OptionsToggles::kMusicToggle, &Data::music, "Тогл Выкл",
         [](OptionsToggling& t) { EXPECT_EQ(t.Music(), "stop"); },
         [](OptionsToggling& t) { EXPECT_EQ(t.Music(), "play"); }},
        // In a battle the weather stays hidden when turned on.
        {OptionsToggles::kWeatherToggle, &Data::weather, "Тогл Выкл",
         [](OptionsToggling& t) { EXPECT_FALSE(t.WeatherShown()); },
         [](OptionsToggling& t) { EXPECT_FALSE(t.WeatherShown()); }},
    };
    ASSERT_TRUE(settings().gameSessionStarted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toggle);
        Tap(c.toggle);
        EXPECT_EQ(data().*c.member, 0);
        EXPECT_EQ(SwitchText(c.toggle), "Выкл");
        EXPECT_EQ(Clicks(), c.offClick);
        c.whenOff(*this);
        kit.Begin();
        EXPECT_EQ(data().*c.member, 0) << "saved";
        Tap(c.toggle);
        EXPECT_EQ(data().*c.member, 1);
        EXPECT_EQ(SwitchText(c.toggle), "Вкл");
        EXPECT_EQ(Clicks(), "Тогл Вкл");
        c.whenOn(*this);
        kit.Begin();
        EXPECT_EQ(data().*c.member, 1) << "saved";
    }
}

TEST_F(OptionsToggling, TwoPressesInOneFrameTurnASwitchOnce) {
    kit.Get<UIManager>().ShowOrCloseOptions();
    kit.audio.ClearEvents();
    ASSERT_TRUE(kit.scene->PressAction(kOptionSwitchActions[OptionsToggles::kWeatherToggle]));
    ASSERT_TRUE(kit.scene->PressAction(kOptionSwitchActions[OptionsToggles::kWeatherToggle]));
    EXPECT_EQ(data().weather, 0);
    EXPECT_EQ(Clicks(), "Тогл Выкл");
}

// Opening the window sets the switches from the record without a sound;
// with every option on nothing turns at all.
TEST_F(OptionsToggling, OpeningTheWindowSetsTheSwitchesSilently) {
    UIManager& ui = kit.Get<UIManager>();
    const int phase = settings().dayNight;
    kit.audio.ClearEvents();
    ui.ShowOrCloseOptions();
    EXPECT_EQ(Clicks(), "");
    EXPECT_EQ(settings().dayNight, phase);
    for (int i = 0; i < kOptionSwitches; ++i) EXPECT_EQ(SwitchText(i), "Вкл");
    ui.ShowOrCloseOptions();
    kit.audio.ClearEvents();
    data().music = 0;
    data().weather = 0;
    ui.ShowOrCloseOptions();
    EXPECT_EQ(Clicks(), "");
    EXPECT_EQ(SwitchText(OptionsToggles::kMusicToggle), "Выкл");
    EXPECT_EQ(SwitchText(OptionsToggles::kWeatherToggle), "Выкл");
    EXPECT_EQ(SwitchText(OptionsToggles::kDayNightToggle), "Вкл");
}

// A new scene load applies what the record holds.
TEST_F(OptionsToggling, StartUpAppliesTheStoredOptions) {
    data().allSounds = 0;
    data().weather = 0;
    data().dayNight = 0;
    kit.Get<SaveManager>().Save();
    kit.Begin();
    EXPECT_GE(settings().sounds, 1);
    EXPECT_TRUE(kit.audio.Paused());
    EXPECT_FALSE(WeatherShown());
    EXPECT_FALSE(settings().dayNightEnabled);
}

// The start-up counts the starts that found the sounds off; only a start
// that finds them on after exactly one such start resumes the audio.
TEST_F(OptionsToggling, StartUpCountsTheStartsWithoutSounds) {
    struct Case {
        std::int32_t allSounds;
        int sounds;
        bool pausedBefore;
        int soundsAfter;
        bool pausedAfter;
    };
    const Case cases[] = {
        {0, 0, false, 1, true},
        {0, 3, true, 4, true},
        {1, 1, true, 0, false},
        {1, 2, true, 2, true},
        {1, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.allSounds << " " << c.sounds);
        data().allSounds = c.allSounds;
        settings().sounds = c.sounds;
        kit.audio.PauseAll(c.pausedBefore);
        toggles().CheckGameOptions();
        EXPECT_EQ(settings().sounds, c.soundsAfter);
        EXPECT_EQ(kit.audio.Paused(), c.pausedAfter);
    }
}

}  // namespace
