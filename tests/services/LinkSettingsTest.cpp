/*
 * Checks how the addresses of the game's outside links are read from links.txt. The first tests
 * feed single lines to the parser and look at the address, at the log and at the other keys. The
 * rest write real files into a data folder and an assets folder and see which of them counts, down
 * to the file the game ships with. A setting left empty is a normal state and is not logged, while
 * a line that cannot be used is.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Log.h"
#include "services/LinkSettings.h"
#include "support/TempDir.h"

using namespace krugl;

namespace {

// One line of the file and what must come of it; an empty address also means that the key counts
// as not configured.
struct LineCase {
    const char* name;
    const char* line;
    const char* address;  // what telegram gets, "" for not configured
    bool logged;
};

class LinkLines : public testing::TestWithParam<LineCase> {};

TEST_P(LinkLines, OnlyAPlainHttpsAddressCounts) {
    const LineCase& c = GetParam();
    Log log;
    const LinkSettings settings = LinkSettings::Parse(c.line, log);
    EXPECT_EQ(settings.Address(LinkKey::Telegram), c.address);
    EXPECT_EQ(settings.Configured(LinkKey::Telegram), *c.address != '\0');
    EXPECT_EQ(!log.Lines().empty(), c.logged);
    // The line must not spill over to another key, whatever became of it.
    for (LinkKey other : {LinkKey::Store, LinkKey::Discord, LinkKey::Vkontakte, LinkKey::Youtube})
        EXPECT_FALSE(settings.Configured(other)) << LinkSettings::KeyName(other);
}

// The later line for a key decides even when it is bad: in the last case the good address is
// dropped, not kept. An empty value and a comment set nothing and stay out of the log, unlike a
// misspelt key or a missing equals sign.
INSTANTIATE_TEST_SUITE_P(
    Lines, LinkLines,
    testing::Values(LineCase{"Https", "telegram=https://t.me/krugl", "https://t.me/krugl", false},
                    LineCase{"SpacesAroundAndWindowsEnd", "  telegram = https://t.me/krugl \r\n", "https://t.me/krugl",
                             false},
                    LineCase{"Http", "telegram=http://t.me/krugl", "", true},
                    LineCase{"OtherScheme", "telegram=javascript:alert(1)", "", true},
                    LineCase{"SchemeOnly", "telegram=https://", "", true},
                    LineCase{"SpaceInside", "telegram=https://t.me/kru gl", "", true},
                    LineCase{"DoubleQuotes", "telegram=\"https://t.me/krugl\"", "", true},
                    LineCase{"SingleQuote", "telegram=https://t.me/k'rugl", "", true},
                    LineCase{"Empty", "telegram=", "", false},
                    LineCase{"UnknownKey", "telegramm=https://t.me/krugl", "", true},
                    LineCase{"NoEquals", "telegram https://t.me/krugl", "", true},
                    LineCase{"Comment", "# telegram=https://t.me/krugl", "", false},
                    LineCase{"ABadLineAfterAGoodOne", "telegram=https://t.me/krugl\ntelegram=http://t.me/x", "", true}),
    [](const testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// Binary mode keeps the line ends just as the test gives them on any platform.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct Folders {
    // The folders are declared before the Files opened on them, so they exist by then. The log is
    // shared by all loads of a test.
    TempDir dataDir, assetDir;
    std::optional<Files> data = Files::OpenToRead(dataDir.Path());
    std::optional<Files> assets = Files::OpenToRead(assetDir.Path());
    Log log;
    LinkSettings Load() { return LinkSettings::Load(&*data, &*assets, log); }
};

TEST(LinkSettingsFile, TheDataFoldersFileStandsInPlaceOfTheShippedOneWhole) {
    Folders f;
    Write(f.assetDir.File("links.txt"), "store=https://shop.example/krugl\ndiscord=https://discord.gg/krugl\n");
    EXPECT_EQ(f.Load().Address(LinkKey::Store), "https://shop.example/krugl");

    Write(f.dataDir.File("links.txt"), "store=https://other.example/krugl\n");
    const LinkSettings settings = f.Load();
    EXPECT_EQ(settings.Address(LinkKey::Store), "https://other.example/krugl");
    // The shipped file does set discord, so finding it unset proves that the two files are not
    // merged key by key.
    EXPECT_FALSE(settings.Configured(LinkKey::Discord));
    EXPECT_TRUE(f.log.Lines().empty());
}

TEST(LinkSettingsFile, ADataFolderFileThatCannotBeReadSetsNothingAndIsTold) {
    Folders f;
    Write(f.assetDir.File("links.txt"), "store=https://shop.example/krugl\n");
    // A folder named links.txt exists but cannot be read as a file. The shipped store address must
    // not step in for it.
    std::filesystem::create_directory(f.dataDir.File("links.txt"));
    EXPECT_FALSE(f.Load().Configured(LinkKey::Store));
    EXPECT_TRUE(f.log.Contains("links.txt"));
}

TEST(LinkSettingsFile, NoFileAnywhereSetsNothing) {
    Folders f;
    const LinkSettings settings = f.Load();
    for (int key = 0; key < kLinkKeys; ++key) EXPECT_FALSE(settings.Configured(LinkKey(key)));
    EXPECT_TRUE(f.log.Lines().empty());
}

// The file that ships names every key, all left unset, and nothing in it
// is taken for a bad line.
TEST(LinkSettingsFile, TheShippedFileNamesEveryKeyAndSetsNone) {
    const std::string path = std::string(KRUGL_TEST_DIR) + "/../../assets/links.txt";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    Log log;
    const LinkSettings settings = LinkSettings::Parse(text, log);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    for (int key = 0; key < kLinkKeys; ++key) {
        const std::string name = LinkSettings::KeyName(LinkKey(key));
        // The leading line break ties the name to the start of a line, so a key mentioned inside a
        // comment does not count. A key on the very first line of the file would not be found
        // either.
        EXPECT_NE(text.find("\n" + name + "="), std::string::npos) << name;
        EXPECT_FALSE(settings.Configured(LinkKey(key))) << name;
    }
}

}  // namespace
