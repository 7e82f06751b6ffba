/*
 * Drives the parents' screen and the arithmetic gate before it, reading everything from the labels
 * the game shows. The helpers build on each other: OpenGate goes from the menu to the question,
 * Asked turns the labels into a Question, and OpenParentsScreen taps the choice that Question
 * works out as right. They are templates so that a plain DriverSession and a SubtractionBot can
 * both be driven through Send. They expect the game on the menu with the options closed, which is
 * why the tests restart or close the windows before opening the gate again.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "DriverSession.h"
#include "SubtractionBot.h"
#include "support/TempDir.h"

namespace {

// The gate's multiplication as a player sees it. Equality compares the factors and the choices in
// their order, so the same factors with shuffled choices count as another question.
struct Question {
    int first = 0, second = 0;
    std::vector<int> choices;

    int Right() const { return first * second; }
    // The position of the right product, or choices.size() when it is not among them; with four
    // choices that is 4, which the gate test rules out before using it.
    int RightAt() const { return int(std::find(choices.begin(), choices.end(), Right()) - choices.begin()); }
    bool operator==(const Question&) const = default;
};

// "Сколько будет семь умножить на восемь?": the number of each word, 0 for
// a word that is not one.
int NumberAfter(const std::string& text, const std::string& before) {
    // The word is compared right at the end of `before`, not searched for: "восемь" ends in
    // "семь", and a search would take 8 for 7. Lengths are in bytes, as both strings are in the
    // same encoding.
    static const std::pair<const char*, int> kWords[] = {{"шесть", 6}, {"семь", 7}, {"восемь", 8}, {"девять", 9}};
    const std::size_t at = text.find(before);
    if (at == std::string::npos) return 0;
    for (const auto& [word, number] : kWords)
        if (text.compare(at + before.size(), std::string(word).size(), word) == 0) return number;
    return 0;
}

template <class Game>
std::string Text(Game& game, const std::string& object) {
    return Field(game.Send("look " + object), "text");
}

template <class Game>
bool Shown(Game& game, const std::string& object) {
    return Shows(game.Send("look " + object), "\"shown\":true");
}

template <class Game>
Question Asked(Game& game) {
    Question q;
    const std::string text = Text(game, "ParentGateQuestion");
    q.first = NumberAfter(text, "Сколько будет ");
    q.second = NumberAfter(text, "умножить на ");
    // stoi throws on a label that does not start with a number, so an empty choice stops the test
    // here.
    for (int i = 0; i < 4; ++i) q.choices.push_back(std::stoi(Text(game, "ParentGateChoice" + std::to_string(i) + "Label")));
    return q;
}

template <class Game>
void Tap(Game& game, const std::string& object) {
    // Two frames follow each tap, so the next look sees what the tap has changed.
    EXPECT_EQ(game.Send("tap " + object), "ok") << object;
    game.Send("frames 2");
}

// From the menu through the options' button to the gate's question.
template <class Game>
Question OpenGate(Game& game) {
    // The same press opens and closes the options, so they must be closed when this is called.
    game.Send("press UIManager.ShowOrCloseOptions");
    game.Send("frames 2");
    Tap(game, "OptionsParentsButton");
    return Asked(game);
}

template <class Game>
void OpenParentsScreen(Game& game) {
    const Question q = OpenGate(game);
    Tap(game, "ParentGateChoice" + std::to_string(q.RightAt()));
}

std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A game past its story, on the menu.
void ToTheMenu(DriverSession& game) {
    // Send takes one command at a time, so the story script is split into its lines first.
    std::istringstream story(kStorySeen);
    for (std::string line; std::getline(story, line);) game.Send(line);
    game.Send("restart");
    game.Send("frames 2");
}

TEST(ParentGate, AWrongChoiceIsRefusedTheRightOneOpensAndEachOpeningAsksAnew) {
    TempDir dir;
    DriverSession game(dir.Path());
    ToTheMenu(game);
    // Holds two questions for each opening, the refused one and the one answered right, so back()
    // is the last question of the opening before.
    std::vector<Question> asked;
    for (int opening = 0; opening < 5; ++opening) {
        SCOPED_TRACE(opening);
        const Question q = OpenGate(game);
        ASSERT_TRUE(Shown(game, "ParentGate"));
        EXPECT_TRUE(q.first >= 6 && q.first <= 9 && q.second >= 6 && q.second <= 9) << q.first << " " << q.second;
        ASSERT_LT(q.RightAt(), 4);
        // Each choice appears once, and with RightAt below 4 exactly one of them is right. For 7 ×
        // 8 = 56 the choices must lie from 47 to 65.
        for (int choice : q.choices) {
            EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), choice), 1);
            EXPECT_LE(std::abs(choice - q.Right()), 9) << "a wrong choice near the right one";
        }
        EXPECT_FALSE(Shown(game, "ParentGateRefusal"));
        if (!asked.empty()) {
            EXPECT_NE(q, asked.back()) << "each opening asks a new question";
        }
        asked.push_back(q);

        // The step from the right choice is 1, 2 or 3, and never a multiple of 4, so the tap
        // always lands on a wrong one. With the right one at 2 and opening 1, (2 + 1 + 1) % 4
        // gives 0. Five openings take the steps 1, 2, 3, 1, 2.
        Tap(game, "ParentGateChoice" + std::to_string((q.RightAt() + 1 + opening % 3) % 4));
        EXPECT_FALSE(Shown(game, "ParentsScreen"));
        EXPECT_TRUE(Shown(game, "ParentGateRefusal"));
        // The gate is still open after the refusal, so the new question is read without opening it
        // again.
        const Question next = Asked(game);
        EXPECT_NE(next, q) << "a refusal asks again";

        Tap(game, "ParentGateChoice" + std::to_string(next.RightAt()));
        EXPECT_TRUE(Shown(game, "ParentsScreen"));
        EXPECT_FALSE(Shown(game, "ParentGate"));
        asked.push_back(next);
        game.Send("press ParentsScreen.Close");
        // Closes the options left open under the parents' screen, so that the press in the next
        // OpenGate opens them.
        game.Send("press UIManager.ShowOrCloseOptions");
        game.Send("frames 2");
    }
}

TEST(ParentsScreen, WithoutAnswersItSaysKindlyThatNothingIsThereYet) {
    TempDir dir;
    DriverSession game(dir.Path());
    ToTheMenu(game);
    OpenParentsScreen(game);
    EXPECT_TRUE(Shown(game, "ParentsEmpty"));
    // The text is cut from the JSON answer without decoding it, so the line break is still a
    // backslash and an n.
    EXPECT_EQ(Text(game, "ParentsEmpty"), "Здесь появятся успехи,\\nкогда ребёнок решит первые примеры.");
    EXPECT_FALSE(Shown(game, "ParentsCharts"));
    Tap(game, "ParentsFactsTab");
    EXPECT_FALSE(Shown(game, "ParentsFacts"));
}

// The row of the operation named `name` ("− вычитание"): its numbers.
std::string OperationNumbers(SubtractionBot& bot, const std::string& name) {
    // The row is found by its name, so the tests do not depend on the order of the operations. If
    // none matches, the text returned names the missing row in the failure.
    for (int row = 0; row < 4; ++row) {
        const std::string prefix = "ParentsOperation" + std::to_string(row);
        if (Text(bot, prefix + "Name") == name) return Text(bot, prefix + "Numbers");
    }
    return "no row " + name;
}

// Stage 0 (additions only) won, then stage 1, whose tasks hold a plus and a
// minus; back on the menu the parents' screen tells what went wrong, over
// the week and the month alike, and saves the report.
TEST(ParentsScreen, ABotWrongAtEverySubtractionSeesSubtractionNamedTheWeakestAndSavesTheReport) {
    TempDir dir;
    SubtractionBot bot(dir.Path());
    bot.Start();
    bot.Play(18);
    bot.StartStage(1);
    bot.Play(8);
    ASSERT_GT(bot.subtractions, 0);
    bot.Send("restart");
    bot.Send("frames 2");
    OpenParentsScreen(bot);
    ASSERT_TRUE(Shown(bot, "ParentsCharts"));

    const std::string minus = std::to_string(bot.subtractions);
    for (const char* tab : {"ParentsWeekTab", "ParentsMonthTab"}) {
        SCOPED_TRACE(tab);
        Tap(bot, tab);
        EXPECT_EQ(Text(bot, "ParentsWeakest"), "Труднее всего даётся вычитание: верно 0 из " + minus + ".");
        // rfind with position 0 can match only at the very start, so this checks the beginning of
        // the text and leaves open what follows the dot.
        EXPECT_EQ(OperationNumbers(bot, "− вычитание").rfind("0 из " + minus + " · ", 0), 0u);
        EXPECT_EQ(OperationNumbers(bot, "+ сложение")
                      .rfind(std::to_string(bot.additionsRight) + " из " + std::to_string(bot.additions) + " · ", 0),
                  0u);
        EXPECT_EQ(Text(bot, "ParentsSummary").rfind("Ответов: " + std::to_string(bot.answers) + ", верных: " +
                                                        std::to_string(bot.answers - bot.subtractions) + " (",
                                                    0),
                  0u);
    }
    Tap(bot, "ParentsFactsTab");
    ASSERT_TRUE(Shown(bot, "ParentsFacts"));
    bool minusAmongThem = false;
    // Stops at the first row not shown, as the list may hold fewer than ten facts. The test needs
    // at least one with a minus, since the bot's mistakes were there.
    for (int i = 0; i < 10 && Shown(bot, "ParentsFact" + std::to_string(i)); ++i) {
        const std::string fact = Text(bot, "ParentsFact" + std::to_string(i));
        EXPECT_NE(fact.find(" из "), std::string::npos) << fact;
        EXPECT_FALSE(Text(bot, "ParentsFact" + std::to_string(i) + "Hint").empty()) << fact;
        minusAmongThem = minusAmongThem || fact.find(" − ") != std::string::npos;
    }
    EXPECT_TRUE(minusAmongThem);

    Tap(bot, "ParentsSaveButton");
    const std::string html = dir.File("data/krugl-report.html");
    EXPECT_EQ(Text(bot, "ParentsSaveStatus"), "Отчёт сохранён: " + html);
    EXPECT_NE(Content(html).find("Труднее всего даётся вычитание: верно 0 из " + minus + "."), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.File("data/krugl-report.csv")));
}

// Two mistakes on the first task of a stage started from the map.
std::string StepsAfterTwoMistakes(DriverSession& game) {
    // Needs the parents' screen open over the options; both are closed before the map is opened.
    // The raw answer is returned so that the caller can check it and print it.
    game.Send("press ParentsScreen.Close");
    game.Send("press UIManager.ShowOrCloseOptions");
    game.Send("press UIManager.ShowOrCloseCampain");
    game.Send("press LvlSelect.SelectLvl(0)");
    game.Send("press LvlSelect.SelectLvl(0)");
    game.Send("wait 6");
    game.Send("answer wrong");
    game.Send("answer wrong");
    return game.Send("look TaskStepsText");
}

TEST(ParentsScreen, TheHelpSwitchOffKeepsTheWorkedStepsAwayAndBackOnShowsThem) {
    TempDir dir;
    DriverSession game(dir.Path());
    ToTheMenu(game);
    struct Turn {
        bool on;
        const char* stored;
        const char* state;
    };
    // The order matters: a new game has the help on, so the first turn switches it off and the
    // second back on. The label is checked before each tap, so the second turn also shows that the
    // off setting outlived the restart.
    const Turn kTurns[] = {{false, "\"HelpAfterMistakes\":0", "Выкл"}, {true, "\"HelpAfterMistakes\":1", "Вкл"}};
    for (const Turn& turn : kTurns) {
        SCOPED_TRACE(turn.state);
        OpenParentsScreen(game);
        EXPECT_EQ(Text(game, "ParentsHelpSwitchState"), turn.on ? "Выкл" : "Вкл");
        Tap(game, "ParentsHelpSwitch");
        EXPECT_EQ(Text(game, "ParentsHelpSwitchState"), turn.state);
        EXPECT_TRUE(Shows(game.Send("prefs"), turn.stored));
        const std::string steps = StepsAfterTwoMistakes(game);
        EXPECT_EQ(Shows(steps, "\"shown\":true"), turn.on) << steps;
        game.Send("restart");
        game.Send("frames 2");
    }
}

}  // namespace
