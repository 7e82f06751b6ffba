#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverRun.h"
#include "support/TempDir.h"
#include "tasks/TaskSteps.h"

namespace {

// Two wrong answers, a right one, then two wrong ones on the next task;
// the task panel looked at after each, the battle's figures after each
// second mistake.
const std::string kMistakes =
    // Still walking to the first monster: the battle takes no answer, and
    // this one counts for no help either.
    "wait 1\n"
    "answer wrong\n"
    "wait 4\n"
    "look TaskText\n"
    "answer wrong\n"
    "look TaskStepsText\n"
    "answer wrong\n"
    "look TaskStepsText\n"
    "state\n"
    "answer right\n"
    "look TaskStepsText\n"
    // The first monster falls; the next one walks up with the next task.
    "wait 8\n"
    "look TaskText\n"
    "answer wrong\n"
    "look TaskStepsText\n"
    "answer wrong\n"
    "look TaskStepsText\n"
    "wait 1\n"
    "state\n";

// The text of a `look` answer, its line breaks unescaped.
std::string LookedText(const std::string& look) {
    const std::string key = "\"text\":\"";
    const std::size_t start = look.find(key) + key.size();
    std::string text = look.substr(start, look.find('"', start) - start);
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.replace(at, 2, "\n");
    return text;
}

bool Hidden(const std::string& look) { return Shows(look, "\"shown\":false"); }

TEST(TaskHelp, TheSecondMistakeOnATaskShowsItsStepsAndARightAnswerTakesThemAway) {
    TempDir dir;
    const DriverRun run = RunDriver(dir.Path(), kStorySeen + kMistakes);
    ASSERT_EQ(run.exitCode, 0) << run.lines.back();
    const std::vector<std::string> tasks = Looks(run, "TaskText");
    const std::vector<std::string> steps = Looks(run, "TaskStepsText");
    ASSERT_EQ(tasks.size(), 2u);
    ASSERT_EQ(steps.size(), 5u);
    const std::string first = LookedText(tasks[0]), next = LookedText(tasks[1]);
    EXPECT_NE(first, next) << "the right answer's hit brings the next task";

    EXPECT_TRUE(Hidden(steps[0])) << "one mistake: " << steps[0];
    EXPECT_FALSE(Hidden(steps[1])) << steps[1];
    EXPECT_EQ(LookedText(steps[1]), krugl::StepsText(krugl::WorkTask(first)));
    EXPECT_TRUE(Hidden(steps[2])) << "after the right answer: " << steps[2];
    EXPECT_TRUE(Hidden(steps[3])) << "the next task counts its own mistakes: " << steps[3];
    EXPECT_FALSE(Hidden(steps[4])) << steps[4];
    EXPECT_EQ(LookedText(steps[4]), krugl::StepsText(krugl::WorkTask(next)));
    EXPECT_EQ(LookedText(steps[4]).substr(LookedText(steps[4]).size() - 4), " = ?");
}

// The help shows only texts: hit points, the timer, damage, croogls and
// the answers counted come out the same with it switched off.
TEST(TaskHelp, ChangesNoFigureOfTheBattleAndStaysAwayWhenSwitchedOff) {
    TempDir on, off;
    const DriverRun helped = RunDriver(on.Path(), kStorySeen + kMistakes);
    const DriverRun alone =
        RunDriver(off.Path(), kStorySeen + "setpref HelpAfterMistakes int 0\n" + kMistakes);
    ASSERT_EQ(helped.exitCode, 0) << helped.lines.back();
    ASSERT_EQ(alone.exitCode, 0) << alone.lines.back();
    for (const std::string& look : Looks(alone, "TaskStepsText")) EXPECT_TRUE(Hidden(look)) << look;
    const std::vector<std::string> withHelp = States(helped), without = States(alone);
    ASSERT_EQ(withHelp.size(), 2u);
    EXPECT_EQ(withHelp, without);
    EXPECT_EQ(Number(withHelp[1], "wrongAnswers"), 4) << withHelp[1];
}

}  // namespace
