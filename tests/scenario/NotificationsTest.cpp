#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "state/SaveFormat.h"
#include "support/TempDir.h"

namespace {

std::vector<std::string> Notifications(const DriverRun& run) {
    std::vector<std::string> lines;
    for (const std::string& line : run.lines)
        if (line.rfind("{\"channels\":", 0) == 0) lines.push_back(line);
    return lines;
}

int Count(const std::string& text, const std::string& fragment) {
    int n = 0;
    for (auto at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++n;
    return n;
}

// A record of a player at level 25 (a fifteen-minute debuff) with crystals
// for a lift, as a first launch leaves it otherwise.
void LevelTwentyFiveWithCrystals(const TempDir& dir) {
    ASSERT_EQ(RunDriver(dir.Path(), "frames 1\nquit\n").exitCode, 0);
    const std::string path = dir.File("data/Game.dat");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    krugl::DecodeResult decoded = krugl::DecodeData(bytes, krugl::Data{});
    ASSERT_TRUE(decoded.ok()) << decoded.error;
    decoded.data.playerLvl = 25;
    decoded.data.mana = 10;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << krugl::EncodeData(decoded.data);
    // Without its store the game starts as at the first launch, in the first battle.
    std::filesystem::remove(dir.File("data/prefs.sqlite"));
    std::filesystem::remove(dir.File("data/prefs.sqlite.bak"));
}

// Each launch schedules the six reminders of days 1, 2, 3, 5, 7 and 11
// anew (09:00 UTC on 2026-01-01 is the clock's start), the first two with
// the player's name and the next rotating texts.
TEST(Notifications, EachLaunchSchedulesTheSixRemindersAnew) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), "frames 1\nnotifications\nsetpref PlayerName string Маша\n"
                                                "setpref NotifText int 8\nrestart\nnotifications\nprefs\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> lists = Notifications(run);
    ASSERT_EQ(lists.size(), 2u);
    // What the first launch schedules, then the second where it differs.
    const struct {
        const char* first;
        const char* second = nullptr;  // when the named player is told otherwise
    } rows[] = {
        {"\"title\":\"!\",\"text\":\"Монстры соскучились по твоим Выкруглам\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-02T09:00:00Z\"",
         "\"title\":\"Маша!\",\"text\":\"Раньше было лучше, но это не точно\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-02T09:00:00Z\""},
        {"\"title\":\"!\",\"text\":\"Скорее! Кругл выносит Лгурка\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-03T09:00:00Z\"",
         "\"title\":\"Маша!\",\"text\":\"Монстры соскучились по твоим Выкруглам\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-03T09:00:00Z\""},
        {"\"title\":\"Кругл скучает\",\"text\":\"Его любимый Землянин совсем пропал\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-04T09:00:00Z\""},
        {"\"title\":\"Лгурк не понимает\",\"text\":\"Кому же теперь строить козни?\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-06T09:00:00Z\""},
        {"\"title\":\"Не надо так\",\"text\":\"Ворбо Тукк посрамлён, пророчество не сбывается :(\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-08T09:00:00Z\""},
        {"\"title\":\"Привет !\",\"text\":\"В мирах Rezuzuvа почти закончилась магия, поможешь?\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-12T09:00:00Z\"",
         "\"title\":\"Привет Маша!\",\"text\":\"В мирах Rezuzuvа почти закончилась магия, поможешь?\",\"icon\":\"icon_main\",\"fireTime\":\"2026-01-12T09:00:00Z\""},
    };
    for (const auto& row : rows) {
        EXPECT_TRUE(Shows(lists[0], row.first)) << row.first << "\n" << lists[0];
        EXPECT_TRUE(Shows(lists[1], row.second ? row.second : row.first)) << lists[1];
    }
    EXPECT_TRUE(Shows(lists[0], "\"channels\":[{\"id\":\"channel_bw\",\"name\":\"Brevolk words dayly\","
                                "\"description\":\"Generic notifications\",\"importance\":3}]"));
    EXPECT_EQ(Count(lists[0], "\"channel\":\"channel_bw\""), 6);
    EXPECT_EQ(Count(lists[1], "\"channel\":\"channel_bw\""), 6) << "the first launch's are cancelled";
    EXPECT_TRUE(Shows(run.lines.back(), "\"NotifText\":0")) << run.lines.back();
}

// The battle begun at 11:00 local time, the continue declined at 11:07:
// the reminder that the debuff has worn off, due in its whole minutes
// left plus one. A relaunch while it runs schedules it again; the crystal
// lift cancels it and nothing else; `clock` shows what would have fired.
// Declined at 10:57, there is none.
TEST(Notifications, TheDebafReminderAfterADeathInTheDayHours) {
    TempDir dir;
    LevelTwentyFiveWithCrystals(dir);
    const DriverRun run = RunDriver(dir.Path(), "clock +7200\n" + kDieWithAChance +
                                                    "press UIManager.CloseContinueChance\n"
                                                    "frames 1\n"
                                                    "state\n"
                                                    "notifications\n"
                                                    "restart\n"
                                                    "frames 1\n"
                                                    "notifications\n"
                                                    "press UIManager.ShowOrCloseMenuWindow\n"
                                                    "press GameManager.HeartsBuyMana\n"
                                                    "frames 1\n"
                                                    "notifications\n"
                                                    "clock +200000\n"
                                                    "notifications\n");
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> lists = Notifications(run);
    ASSERT_EQ(lists.size(), 4u);
    const std::string debaf = "\"title\":\", дебаф спал\",\"text\":\"Можно врываться ;)\"";
    EXPECT_EQ(Count(lists[0], debaf), 1) << lists[0];
    const auto at = lists[0].find(debaf);
    ASSERT_NE(at, std::string::npos);
    const long secondsLeft = Number(States(run).at(0), "debafSecondsLeft");
    const long inSeconds = Number(lists[0].substr(at), "inSeconds");
    EXPECT_GT(secondsLeft, 9 * 60) << States(run).at(0);
    EXPECT_EQ(inSeconds, (secondsLeft / 60 + 1) * 60) << lists[0];
    EXPECT_EQ(Count(lists[1], debaf), 1) << "again after the relaunch: " << lists[1];
    EXPECT_EQ(Count(lists[1], "\"channel\":\"channel_bw\""), 7) << lists[1];
    EXPECT_EQ(Count(lists[2], debaf), 0) << "lifted for crystals: " << lists[2];
    EXPECT_EQ(Count(lists[2], "\"channel\":\"channel_bw\""), 6) << lists[2];
    EXPECT_EQ(Count(lists[3], "\"fired\":true"), 2) << "days 1 and 2 by now: " << lists[3];

    TempDir early;
    LevelTwentyFiveWithCrystals(early);
    const DriverRun before = RunDriver(early.Path(), "clock +6600\n" + kDieWithAChance +
                                                         "press UIManager.CloseContinueChance\n"
                                                         "frames 1\n"
                                                         "state\n"
                                                         "notifications\n");
    ASSERT_EQ(before.exitCode, 0) << before.lines.back();
    EXPECT_TRUE(Shows(States(before).at(0), "\"debaf\":0.95")) << States(before).at(0);
    EXPECT_EQ(Count(Notifications(before).at(0), debaf), 0) << Notifications(before).at(0);
}

}  // namespace
