/*
 * Checks which events the game reports to the analytics service, and that the service can stop the
 * game's time but not its progress. Each kit loads the real game scene with a recording service,
 * the tests act through the game's own components, and the recorded events are compared as lines
 * of text. Starting a new run keeps the service and replaces the scene manager, which is how a
 * first start is told from a later one. The last test uses a real event file that cannot be
 * written.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "services/AnalyticsKit.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/headless/HeadlessAnalytics.h"
#include "services/FBManager.h"
#include "services/RewardedAdMob.h"
#include "state/PrefKeys.h"
#include "ui/UIManager.h"
#include "ui/screens/BattleWindows.h"

using namespace krugl;

namespace {

struct Kit : AnalyticsKit {
    HeadlessAnalytics service;
    // The scene is loaded in the body, when the service member is built; until then the base holds
    // just its address.
    Kit() : AnalyticsKit(&service) { LoadGame(); }

    // The events as "name key=value ...", oldest first.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const HeadlessAnalytics::Event& e : service.Events()) {
            std::string line = e.name;
            for (const auto& [key, value] : e.parameters) line += " " + key + "=" + value;
            sent.push_back(line);
        }
        return sent;
    }
};

using Events = std::vector<std::string>;

TEST(FBManager, EverySenderSendsItsEventByItsExactNameAndParameters) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and reach the game through the
        // kit or through FBManager::instance.
        void (*send)(Kit&);
        Events sent;
    } const cases[] = {
        {"debuff lifted by an advert",
         [](Kit& kit) { kit.Get<RewardedAdMob>().ShowRewardedAd(0); },
         {"ads_debaf_reset"}},
        {"battle continued by an advert",
         [](Kit& kit) {
             kit.Get<UIManager>().ChanceToContinueAfterDeath();
             kit.Get<RewardedAdMob>().ShowRewardedAd(2);
         },
         {"ads_continue_lvl"}},
        {"croogls doubled by an advert",
         [](Kit& kit) { kit.Get<RewardedAdMob>().ShowRewardedAd(3); },
         {"ads_double_croogls"}},
        {"an advert closed early",
         [](Kit& kit) {
             // An advert that fails brings no event, so the events above stand for a reward earned
             // and not for a button pressed.
             kit.ads.SetNext(HeadlessAds::Next::Fail);
             kit.Get<RewardedAdMob>().ShowRewardedAd(3);
         },
         {}},
        {"a level passed", [](Kit&) { FBManager::instance->FBLvlPassed(7); }, {"Level Passed Level Number=7"}},
        {"any event with a parameter",
         [](Kit&) { FBManager::instance->FBParamEvent("player_lvl", "lvl", -3); },
         {"player_lvl lvl=-3"}},
    };
    for (const Case& c : cases) {
        // A new kit for each case keeps the events apart. As the whole list is compared, it also
        // shows that loading the game sends none of its own.
        Kit kit;
        c.send(kit);
        // The outcome of an advert is taken on a frame, so its event is sent no earlier than here.
        kit.Frames(1);
        EXPECT_EQ(kit.Sent(), c.sent) << c.what;
    }
}

TEST(FBManager, OnlyEveryFifthCharacterLevelUpToFiftyIsTold) {
    Kit kit;
    // 55 and 60 lie past the limit, and 0 and -5 divide by five as well, so a bare remainder test
    // would wrongly let all four through.
    for (int lvl : {1, 4, 5, 9, 10, 11, 15, 20, 25, 30, 35, 40, 45, 49, 50, 55, 60, 0, -5})
        FBManager::instance->PlayerLvlAnalytics(lvl);
    EXPECT_EQ(kit.Sent(), (Events{"player_lvl lvl=5", "player_lvl lvl=10", "player_lvl lvl=15", "player_lvl lvl=20",
                                  "player_lvl lvl=25", "player_lvl lvl=30", "player_lvl lvl=35", "player_lvl lvl=40",
                                  "player_lvl lvl=45", "player_lvl lvl=50"}));
}

// The service starts once per run and its callbacks reach the live
// component: a later run only reports the app as activated.
TEST(FBManager, TheServiceStartsOncePerRunAndALaterRunReportsTheAppActivated) {
    Kit kit;
    FBManager* first = FBManager::instance;
    EXPECT_TRUE(kit.service.IsInitialized());
    EXPECT_EQ(kit.service.Activations(), 1);
    kit.LoadGame();
    // Loading the scene again within a run keeps the same component, so it does not activate the
    // app a second time.
    EXPECT_EQ(kit.scenes->Current()->Find<FBManager>(), first);
    EXPECT_EQ(kit.service.Activations(), 1);

    kit.NewRun();
    kit.LoadGame();
    EXPECT_EQ(kit.service.Activations(), 2);
    // The service now has to call the component of the new run, not the one that went away with
    // the old scene manager; time standing still shows that the call arrived.
    kit.service.ViewShown(false);
    EXPECT_EQ(kit.time.timeScale, 0.0f);
}

TEST(FBManager, TheGameStandsStillWhileItsViewIsHidden) {
    Kit kit;
    kit.service.ViewShown(false);
    EXPECT_EQ(kit.time.timeScale, 0.0f);
    kit.Frames(3);
    EXPECT_EQ(kit.time.deltaTime, 0.0f);
    kit.service.ViewShown(true);
    EXPECT_EQ(kit.time.timeScale, 1.0f);
}

TEST(FBManager, AFastRunSendsNoStageEventAndACampaignStageItsResult) {
    struct Case {
        int gameType;
        bool won;
        Events sent;
    } const cases[] = {
        {0, true, {"stage_completed"}},
        {0, false, {"stage_lost"}},
        {1, true, {}},
        {1, false, {}},
    };
    for (const Case& c : cases) {
        Kit kit;
        GameSettings& settings = kit.Get<GameSettings>();
        settings.gameType = c.gameType;
        // Slaying the full number of monsters wins the stage, and one fewer loses it. A fast run,
        // type 1, stays silent either way.
        settings.mobsSlayed = c.won ? settings.mobsOnStage : settings.mobsOnStage - 1;
        kit.Get<UIManager>().ShowOrCloseSessionEndWindow();
        EXPECT_EQ(kit.Sent(), c.sent) << c.gameType << " " << c.won;
    }
}

// The data folder's event file cannot be written: the stage still ends,
// counts and saves, and the player's game goes on.
TEST(FBManager, AnEventThatCannotBeWrittenNeverStopsTheGame) {
    struct FileKit : AnalyticsKit {
        std::unique_ptr<JsonLinesAnalytics> service;
        FileKit() : AnalyticsKit(nullptr) {
            // A folder under the event file's name makes each attempt to write the file fail.
            std::filesystem::create_directory(dir.File(JsonLinesAnalytics::kFileName));
            service = std::make_unique<JsonLinesAnalytics>(*files, log);
            services.analytics = service.get();
            // The service needs the kit's files and log, so the base starts with none. The run is
            // built again once the service is in place, and the scene is loaded after that.
            NewRun();
            LoadGame();
        }
    } kit;
    GameSettings& settings = kit.Get<GameSettings>();
    settings.mobsSlayed = settings.mobsOnStage;
    kit.Get<GameManager>().rightAnswers = 5;
    kit.Get<UIManager>().ShowOrCloseSessionEndWindow();
    kit.Frames(2);
    EXPECT_TRUE(kit.log.Contains("События не записаны в events.jsonl"));
    EXPECT_EQ(kit.scenes->Current()->FindObject(kEndTitle)->text->text, "Победа!");
    EXPECT_EQ(Read(kit.prefs, keys::StagePasses(0, 0)), 1);
    EXPECT_TRUE(kit.files->Exists("Game.dat"));
}

}  // namespace
