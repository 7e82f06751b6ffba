/*
 * Tests the number pad by typing into the real game scene and checking the answer. A TaskKit
 * starts with a battle engaged and a task ready; the tests type digits and the sign, call
 * CheckAnswer, then read the verdict from Hit, the counters from GameManager, the display and the
 * sounds. A check with digits typed gives a verdict and empties the display, while a check without
 * digits gives only the error sound.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TaskKit.h"
#include "battle/GameManager.h"
#include "battle/Hit.h"
#include "engine/Scene.h"

namespace krugl {
namespace {

// Presses of the pad: digits, "s" for the sign.
void Press(MathManager& math, const std::string& keys) {
    // A digit character becomes its value, '7' - '0' = 7, so the string may hold only digits and
    // "s".
    for (char k : keys) math.EnterNumber(k == 's' ? MathManager::kSignButton : k - '0');
}

std::vector<std::string> Sounds(const HeadlessAudio& audio) {
    std::vector<std::string> played;
    for (const AudioEvent& e : audio.Events())
        if (e.op == "play") played.push_back(e.name);
    return played;
}

TEST(Pad, TheDisplayShowsTheDigitsAndTheSignAsTyped) {
    // The sign is a switch that works before or after the digits: "s7s" ends without a minus and
    // "7s" with one. Leading zeros are kept, and the fifth digit of "12345" is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"12345", "1234"}, {"s7", "-7"}, {"s7s", "7"}, {"7s", "-7"}, {"s", "-"}, {"ss", ""}, {"007", "007"},
    };
    for (const auto& [keys, shown] : cases) {
        TaskKit kit;
        Press(*kit.math, keys);
        EXPECT_EQ(kit.math->ShownAnswer(), shown) << keys;
        EXPECT_EQ(kit.scenes->Current()->FindObject("AnswerText")->text->text, shown) << keys;
    }
}

TEST(Pad, TheShownAnswerMustEqualTheAnswerCharacterForCharacter) {
    struct Case {
        int correct;
        const char* keys;
        int verdict;
    };
    // The comparison is between texts, so "07" is wrong for 7 and "-0" for 0. Digits past the
    // limit are ignored, which is why "12345" is right for 1234 and "359371" for 35937.
    const Case cases[] = {
        {7, "7", Hit::kRight},   {7, "07", Hit::kWrong},   {0, "0", Hit::kRight},  {0, "s0", Hit::kWrong},
        {-3, "3s", Hit::kRight}, {-3, "s3", Hit::kRight},  {-3, "3", Hit::kWrong}, {3, "s3", Hit::kWrong},
        {1234, "12345", Hit::kRight},
        // An answer wider than four digits can be typed whole, and no more.
        {35937, "35937", Hit::kRight}, {35937, "359371", Hit::kRight}, {-10125, "s10125", Hit::kRight},
    };
    for (const Case& c : cases) {
        TaskKit kit;
        // Set after the task was built, so the number of digits the pad accepts must follow this
        // value and not the task on show.
        kit.math->correctAnswer = c.correct;
        Press(*kit.math, c.keys);
        kit.math->CheckAnswer();
        EXPECT_EQ(kit.Get<Hit>().matchBtn, c.verdict) << c.correct << " typed " << c.keys;
        EXPECT_EQ(kit.math->ShownAnswer(), "");
    }
}

TEST(Pad, ACheckWithNothingTypedOnlySoundsTheError) {
    TaskKit kit;
    kit.audio.ClearEvents();
    kit.math->CheckAnswer();
    // A sign alone still counts as nothing typed, so the second check sounds the error as well.
    Press(*kit.math, "s");
    kit.math->CheckAnswer();
    EXPECT_EQ(Sounds(kit.audio), (std::vector<std::string>{"Ошибка", "Ошибка"}));
    EXPECT_EQ(kit.Get<Hit>().matchBtn, 0);
    EXPECT_EQ(kit.Get<GameManager>().rightAnswers + kit.Get<GameManager>().wrongAnswers, 0);
    EXPECT_EQ(kit.math->ShownAnswer(), "-") << "the sign stays until a check with digits or a clear";
}

TEST(Pad, AWrongAnswerKeepsTheTaskAndEmptiesTheDisplay) {
    TaskKit kit;
    const std::string task = kit.math->TaskText();
    ASSERT_FALSE(task.empty());
    kit.audio.ClearEvents();
    // One more than the answer is sure to be wrong for whatever task was drawn.
    kit.Type(kit.math->correctAnswer + 1);
    kit.math->CheckAnswer();
    EXPECT_EQ(kit.Get<Hit>().matchBtn, Hit::kWrong);
    EXPECT_EQ(kit.math->TaskText(), task);
    EXPECT_EQ(kit.scenes->Current()->FindObject("AnswerText")->text->text, "");
    // A wrong answer sounds the same click as a right one; the error sound is kept for a check
    // without digits.
    EXPECT_EQ(Sounds(kit.audio), (std::vector<std::string>{"Клик цифры"}));
    EXPECT_EQ(kit.Get<GameManager>().wrongAnswers, 1);
    kit.Type(kit.math->correctAnswer);
    kit.math->CheckAnswer();
    EXPECT_EQ(kit.Get<GameManager>().rightAnswers, 1);
    EXPECT_EQ(Sounds(kit.audio), (std::vector<std::string>{"Клик цифры", "Клик цифры"}));
}

TEST(Pad, ClearEmptiesTheAnswerSilently) {
    TaskKit kit;
    Press(*kit.math, "s12");
    kit.audio.ClearEvents();
    kit.math->ClearAnswer();
    EXPECT_EQ(kit.math->ShownAnswer(), "");
    EXPECT_TRUE(kit.audio.Events().empty());
    // If the old digits still counted, only two of these four would fit after "12".
    Press(*kit.math, "1234");
    EXPECT_EQ(kit.math->ShownAnswer(), "1234") << "the digit count starts again";
}

// Typing a task's own answer is always right, any other number wrong, in
// both worlds, at their first and last stages, on every difficulty.
TEST(Pad, TypingTheTasksAnswerIsRightAndAnyOtherNumberWrong) {
    for (int stage : {0, 17, 18, 35}) {
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            TaskKit kit;
            for (int i = 0; i < 50; ++i) {
                kit.Build(stage < 18 ? 0 : 1, stage, difficulty);
                const int answer = kit.math->correctAnswer;
                kit.Type(answer);
                kit.math->CheckAnswer();
                ASSERT_EQ(kit.Get<Hit>().matchBtn, Hit::kRight) << kit.math->TaskText();
                // The wrong number falls below and above the answer in turn and moves further
                // away: answer - 1 at i = 0, answer + 2 at i = 1, answer + 50 at i = 49.
                kit.Type(i % 2 ? answer + 1 + i : answer - 1 - i);
                kit.math->CheckAnswer();
                ASSERT_EQ(kit.Get<Hit>().matchBtn, Hit::kWrong) << kit.math->TaskText();
            }
        }
    }
}

TEST(Pad, TheFirstRightAnswerEndsTheFirstAnswerHint) {
    TaskKit kit;
    // The stored 1 must survive a wrong answer and turn into 2 with the first right one.
    Write(kit.prefs, keys::FirstAnswerScreamer, 1);
    kit.Type(kit.math->correctAnswer + 1);
    kit.math->CheckAnswer();
    EXPECT_EQ(Read(kit.prefs, keys::FirstAnswerScreamer), 1);
    kit.Type(kit.math->correctAnswer);
    kit.math->CheckAnswer();
    EXPECT_EQ(Read(kit.prefs, keys::FirstAnswerScreamer), 2);
}

TEST(Pad, TestModeShowsTheAnswerAndAnswersAtOnce) {
    // A plain BattleKit, because test mode has to be set before the game loads and TaskKit loads
    // it in its constructor.
    BattleKit kit;
    kit.testMode = true;
    Scene& scene = kit.LoadGame();
    kit.Engage();
    MathManager& math = kit.Get<MathManager>();
    ASSERT_TRUE(scene.FindObject("TestPanel")->ActiveInHierarchy());
    EXPECT_EQ(scene.FindObject("TestAnswerText")->text->text, std::to_string(math.correctAnswer));
    ASSERT_TRUE(scene.PressAction("MathManager.InstantTestAnswer"));
    EXPECT_EQ(kit.Get<Hit>().matchBtn, Hit::kRight);
    EXPECT_EQ(kit.Get<GameManager>().rightAnswers, 1);
    // The shown answer has to follow each new task, not just the one the scene started with.
    for (int i = 0; i < 5; ++i) {
        math.MathTaskRightWorld();
        EXPECT_EQ(scene.FindObject("TestAnswerText")->text->text, std::to_string(math.correctAnswer));
    }

    // A kit without test mode: the panel is hidden and its button cannot be pressed.
    TaskKit player;
    EXPECT_FALSE(player.scenes->Current()->FindObject("TestPanel")->ActiveInHierarchy());
    EXPECT_FALSE(player.scenes->Current()->PressAction("MathManager.InstantTestAnswer"));
}

}  // namespace
}  // namespace krugl
