// The browser build copies the data folder to IndexedDB when it is told
// that a write went through; every kind of the game's writes must tell it,
// and a write that failed must not.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/SqliteAnswerHistory.h"
#include "platform/SqlitePrefs.h"
#include "platform/StoredListener.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

int told = 0;
void Count() { ++told; }

// Each opens what it writes to (which may tell too), then counts from
// naught the one write.
struct Write {
    const char* what;
    std::function<void(const std::string& dir, Log& log)> run;
};

const Write kWrites[] = {
    {"a file written whole (the save, the events)",
     [](const std::string& dir, Log&) {
         std::string error;
         const std::optional<Files> files = Files::Open(dir, &error);
         told = 0;
         files->WriteAtomic("Game.dat", "bytes");
     }},
    {"a preference",
     [](const std::string& dir, Log& log) {
         SqlitePrefs prefs(dir + "/prefs.sqlite", log);
         told = 0;
         prefs.SetInt("Sound", 1);
     }},
    {"a checked answer",
     [](const std::string& dir, Log& log) {
         SqliteAnswerHistory history(dir + "/answers.sqlite", log, nullptr);
         told = 0;
         AnswerRecord answer;
         answer.task = "2 + 2";
         answer.typedAnswer = "4";
         history.Add(answer);
     }},
};

class StoredListenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        told = 0;
        SetStoredListener(Count);
    }
    void TearDown() override {
        Files::InjectDiskFull(false);
        SetStoredListener(nullptr);
    }
    Log log;
};

TEST_F(StoredListenerTest, EveryWriteThatWentThroughIsTold) {
    for (const Write& write : kWrites) {
        TempDir dir;
        write.run(dir.Path(), log);
        EXPECT_GT(told, 0) << write.what;
    }
}

TEST_F(StoredListenerTest, APreferenceThatCouldNotBeWrittenIsNotTold) {
    TempDir dir;
    SqlitePrefs prefs(dir.File("prefs.sqlite"), log);
    Files::InjectDiskFull(true);
    told = 0;
    prefs.SetInt("Sound", 1);
    EXPECT_EQ(told, 0);
    Files::InjectDiskFull(false);
    prefs.SetInt("Music", 1);
    EXPECT_GT(told, 0) << "the waiting write, once it lands";
}

}  // namespace
}  // namespace krugl
