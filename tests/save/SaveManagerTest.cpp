/*
 * Drives the save manager through scene loads and saves on real files and checks what ends up on
 * disk and in the game's record. A test puts Game.dat, its .bak backup and the .tmp file of an
 * unfinished save into a chosen state, calls LoadScene, which runs the load, and compares
 * gameManager->data bit for bit with the record expected. Where a save follows, whole files are
 * compared with a fresh EncodeData. The log, the player's notices and lastLoad show how the record
 * was found, so tables of cases reset the log or the notices before each load to keep the counts
 * to one case.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Records.h"
#include "SaveKit.h"
#include "state/SaveFormat.h"

namespace krugl {
namespace {

const std::string kLoadError = "Возникли проблемы с загрузкой данных: ";
const std::string kSaveError = "Возникли проблемы с сохранением данных: ";

// The comparison yields a bool that is added as 0 or 1. The text has to begin with the given
// prefix; a line that only contains it further on is not counted, unlike in Mentions.
int CountLines(const Log& log, LogLevel level, const std::string& start) {
    int count = 0;
    for (const LogLine& line : log.Lines()) count += line.level == level && line.text.starts_with(start);
    return count;
}

bool Mentions(const Log& log, LogLevel level, const std::string& text) {
    for (const LogLine& line : log.Lines())
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

// Reads from the stream's current position to the end; the empty braces make the end iterator. A
// stream opened earlier and not yet read therefore gives the file's content as it is now, not as
// it was when opened.
std::string Rest(std::ifstream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

using SaveManagerTest = SaveKit;

TEST_F(SaveManagerTest, FirstSaveCreatesTheFile) {
    LoadScene();
    // A folder without any save is an ordinary first start: nothing is logged and the record keeps
    // its default values.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(Data{}));

    SaveRecord(PlayedRecord(1));
    EXPECT_EQ(Content("Game.dat"), EncodeData(PlayedRecord(1)));
    EXPECT_EQ(Content("Game.dat").size(), 560 + 1 + kLibraryName.size());
    // The first save has no earlier record to keep, so no backup may appear, and the temp file
    // must be gone once the save is done.
    EXPECT_FALSE(files->Exists("Game.dat.bak"));
    EXPECT_FALSE(files->Exists("Game.dat.tmp"));
}

// Files opened before a save show which file it wrote the record into:
// the backup, two records old, so that no file is freed.
TEST_F(SaveManagerTest, LaterSavesKeepThePreviousRecordAsBackupAndWriteOverTheOldest) {
    LoadScene();
    SaveRecord(PlayedRecord(1));
    SaveRecord(PlayedRecord(2));
    // Starts at 3 because both files exist only after two saves. With k = 3, Game.dat holds record
    // 2 and the backup record 1 before the save; afterwards they hold 3 and 2.
    for (std::int32_t k = 3; k <= 5; ++k) {
        // Both streams must be opened before the save and read after it, since an open stream
        // stays with its file when that file is renamed.
        std::ifstream game(dir.File("Game.dat"), std::ios::binary);
        std::ifstream backup(dir.File("Game.dat.bak"), std::ios::binary);
        SaveRecord(PlayedRecord(k));
        EXPECT_EQ(Content("Game.dat"), EncodeData(PlayedRecord(k))) << k;
        EXPECT_EQ(Content("Game.dat.bak"), EncodeData(PlayedRecord(k - 1))) << k;
        EXPECT_FALSE(files->Exists("Game.dat.tmp")) << k;
        // The stream opened on the old backup now reads the new record, so that very file became
        // Game.dat. The one opened on Game.dat still reads record k - 1, so it was renamed and not
        // rewritten.
        EXPECT_EQ(Rest(backup), EncodeData(PlayedRecord(k))) << k;
        EXPECT_EQ(Rest(game), EncodeData(PlayedRecord(k - 1))) << k;
    }
    EXPECT_TRUE(log.Lines().empty());
}

// The files as a save killed after each of its steps leaves them: record 2
// is the last saved, 1 the one before and 3 the one being saved. The load
// takes the last saved record and the next save leaves it as the backup.
TEST_F(SaveManagerTest, ASaveKilledAtAnyStepLeavesTheLastRecordAndTheNextSaveRecovers) {
    const std::string r1 = EncodeData(PlayedRecord(1)), r2 = EncodeData(PlayedRecord(2)), r3 = EncodeData(PlayedRecord(3));
    // A rewrite in place that stopped after 300 bytes: the start of record 3 followed by the rest
    // of record 1, so the length alone does not give the damage away.
    const std::string torn = r3.substr(0, 300) + r1.substr(300);
    // An empty optional means the file is absent, or for loaded that no record can be found. Where
    // Game.dat is missing but the backup and a complete temp file exist, the backup wins: record 2
    // is loaded, not 3.
    const struct {
        const char* what;
        std::optional<std::string> game, backup, temp;
        std::optional<std::int32_t> loaded;
    } cases[] = {
        {"the backup renamed to the temp file", r2, std::nullopt, r1, 2},
        {"the temp file half written", r2, std::nullopt, torn, 2},
        {"the temp file written", r2, std::nullopt, r3, 2},
        {"Game.dat renamed to the backup", std::nullopt, r2, r3, 2},
        {"the first save half written", std::nullopt, std::nullopt, r3.substr(0, 300), std::nullopt},
        {"saving after a damaged Game.dat", "junk", r2, torn, 2},
        {"a temp file beside both", r2, r1, torn, 2},
    };
    for (const auto& c : cases) {
        // Game.dat.bad is cleared too, because the case with a damaged Game.dat moves it there.
        // Remove has to return true for absent names as well, or the case would stop here.
        for (const char* name : {"Game.dat", "Game.dat.bak", "Game.dat.tmp", "Game.dat.bad"})
            ASSERT_TRUE(files->Remove(name));
        // Only the first element spells out std::pair, which fixes the element type for the other
        // two. Absent contents are skipped, so those names stay missing instead of becoming empty
        // files.
        for (const auto& [name, content] : {std::pair{"Game.dat", c.game}, {"Game.dat.bak", c.backup}, {"Game.dat.tmp", c.temp}}) {
            if (content) {
                ASSERT_TRUE(files->WriteAtomic(name, *content));
            }
        }
        log.Clear();

        LoadScene();
        EXPECT_EQ(BitsOf(gameManager->data), BitsOf(c.loaded ? PlayedRecord(*c.loaded) : Data{})) << c.what;
        // Record 9 occurs in none of the prepared files, so finding it in Game.dat proves that
        // this save wrote it.
        SaveRecord(PlayedRecord(9));
        EXPECT_EQ(Content("Game.dat"), EncodeData(PlayedRecord(9))) << c.what;
        EXPECT_EQ(Content("Game.dat.bak"), c.loaded ? EncodeData(PlayedRecord(*c.loaded)) : "<none>") << c.what;
        EXPECT_FALSE(files->Exists("Game.dat.tmp")) << c.what;
        // Leftover temp files, torn ones included, must not be reported. Only a Game.dat that is
        // present and does not decode completely costs one load error, which here is the "junk"
        // case.
        const bool gameBad = c.game && !DecodeData(*c.game, Data{}).complete();
        EXPECT_EQ(CountLines(log, LogLevel::Error, kLoadError), int(gameBad)) << c.what;
        EXPECT_EQ(CountLines(log, LogLevel::Error, kSaveError), 0) << c.what;
    }
}

TEST_F(SaveManagerTest, TheNextSceneHasTheRecordBeforeAnyStart) {
    LoadScene();
    SaveRecord(PlayedRecord(5));
    LoadScene();
    // The record has to be there before the scene's Start runs, so that code in any Start can
    // already read it.
    EXPECT_FALSE(scene->Started());
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(5)));
}

TEST_F(SaveManagerTest, AMissingFileLeavesTheRecordSilently) {
    LoadScene();
    // Differs from the default record, so a load that reset the data on finding no file would be
    // noticed.
    gameManager->data = PlayedRecord(4);
    saveManager->Load();
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(4)));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SaveManagerTest, AnUndecodableFileIsSetAsideAndTheBackupTaken) {
    const std::string damaged = EncodeData(PlayedRecord(1)).substr(0, 100);
    const std::string otherClass = [] {
        std::string file = EncodeData(PlayedRecord(1));
        // Four bytes are replaced by four, at an offset counted past the library name, so
        // everything behind them keeps its place and only the name differs.
        file.replace(22 + 1 + kLibraryName.size() + 6, 4, "Date");
        return file;
    }();
    const std::string misspelt = [] {
        std::string file = EncodeData(PlayedRecord(1));
        // The misspelling has the same ten characters in length, so the file's structure stays
        // intact and only the lookup of this member can fail.
        file.replace(file.find("startReset"), 10, "startResex");
        return file;
    }();
    // A missing optional is an absent file, while "" is a file that exists and is empty; the first
    // gives no load error, the second gives one. Each file that is tried and refused counts once,
    // so a bad Game.dat with a bad backup makes 2.
    const struct {
        const char* what;
        std::optional<std::string> game, backup;
        Data expected;
        int loadErrors;
    } cases[] = {
        {"damaged, good backup", damaged, EncodeData(PlayedRecord(2)), PlayedRecord(2), 1},
        {"empty, no backup", "", std::nullopt, Data{}, 1},
        {"another class, damaged backup", otherClass, "junk", Data{}, 2},
        // A save killed between moving the old file aside and writing the new.
        {"missing, good backup", std::nullopt, EncodeData(PlayedRecord(2)), PlayedRecord(2), 0},
        {"good, damaged backup", EncodeData(PlayedRecord(1)), "junk", PlayedRecord(1), 0},
        // Read as it stands, a record without its "startReset" would be reset.
        {"a member misspelt, good backup", misspelt, EncodeData(PlayedRecord(2)), PlayedRecord(2), 1},
        {"a member misspelt, no backup", misspelt, std::nullopt, Data{}, 1},
    };
    for (const auto& c : cases) {
        for (const char* name : {"Game.dat", "Game.dat.bak", "Game.dat.bad", "Game.dat.bak.bad"})
            ASSERT_TRUE(files->Remove(name));
        if (c.game) {
            ASSERT_TRUE(files->WriteAtomic("Game.dat", *c.game));
        }
        if (c.backup) {
            ASSERT_TRUE(files->WriteAtomic("Game.dat.bak", *c.backup));
        }
        log.Clear();

        LoadScene();
        EXPECT_EQ(BitsOf(gameManager->data), BitsOf(c.expected)) << c.what;
        EXPECT_EQ(CountLines(log, LogLevel::Error, kLoadError), c.loadErrors) << c.what;
        const bool gameBad = c.game && !DecodeData(*c.game, Data{}).complete();
        // The backup is read only when Game.dat fails; a bad one is then
        // moved aside, before a later save could write over it.
        const bool backupBad = (gameBad || !c.game) && c.backup && !DecodeData(*c.backup, Data{}).complete();
        EXPECT_EQ(Content("Game.dat.bad"), gameBad ? *c.game : "<none>") << c.what;
        // A backup that was loaded from stays where it is; only a damaged one that was actually
        // read leaves its name.
        EXPECT_EQ(Content("Game.dat.bak"), backupBad ? "<none>" : c.backup.value_or("<none>")) << c.what;
        EXPECT_EQ(Content("Game.dat.bak.bad"), backupBad ? *c.backup : "<none>") << c.what;
        // Loading from the backup does not write Game.dat again. The name stays free until the
        // next save.
        EXPECT_EQ(files->Exists("Game.dat"), c.game && !gameBad) << c.what;
        // In this table record 2 is stored only in backups, so expecting it is the same as
        // expecting a load from the backup.
        const bool fromBackup = BitsOf(c.expected) == BitsOf(PlayedRecord(2));
        EXPECT_EQ(Mentions(log, LogLevel::Debug, "из резервной копии"), fromBackup) << c.what;
    }
}

TEST_F(SaveManagerTest, ADamagedFileNeverReplacesTheGoodBackup) {
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "junk"));
    ASSERT_TRUE(files->WriteAtomic("Game.dat.bak", EncodeData(PlayedRecord(1))));
    LoadScene();
    ASSERT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(1)));

    // The damaged file was moved aside by the load, so this save finds no Game.dat to turn into
    // the backup and record 1 stays there. The next save finds record 2 in Game.dat and rotates as
    // usual.
    SaveRecord(PlayedRecord(2));
    EXPECT_EQ(Content("Game.dat"), EncodeData(PlayedRecord(2)));
    EXPECT_EQ(Content("Game.dat.bak"), EncodeData(PlayedRecord(1)));
    EXPECT_EQ(Content("Game.dat.bad"), "junk");
    SaveRecord(PlayedRecord(3));
    EXPECT_EQ(Content("Game.dat.bak"), EncodeData(PlayedRecord(2)));
}

TEST_F(SaveManagerTest, AFailedWriteKeepsTheLastGoodRecordLoadable) {
    LoadScene();
    SaveRecord(PlayedRecord(1));
    SaveRecord(PlayedRecord(2));
    std::filesystem::create_directory(dir.File("Game.dat.tmp"));  // the temp file cannot be written
    SaveRecord(PlayedRecord(3));
    EXPECT_EQ(CountLines(log, LogLevel::Error, kSaveError), 1);

    std::filesystem::remove(dir.File("Game.dat.tmp"));
    LoadScene();
    // Holds whether the failed save left record 2 in Game.dat or had already renamed it to the
    // backup; what counts is that it still loads.
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(2)));
}

// As the old in-place writer left it after a shorter record.
TEST_F(SaveManagerTest, AFileWithATailLoadsAndTheNextSaveDropsTheTail) {
    // Bytes after a complete record do not make it damaged: it loads from Game.dat without a log
    // line. The exact comparison after the save shows that the 80 extra bytes are gone.
    ASSERT_TRUE(files->WriteAtomic("Game.dat", EncodeData(PlayedRecord(1)) + std::string(80, 'x')));
    LoadScene();
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(1)));
    EXPECT_TRUE(log.Lines().empty());
    SaveRecord(PlayedRecord(3));
    EXPECT_EQ(Content("Game.dat"), EncodeData(PlayedRecord(3)));
}

}  // namespace
}  // namespace krugl

namespace krugl {
namespace {

using SaveLoadFaults = SaveKit;

// Each kind of Game.dat that cannot be taken: it is moved aside as it was,
// the backup loads, and the player hears of it once.
TEST_F(SaveLoadFaults, AGameDatThatCannotBeTakenIsSetAsideAndTheBackupLoads) {
    // Both records go through the ordinary encoder, so their bytes are well formed and only the
    // one value is a reason to refuse them.
    Data impossible = PlayedRecord(3);
    impossible.hearts = -1;
    Data notFinite = PlayedRecord(3);
    notFinite.remainingHP = std::numeric_limits<float>::infinity();
    // The first case is a valid record followed by kMaxFileBytes more, which passes the limit
    // whatever the record's own size. Its tail differs from the short one that is accepted above
    // only in length.
    const struct {
        const char* what;
        std::string content;  // "" for a folder in its place
    } cases[] = {
        {"too large", EncodeData(PlayedRecord(3)) + std::string(SaveManager::kMaxFileBytes, 'x')},
        {"hearts -1", EncodeData(impossible)},
        {"infinite hit points", EncodeData(notFinite)},
        {"not a file", ""},
    };
    for (const auto& c : cases) {
        // Replaces the whole folder, which also removes a directory standing under one of the
        // names, so the cases do not depend on their order.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        notices = PlayerNotices();
        if (c.content.empty()) std::filesystem::create_directory(dir.File("Game.dat"));
        else ASSERT_TRUE(files->WriteAtomic("Game.dat", c.content));
        ASSERT_TRUE(files->WriteAtomic("Game.dat.bak", EncodeData(PlayedRecord(2))));

        LoadScene();
        EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(2))) << c.what;
        EXPECT_EQ(saveManager->lastLoad(), SaveManager::LoadResult::Restored) << c.what;
        EXPECT_EQ(notices.Told().size(), 1u) << c.what;
        EXPECT_FALSE(std::filesystem::exists(dir.File("Game.dat"))) << c.what;
        if (c.content.empty()) EXPECT_TRUE(std::filesystem::is_directory(dir.File("Game.dat.bad"))) << c.what;
        else EXPECT_EQ(Content("Game.dat.bad"), c.content) << c.what;
    }
}

TEST_F(SaveLoadFaults, NoReadableRecordIsLostNotAFirstStartAndACompleteTempFileIsTried) {
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "junk"));
    ASSERT_TRUE(files->WriteAtomic("Game.dat.bak", "junk too"));
    LoadScene();
    // Lost means that files were there but none could be read. It is kept apart from
    // NothingStored, the result for a first start.
    EXPECT_EQ(saveManager->lastLoad(), SaveManager::LoadResult::Lost);
    EXPECT_EQ(notices.Told().size(), 1u);
    EXPECT_EQ(Content("Game.dat.bad"), "junk");
    EXPECT_EQ(Content("Game.dat.bak.bad"), "junk too");

    // Both other files were moved aside by the load before, so the temp file is the only candidate
    // left and its complete record is taken.
    ASSERT_TRUE(files->WriteAtomic("Game.dat.tmp", EncodeData(PlayedRecord(6))));
    LoadScene();
    EXPECT_EQ(saveManager->lastLoad(), SaveManager::LoadResult::Restored);
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(6)));

    files->Remove("Game.dat.tmp");
    LoadScene();
    // The .bad files still lie in the folder, yet they do not count as stored records.
    EXPECT_EQ(saveManager->lastLoad(), SaveManager::LoadResult::NothingStored);
}

TEST_F(SaveLoadFaults, AFailedSaveIsToldOnceAndTheNextSavePointWritesIt) {
    LoadScene();
    SaveRecord(PlayedRecord(1));
    // The switch is static and shared by every Files object, so it has to be turned off again
    // before anything else is to be written.
    Files::InjectDiskFull(true);
    SaveRecord(PlayedRecord(2));
    SaveRecord(PlayedRecord(3));
    Files::InjectDiskFull(false);
    EXPECT_TRUE(saveManager->savePending());
    // Two saves failed in a row, but the player gets one notice, while savePending stays set until
    // a save succeeds.
    EXPECT_EQ(notices.Told().size(), 1u);
    EXPECT_FALSE(files->Exists("Game.dat.tmp"));
    LoadScene();
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(1)));

    SaveRecord(PlayedRecord(4));
    EXPECT_FALSE(saveManager->savePending());
    LoadScene();
    EXPECT_EQ(BitsOf(gameManager->data), BitsOf(PlayedRecord(4)));
}

}  // namespace
}  // namespace krugl
