/*
 * Checks that the log keeps a bounded run of its newest lines and prints to stderr only while echo
 * is on.
 */
#include <gtest/gtest.h>

#include "platform/Log.h"

namespace krugl {
namespace {

TEST(Log, KeepsTheNewestLines) {
    Log log;
    for (std::size_t i = 0; i < Log::kMaxKept + 5; ++i) log.Debug("line " + std::to_string(i));
    ASSERT_EQ(log.Lines().size(), Log::kMaxKept);
    EXPECT_EQ(log.Lines().front().text, "line 5");
    EXPECT_EQ(log.Lines().back().text, "line " + std::to_string(Log::kMaxKept + 4));
    EXPECT_TRUE(log.Contains("ne 2004"));
    EXPECT_FALSE(log.Contains("line 0"));
}

TEST(Log, EchoesToStderrOnlyWhenAsked) {
    Log log;
    testing::internal::CaptureStderr();
    log.Error("тихо");
    log.SetEcho(true);
    log.Debug("Нет такого Мира");
    log.Error("Звук: x не найден!");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[debug] Нет такого Мира\n[error] Звук: x не найден!\n");
    // The line logged before echo was on is kept too.
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[2].level, LogLevel::Error);
}

}  // namespace
}  // namespace krugl
