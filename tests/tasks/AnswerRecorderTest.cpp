/*
 * Sends answers through AnswerRecorder and checks the rows that reach an in-memory history.
 * TaskShown gives the start time, and Record combines it with the answer, the world number from
 * the store and the clock's ticks to make one row.
 */
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/SqlitePrefs.h"
#include "state/PrefKeys.h"
#include "tasks/AnswerRecorder.h"

namespace krugl {
namespace {

TEST(AnswerRecorder, TheRowHoldsTheTaskTheVerdictAndTheTimeSinceItAppeared) {
    Log log;
    SqlitePrefs prefs(":memory:", log);
    Write(prefs, keys::WorldNumber, 1);
    ManualClock clock;
    InMemoryAnswerHistory history;
    Services services;
    services.prefs = &prefs;
    services.clock = &clock;
    services.answers = &history;

    struct Case {
        const char* task;
        int rightAnswer;
        const char* typed;
        bool right;
        const char* operations;
        std::int64_t largest;
    };
    const Case cases[] = {
        {"3 * 4 + 12 * 2", 36, "36", true, "+×", 12},
        {"5 - 7 + 1", -1, "1", false, "+−", 7},   // the sign forgotten
        {"5 - 5 + 0", 0, "-0", false, "+−", 5},   // a sign is not a number
        {"9 - 9", 0, "0", true, "−", 9},
    };
    AnswerRecorder recorder;
    double gameTime = 100;
    for (const Case& c : cases) {
        // TaskShown has to come before Record, which measures from it. The step of 2.5 is exact in
        // binary, so the sums add no rounding.
        recorder.TaskShown(gameTime);
        gameTime += 2.5;
        recorder.Record(services, {4, 2, c.task, c.rightAnswer, c.typed, gameTime});
    }
    const std::vector<AnswerRecord> rows = history.All();
    // Rows are matched to cases by position, so a differing count must end the test here.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(cases[i].task);
        EXPECT_EQ(rows[i].task, cases[i].task);
        EXPECT_EQ(rows[i].right, cases[i].right);
        EXPECT_EQ(rows[i].typedAnswer, cases[i].typed);
        EXPECT_EQ(rows[i].operations, cases[i].operations);
        EXPECT_EQ(rows[i].largestOperand, cases[i].largest);
        EXPECT_EQ(rows[i].world, 1);
        EXPECT_EQ(rows[i].stage, 4);
        EXPECT_EQ(rows[i].difficulty, 2);
        EXPECT_EQ(rows[i].utcTicks, clock.UtcTicks());
        EXPECT_DOUBLE_EQ(rows[i].seconds, 2.5);
    }

    // A second try at the same task counts from its appearance.
    recorder.Record(services, {4, 2, "9 - 9", 0, "0", gameTime + 4});
    // The last task appeared at 107.5 and this answer comes at 114, hence 6.5: recording the first
    // answer did not restart the count.
    EXPECT_DOUBLE_EQ(history.All().back().seconds, 6.5);
}

}  // namespace
}  // namespace krugl
