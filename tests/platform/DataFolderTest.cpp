// Reading what may be damaged, setting it aside, and one game per folder.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

namespace fs = std::filesystem;

// An ASSERT that fails in SetUp keeps the test body from running, so the tests use files without
// checking that it is set.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        std::optional<Files> opened = Files::Open(dir.Path(), &error);
        ASSERT_TRUE(opened) << error;
        files.emplace(*opened);
    }
    // Writes past Files, so the tests prepare a folder's content without relying on the code they
    // check.
    void Put(const std::string& name, const std::string& content) {
        std::ofstream(dir.File(name), std::ios::binary) << content;
    }

    TempDir dir;
    std::optional<Files> files;
};

TEST_F(DataFolderTest, ReadUpToTellsMissingFromUnreadableAndTooLarge) {
    Put("small", "12345");
    Put("large", std::string(2000, 'x'));
    fs::create_directory(dir.File("folder"));
    // The link points to a small readable file in the same folder and is still refused: links are
    // not followed.
    fs::create_symlink(dir.File("small"), dir.File("link"));
    const struct {
        const char* name;
        Files::ReadStatus status;
    } cases[] = {
        {"small", Files::ReadStatus::Ok},         {"absent", Files::ReadStatus::Missing},
        {"large", Files::ReadStatus::TooLarge},   {"folder", Files::ReadStatus::Unreadable},
        {"link", Files::ReadStatus::Unreadable},  {"../small", Files::ReadStatus::Missing},
    };
    for (const auto& c : cases) {
        const Files::ReadResult read = files->ReadUpTo(c.name, 1000);
        EXPECT_EQ(read.status, c.status) << c.name;
        // A reason comes with Unreadable and TooLarge and with no other status, so a missing file
        // is not reported as trouble.
        EXPECT_EQ(read.status == Files::ReadStatus::Unreadable || read.status == Files::ReadStatus::TooLarge,
                  !read.reason.empty())
            << c.name;
    }
    // The limit is inclusive: five bytes pass a limit of 5 and fail a limit of 4.
    EXPECT_EQ(files->ReadUpTo("small", 5).bytes, "12345");
    EXPECT_EQ(files->ReadUpTo("small", 4).status, Files::ReadStatus::TooLarge);
}

TEST_F(DataFolderTest, SetAsideNeverWritesOverAnEarlierDamagedFile) {
    for (const char* content : {"first", "second", "third"}) {
        // Setting aside moves the file away, so each round puts a new one under the same name.
        Put("Game.dat", content);
        EXPECT_FALSE(files->SetAside("Game.dat").empty());
    }
    EXPECT_FALSE(files->Exists("Game.dat"));
    EXPECT_EQ(files->Read("Game.dat.bad"), "first");
    EXPECT_EQ(files->Read("Game.dat.bad.2"), "second");
    EXPECT_EQ(files->Read("Game.dat.bad.3"), "third");
    // An empty result means that nothing was set aside.
    EXPECT_EQ(files->SetAside("absent"), "");
}

TEST_F(DataFolderTest, AnInjectedFullDiskFailsEveryWriteAndLeavesTheOldFile) {
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "old"));
    Files::InjectDiskFull(true);
    std::string error;
    // Writes to another name, so the old Game.dat below is put at risk by WriteAtomic alone.
    EXPECT_FALSE(files->WriteInPlace("Game.dat.tmp", "new", &error));
    EXPECT_FALSE(files->WriteAtomic("Game.dat", "new"));
    // The switch is static and would outlast this test, failing the writes of later ones in the
    // same process.
    Files::InjectDiskFull(false);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(files->Read("Game.dat"), "old");
    EXPECT_TRUE(files->WriteAtomic("Game.dat", "new"));
}

TEST_F(DataFolderTest, OneGameAtATimeHoldsTheFolder) {
    std::string error;
    {
        std::optional<FolderLock> first = FolderLock::Take(*files, &error);
        ASSERT_TRUE(first) << error;
        // The second Take comes from the same process, so the lock must also hold against its own
        // owner.
        EXPECT_FALSE(FolderLock::Take(*files, &error));
        EXPECT_NE(error.find("уже запущена"), std::string::npos) << error;
    }
    // The first lock ended with its block, and that alone frees the folder.
    EXPECT_TRUE(FolderLock::Take(*files, &error)) << error;
}

}  // namespace
}  // namespace krugl
