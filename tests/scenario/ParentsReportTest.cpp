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
#include "platform/SqliteAnswerHistory.h"
#include "support/TempDir.h"

namespace {

// The driver's clock starts at 2026-01-01 09:00 UTC; the bot moves it to an
// hour before the real now, so that its answers fall in the report's week.
constexpr long long kDriverClockStart = 1'767'258'000;

std::string Field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = json.find(key);
    if (at == std::string::npos) return {};
    return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A child who gets every subtraction wrong and everything else right,
// counting the answers the game took.
class SubtractionBot {
public:
    explicit SubtractionBot(const std::string& root) : game_(root) {}

    void Start() {
        std::istringstream story(kStorySeen);
        for (std::string line; std::getline(story, line);) game_.Send(line);
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        game_.Send("clock +" + std::to_string(now - kDriverClockStart - 3600));
        game_.Send("wait 5");
    }

    // Answers while the stage runs, at most `most` answers.
    void Play(int most) {
        for (int move = 0; move < 400 && most > 0; ++move) {
            const std::string state = game_.Send("state");
            const std::string task = Field(state, "task");
            if (!Shows(state, "\"canHit\":true") || Field(state, "window") != "" || task.empty()) {
                game_.Send("wait 0.5");
                continue;
            }
            const bool subtraction = task.find('-') != std::string::npos;
            game_.Send(subtraction ? "answer wrong" : "answer right");
            ++answers;
            if (subtraction) ++subtractions;
            if (task.find('+') != std::string::npos) {
                ++additions;
                if (!subtraction) ++additionsRight;
            }
            --most;
            game_.Send("wait 1.5");
        }
    }

    // From a won stage over the map to the next.
    void StartStage(int stage) {
        game_.Send("wait 15");
        game_.Send("press UIManager.ShowOrCloseCampain");
        game_.Send("press LvlSelect.SelectLvl(" + std::to_string(stage) + ")");
        game_.Send("press LvlSelect.SelectLvl(" + std::to_string(stage) + ")");
        game_.Send("wait 5");
    }

    std::string Send(const std::string& command) { return game_.Send(command); }

    int answers = 0;
    int subtractions = 0;
    int additions = 0;
    int additionsRight = 0;

private:
    DriverSession game_;
};

struct Counts {
    int answers = 0;
    int subtractions = 0;
    int additions = 0;
    int additionsRight = 0;
};

// Stage 0 (additions only) won, then answers on stage 1, whose every task
// holds a plus and a minus; the game has quit when it returns.
Counts PlayTwoStages(const std::string& root) {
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
    EXPECT_NE(page.find("<p>Ответов: " + std::to_string(bot.answers) + ", верных: " +
                        std::to_string(bot.answers - bot.subtractions) + " ("),
              std::string::npos);

    const std::string csv = Content(dir.File("report.csv"));
    std::size_t rows = 0;
    for (std::size_t at = 0; (at = csv.find("\r\n", at)) != std::string::npos; at += 2) ++rows;
    EXPECT_EQ(rows, std::size_t(bot.answers) + 1);  // and the header
}

// A history file spoiled while the game was closed: the game starts, says
// so, keeps the spoiled file as it was and records into a new one.
TEST(ParentsReport, ADamagedHistoryIsSetAsideToldAndTheGameRecordsOn) {
    TempDir dir;
    std::filesystem::create_directories(dir.File("data"));
    const std::string junk = "no history in here";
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
    EXPECT_FALSE(answers->empty());
}

}  // namespace
