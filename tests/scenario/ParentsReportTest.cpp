/*
 * Checks the parents' report and the answer history from outside the game, through the files it
 * leaves. The first test plays with a bot that counts its own answers, lets the game quit, then
 * runs the binary again with --report on the same data directory and compares the page and the
 * table with the bot's counts. The second puts a broken history file in place before the first
 * start and then reads both the file set aside and the new one.
 */
#include <chrono>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "SubtractionBot.h"
#include "platform/SqliteAnswerHistory.h"
#include "support/TempDir.h"

namespace {

// Binary mode keeps the \r\n line ends that the table's rows are counted by. A file that can't be
// opened reads as an empty string, so the checks on its text fail.
std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Counts {
    int answers = 0;
    int subtractions = 0;
    int additions = 0;
    int additionsRight = 0;
};

// Stage 0 (additions only) won, then answers on stage 1, whose every task
// holds a plus and a minus; the game has quit when it returns.
Counts PlayTwoStages(const std::string& root) {
    // The bot lives only in this function, so its tallies are copied into Counts before it goes.
    SubtractionBot bot(root);
    bot.Start();
    bot.Play(18);
    EXPECT_EQ(bot.subtractions, 0);
    bot.StartStage(1);
    const std::string next = bot.Send("state");
    EXPECT_EQ(Number(next, "stageNumber"), 1) << next;
    bot.Play(8);
    bot.Send("quit");
    return {bot.answers, bot.subtractions, bot.additions, bot.additionsRight};
}

TEST(ParentsReport, ABotWrongAtEverySubtractionSeesSubtractionNamedTheWeakest) {
    TempDir dir;
    const Counts bot = PlayTwoStages(dir.Path());
    ASSERT_GT(bot.subtractions, 0);

    const std::string html = dir.File("report.html");
    // The single quotes keep a path with spaces as one word for the shell. Only the page is named
    // here; the table is expected beside it under the same stem, as report.csv.
    const std::string command = std::string(KRUGL_BINARY) + " --report '" + html + "' --data-dir '" +
                                dir.File("data") + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string page = Content(html);
    const std::string minus = std::to_string(bot.subtractions);
    EXPECT_NE(page.find("Труднее всего даётся вычитание: верно 0 из " + minus + "."), std::string::npos);
    EXPECT_NE(page.find("<tr><td>− вычитание</td><td>" + minus + "</td><td>0</td>"), std::string::npos);
    EXPECT_NE(page.find("<tr><td>+ сложение</td><td>" + std::to_string(bot.additions) + "</td><td>" +
                        std::to_string(bot.additionsRight) + "</td>"),
              std::string::npos);
    // Right answers are expected to be all answers less those with a minus: 30 answers with 8
    // subtractions would give 22. That holds only if the bot erred nowhere else.
    EXPECT_NE(page.find("<p>Ответов: " + std::to_string(bot.answers) + ", верных: " +
                        std::to_string(bot.answers - bot.subtractions) + " ("),
              std::string::npos);

    const std::string csv = Content(dir.File("report.csv"));
    std::size_t rows = 0;
    // Each find starts two characters past the last match, beyond the \r\n just counted. In
    // "a\r\nb\r\n" the matches are at 1 and 4, so rows is 2.
    for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) ++rows;
    EXPECT_EQ(rows, std::size_t(bot.answers) + 1);  // and the header
}

// A history file spoiled while the game was closed: the game starts, says
// so, keeps the spoiled file as it was and records into a new one.
TEST(ParentsReport, ADamagedHistoryIsSetAsideToldAndTheGameRecordsOn) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    const std::string junk = "no history in here";
    // The temporary stream closes at the end of this statement, so the junk is on disk before the
    // game starts. The directory is made first because a stream creates none.
    std::ofstream(dir.File("data/answers.sqlite"), std::ios::binary) << junk;
    const std::string script = kStorySeen + "wait 5\nlook FileNoticeText\npress FileNotice.Close\nwait 1\n" +
                               Repeat("answer right\nwait 1.5\n", 3) + "state\nquit\n";
    const DriverRun run = RunDriver(dir.Path(), script);
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::string notice = run.LineWith("\"name\":\"FileNoticeText\"");
    EXPECT_TRUE(Shows(notice, "\"shown\":true")) << notice;
    EXPECT_TRUE(Shows(notice, "Тетрадка с ответами")) << notice;
    EXPECT_EQ(Content(dir.File("data/answers.sqlite.bad")), junk);

    const std::string state = States(run).back();
    std::string error;
    const auto answers = krugl::ReadAnswerFile(dir.File("data/answers.sqlite"), &error);
    ASSERT_TRUE(answers.has_value()) << error;
    EXPECT_EQ(long(answers->size()), Number(state, "rightAnswers") + Number(state, "wrongAnswers")) << state;
    // Without this, an empty file would agree with a game that had counted no answers.
    EXPECT_FALSE(answers->empty());
}

}  // namespace
