/*
 * Checks the key-value store kept in an SQLite file: exact round trips, fallbacks for absent keys
 * and other types, and what happens when the process is killed, the folder is missing, rows are
 * invalid or the file is damaged. Where lasting storage matters, a test lets one SqlitePrefs go
 * out of scope and opens another on the same path, so the values must come from disk. Stores
 * opened on the fixture's log share it, so its line counts add up across reopenings.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/StoreKit.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

using namespace store;

class SqlitePrefsTest : public ::testing::Test {
protected:
    TempDir dir;
    Log log;
    std::string path = dir.File("prefs.sqlite");
};

TEST_F(SqlitePrefsTest, ValuesOfEveryTypeSurviveReopening) {
    // Values that a lossy conversion would change: one with no exact binary form, a negative zero,
    // the smallest subnormal, the largest finite float and an infinity.
    const float floats[] = {0.1f, 3.0f, -0.0f, FLT_TRUE_MIN, FLT_MAX, -std::numeric_limits<float>::infinity()};
    // Counted in UTF-8 bytes: 8 for the name, 1 for the line break, 2 for the letter, 1 for the
    // zero byte and 8 for the last word.
    const std::string text("Вася\nи\0ноль", 20);
    {
        SqlitePrefs prefs(path, log);
        prefs.SetInt("low", INT_MIN);
        prefs.SetInt("high", INT_MAX);
        for (int i = 0; i < 6; ++i) prefs.SetFloat("f" + std::to_string(i), floats[i]);
        prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs.SetString("name", text);
        // A key holds one value of one type, so the text below replaces this number and GetInt
        // later gives its fallback, -1.
        prefs.SetInt("retyped", 1);
        prefs.SetString("retyped", "now a text");
        prefs.SetInt("gone", 5);
        prefs.DeleteKey("gone");
    }
    SqlitePrefs prefs(path, log);
    EXPECT_FALSE(prefs.InMemoryOnly());
    EXPECT_EQ(prefs.GetInt("low"), INT_MIN);
    EXPECT_EQ(prefs.GetInt("high"), INT_MAX);
    for (int i = 0; i < 6; ++i) {
        const float back = prefs.GetFloat("f" + std::to_string(i), 42.0f);
        EXPECT_EQ(back, floats[i]) << i;
        // -0.0f compares equal to 0.0f, so the check above would not notice a lost sign.
        EXPECT_EQ(std::signbit(back), std::signbit(floats[i])) << i;
    }
    EXPECT_TRUE(std::isnan(prefs.GetFloat("nan")));
    EXPECT_EQ(prefs.GetString("name"), text);
    EXPECT_EQ(prefs.GetString("retyped"), "now a text");
    EXPECT_EQ(prefs.GetInt("retyped", -1), -1);
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqlitePrefsTest, ReadOfAbsentKeyOrOtherTypeGivesTheFallback) {
    SqlitePrefs prefs(path, log);
    prefs.SetInt("int", 5);
    prefs.SetFloat("float", 2.5f);
    // Text that looks like a number stays text: GetInt on it gives the fallback 4, not 7.
    prefs.SetString("string", "7");

    EXPECT_EQ(prefs.GetFloat("int", 7.5f), 7.5f);
    EXPECT_EQ(prefs.GetString("int", "x"), "x");
    EXPECT_EQ(prefs.GetInt("float", 9), 9);
    EXPECT_EQ(prefs.GetString("float", "y"), "y");
    EXPECT_EQ(prefs.GetInt("string", 4), 4);
    EXPECT_EQ(prefs.GetFloat("string", 1.5f), 1.5f);

    EXPECT_EQ(prefs.GetInt("absent"), 0);
    EXPECT_EQ(prefs.GetFloat("absent"), 0.0f);
    EXPECT_EQ(prefs.GetString("absent"), "");
    EXPECT_EQ(prefs.GetInt("absent", 3), 3);
    EXPECT_TRUE(prefs.HasKey("int"));
    EXPECT_FALSE(prefs.HasKey("absent"));
}

TEST_F(SqlitePrefsTest, AllIsSortedAndDeleteAllEmptiesTheFile) {
    {
        SqlitePrefs prefs(path, log);
        // Written out of order, so the sorted result cannot be the order of insertion.
        prefs.SetString("b", "two");
        prefs.SetInt("a", 1);
        prefs.SetFloat("c", 3.0f);
        const std::vector<PrefEntry> all = prefs.All();
        ASSERT_EQ(all.size(), 3u);
        EXPECT_EQ(all[0].key, "a");
        EXPECT_EQ(all[1].key, "b");
        EXPECT_EQ(all[2].key, "c");
        EXPECT_EQ(all[1].value, PrefValue(std::string("two")));
        prefs.DeleteAll();
        EXPECT_TRUE(prefs.All().empty());
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    SqlitePrefs prefs(path, log);
    // A second store on the path shows that DeleteAll reached the file and not just memory.
    EXPECT_TRUE(prefs.All().empty());
}

TEST_F(SqlitePrefsTest, WriteSurvivesTheProcessBeingKilledRightAfterIt) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Log childLog;
        SqlitePrefs prefs(path, childLog);
        prefs.SetInt("hearts", 3);
        prefs.SetString("debafStart", "638412345678901234");
        // SIGKILL cannot be caught, so no destructor or exit handler runs, and what the parent
        // finds was written by the Set calls themselves. It also keeps the child from running on
        // into the parent's checks.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // Opened only now, since an SQLite connection must not be carried across a fork.
    SqlitePrefs prefs(path, log);
    EXPECT_EQ(prefs.GetInt("hearts"), 3);
    EXPECT_EQ(prefs.GetString("debafStart"), "638412345678901234");
}

TEST_F(SqlitePrefsTest, UnreachableFolderGivesAWorkingStoreInMemory) {
    // SQLite creates a file but not the folder above it, so this open fails.
    SqlitePrefs prefs(dir.File("missing/prefs.sqlite"), log);
    EXPECT_TRUE(prefs.InMemoryOnly());
    EXPECT_EQ(ErrorCount(log), 1u);
    prefs.SetInt("a", 2);
    EXPECT_EQ(prefs.GetInt("a"), 2);
}

TEST_F(SqlitePrefsTest, RowsWithoutAValidValueAreSkipped) {
    // The type codes are 0 for int, 1 for float and 2 for text. Only 'good' may come through:
    // 'abc' is no number, 9999999999 is above INT_MAX, 1e300 is above FLT_MAX, 7 is not a type the
    // store knows, and a blob is not text.
    ExecuteSql(path,
               "CREATE TABLE prefs(key TEXT PRIMARY KEY, type INTEGER NOT NULL, value);"
               "INSERT INTO prefs VALUES('good', 0, 12), ('text as int', 0, 'abc'), ('big', 0, 9999999999),"
               "('huge float', 1, 1e300), ('unknown type', 7, 1), ('blob', 2, x'00ff');");
    SqlitePrefs prefs(path, log);
    EXPECT_EQ(prefs.GetInt("good"), 12);
    EXPECT_EQ(prefs.All().size(), 1u);
    // The five skipped rows share one error line.
    EXPECT_EQ(ErrorCount(log), 1u);
    EXPECT_FALSE(prefs.InMemoryOnly());
}

class DamagedPrefsTest : public SqlitePrefsTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedPrefsTest, WithoutABackupFileIsSetAsideAndAnEmptyStoreTakesItsPlace) {
    {
        SqlitePrefs prefs(path, log);
        // No save point follows, so there is no backup to restore from.
        FillPlayed(prefs);
    }
    GetParam().make(path);
    // Read after the damage, because the file set aside must hold these very bytes.
    const std::string damaged = ReadBytes(path);
    PlayerNotices notices;
    {
        SqlitePrefs prefs(path, log, &notices);
        EXPECT_FALSE(prefs.InMemoryOnly());
        EXPECT_TRUE(prefs.All().empty());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("prefs.sqlite.bad")) << log.Lines()[0].text;
        EXPECT_TRUE(ToldOnly(notices, "а копии нет"));
        prefs.SetInt("fresh", 1);
    }
    EXPECT_TRUE(ReadBytes(path + ".bad") == damaged);
    SqlitePrefs reopened(path, log, &notices);
    EXPECT_EQ(EntriesOf(reopened), (std::map<std::string, PrefValue>{{"fresh", 1}}));
    // Opening the replacement adds neither a log line nor a notice; the single ones date from the
    // first opening.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(notices.Told().size(), 1u);
}

// A store damaged again after an earlier damaged one was set aside: both
// damaged files stay as they were, the later one beside the first.
TEST_P(DamagedPrefsTest, ASecondDamagedStoreNeverWritesOverTheFirst) {
    std::string damaged[2];
    // The second pass fills and damages the store that replaced the first one, so a second file
    // has to be set aside while .bad is already taken.
    for (std::string& bytes : damaged) {
        {
            SqlitePrefs prefs(path, log);
            FillPlayed(prefs);
        }
        GetParam().make(path);
        bytes = ReadBytes(path);
        SqlitePrefs prefs(path, log);
        prefs.SetInt("fresh", 1);
    }
    EXPECT_TRUE(ReadBytes(path + ".bad") == damaged[0]);
    EXPECT_TRUE(ReadBytes(path + ".bad-2") == damaged[1]);
    EXPECT_TRUE(log.Contains("prefs.sqlite.bad-2"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedPrefsTest, ::testing::ValuesIn(kDamages), DamageName);

}  // namespace
}  // namespace krugl
