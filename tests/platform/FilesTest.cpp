/*
 * Exercises Files against a temporary folder: which names it takes, what a write leaves on disk
 * when it succeeds or fails, and where the default folders lie. The fixture opens a data folder in
 * SetUp and its tests go through that one handle, while the plain tests open their own or none.
 * Results are read back through Files, and in places straight from disk with std::filesystem and
 * streams. The last test changes environment variables of the whole process and has to put them
 * back.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

namespace fs = std::filesystem;

TEST(FilesNames, OnlyPlainFileNamesAreAccepted) {
    // The explicit length of 3 keeps the zero byte in the last name; from the literal alone the
    // string would stop at "a" and count as plain.
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"Game.dat", true},   {"prefs.sqlite", true}, {"..hidden", true}, {".x", true},
        {"", false},          {".", false},           {"..", false},      {"../Game.dat", false},
        {"a/b", false},       {"/etc", false},        {"a\\b", false},    {std::string("a\0b", 3), false},
    };
    TempDir dir;
    const std::optional<Files> files = Files::Open(dir.File("data"), nullptr);
    ASSERT_TRUE(files);
    for (const auto& c : cases) {
        EXPECT_EQ(Files::IsPlainName(c.name), c.plain) << c.name;
        EXPECT_EQ(files->PathOf(c.name).empty(), !c.plain) << c.name;
        if (!c.plain) {
            EXPECT_FALSE(files->WriteAtomic(c.name, "x")) << c.name;
            EXPECT_FALSE(files->WriteInPlace(c.name, "x")) << c.name;
        }
    }
    // The opened folder is data inside dir, so a write of "../Game.dat" that got through would
    // land here, beside it.
    EXPECT_FALSE(fs::exists(dir.File("Game.dat")));
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::optional<Files> opened = Files::Open(dir.File("data/krugl"), &error);
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies may dereference
        // files without a check.
        ASSERT_TRUE(opened) << error;
        files.emplace(*opened);
    }

    TempDir dir;
    std::string error;
    std::optional<Files> files;
};

TEST_F(FilesTest, WriteAtomicReplacesTheWholeFileAndLeavesNoTemp) {
    // The length is given because the first byte is zero and would end the string at once.
    const std::string binary("\x00\xff\r\n", 4);
    // Longer than the content that follows, so any bytes left over from it would show in the read.
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "an older and longer content"));
    ASSERT_TRUE(files->WriteAtomic("Game.dat", binary));
    EXPECT_EQ(files->Read("Game.dat"), binary);
    EXPECT_FALSE(files->Exists("Game.dat.tmp"));
    // Empty content is valid: Read must give an optional holding "", not the nullopt of an absent
    // file.
    EXPECT_TRUE(files->WriteAtomic("Empty.dat", ""));
    EXPECT_EQ(files->Read("Empty.dat"), "");
}

TEST_F(FilesTest, FailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "old"));
    // A folder where the temp file should go makes the write fail.
    fs::create_directory(files->PathOf("Game.dat.tmp"));
    // A folder with something in it cannot be cleared away by a plain remove.
    std::ofstream(files->PathOf("Game.dat.tmp") + "/inside") << "x";
    EXPECT_FALSE(files->WriteAtomic("Game.dat", "new"));
    EXPECT_EQ(files->Read("Game.dat"), "old");
}

std::string Rest(std::ifstream& in) { return {std::istreambuf_iterator<char>(in), {}}; }

TEST_F(FilesTest, WriteInPlaceLeavesExactlyTheNewBytesInTheSameFile) {
    const struct {
        const char* what;
        // With nullopt no file exists beforehand, and WriteInPlace has to create it.
        std::optional<std::string> before;
        std::string bytes;
    } cases[] = {
        {"no file", std::nullopt, "new"},
        {"longer before", "an older and longer content", std::string("\x00\xff\r\n", 4)},
        {"shorter before", "ab", "longer than before"},
        {"same size", "same", "SAME"},
        {"emptied", "x", ""},
    };
    for (const auto& c : cases) {
        // Remove succeeds without a file too, as on the first pass; later passes clear away the
        // previous case.
        ASSERT_TRUE(files->Remove("Game.dat"));
        if (c.before) {
            ASSERT_TRUE(files->WriteAtomic("Game.dat", *c.before));
        }
        // Opened before the write, it sees the new bytes only in the same file.
        std::ifstream before(files->PathOf("Game.dat"), std::ios::binary);

        EXPECT_TRUE(files->WriteInPlace("Game.dat", c.bytes)) << c.what;
        EXPECT_EQ(files->Read("Game.dat"), c.bytes) << c.what;
        if (c.before) {
            // Nothing was read from this stream before the write, so its buffer holds no old
            // bytes.
            EXPECT_EQ(Rest(before), c.bytes) << c.what;
        }
        EXPECT_FALSE(files->Exists("Game.dat.tmp")) << c.what;
    }
    fs::create_directory(files->PathOf("Folder"));
    EXPECT_FALSE(files->WriteInPlace("Folder", "x"));
}

TEST_F(FilesTest, CopyRenameAndRemoveReportSuccess) {
    ASSERT_TRUE(files->WriteAtomic("Game.dat", "record"));
    EXPECT_TRUE(files->Copy("Game.dat", "Game.dat.bad"));
    EXPECT_EQ(files->Read("Game.dat.bad"), "record");
    EXPECT_TRUE(files->Rename("Game.dat.bad", "Old.dat"));
    EXPECT_FALSE(files->Exists("Game.dat.bad"));
    EXPECT_EQ(files->Read("Old.dat"), "record");
    ASSERT_TRUE(files->WriteAtomic("New.dat", "newer"));
    // Renaming onto an existing name replaces it: Old.dat held "record" and must now read "newer".
    EXPECT_TRUE(files->Rename("New.dat", "Old.dat"));
    EXPECT_EQ(files->Read("Old.dat"), "newer");
    EXPECT_TRUE(files->Remove("Old.dat"));
    EXPECT_FALSE(files->Exists("Old.dat"));
    EXPECT_TRUE(files->Remove("Old.dat"));

    EXPECT_FALSE(files->Copy("Missing.dat", "Other.dat"));
    EXPECT_FALSE(files->Rename("Missing.dat", "Other.dat"));
    EXPECT_FALSE(files->Exists("Other.dat"));
    EXPECT_EQ(files->Read("Missing.dat"), std::nullopt);
}

TEST(FilesOpen, FolderThatCannotBeMadeGivesNothingAndAReason) {
    TempDir dir;
    // A regular file, so no folder can be made beneath it, nor can it be opened as one itself.
    std::ofstream(dir.File("plain")) << "x";
    const std::string folder = dir.File("plain/krugl");
    std::string error;
    EXPECT_FALSE(Files::Open(folder, &error));
    EXPECT_NE(error.find(folder), std::string::npos) << error;
    // At least five characters beyond the path, so the message has to carry a reason as well.
    EXPECT_GT(error.size(), folder.size() + 4) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_FALSE(Files::Open(dir.File("plain"), nullptr));
}

// Tells an unset variable from an empty one, and copies the value because a later setenv may
// invalidate the pointer from getenv.
std::optional<std::string> EnvValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

void RestoreEnv(const char* name, const std::optional<std::string>& value) {
    if (value) {
        setenv(name, value->c_str(), 1);
    } else {
        unsetenv(name);
    }
}

TEST(FilesDefaultDir, FollowsTheXdgFolderThenHome) {
    const std::optional<std::string> savedData = EnvValue("XDG_DATA_HOME");
    const std::optional<std::string> savedCache = EnvValue("XDG_CACHE_HOME");
    const std::optional<std::string> savedHome = EnvValue("HOME");
    const struct {
        const char* variable;
        std::string (*folder)();
        const char* xdg;
        std::string expected;
    } cases[] = {
        {"XDG_DATA_HOME", Files::DefaultDir, "/x/data", "/x/data/krugl"},
        {"XDG_DATA_HOME", Files::DefaultDir, "relative", "/home/kid/.local/share/krugl"},
        {"XDG_DATA_HOME", Files::DefaultDir, "", "/home/kid/.local/share/krugl"},
        {"XDG_CACHE_HOME", Files::DefaultCacheDir, "/x/cache", "/x/cache/krugl"},
        {"XDG_CACHE_HOME", Files::DefaultCacheDir, "", "/home/kid/.cache/krugl"},
    };
    // A fixed HOME gives the fallbacks a known answer: an empty or relative XDG value is passed
    // over, so "relative" leads to /home/kid/.local/share/krugl.
    setenv("HOME", "/home/kid", 1);
    for (const auto& c : cases) {
        setenv(c.variable, c.xdg, 1);
        EXPECT_EQ(c.folder(), c.expected) << c.variable << "=" << c.xdg;
    }
    // The checks above are non-fatal, so this point is reached even after a failed one.
    RestoreEnv("XDG_DATA_HOME", savedData);
    RestoreEnv("XDG_CACHE_HOME", savedCache);
    RestoreEnv("HOME", savedHome);
}

}  // namespace
}  // namespace krugl
