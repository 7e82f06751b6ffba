#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/Assets.h"

namespace krugl {
namespace {

// Where the game takes its pictures and fonts from, given the option, the
// running program's path and the folders that are there.
TEST(AssetDir, TheOptionWinsThenTheInstalledFolderThenTheBuildsOwn) {
    const std::string built = "/src/krugl/assets";
    struct Case {
        const char* option;
        const char* executable;
        std::set<std::string> folders;
        std::string expected;
    };
    const Case cases[] = {
        {"", "/usr/bin/krugl", {"/usr/share/krugl"}, "/usr/share/krugl"},
        {"", "/opt/k/bin/krugl", {"/opt/k/share/krugl", "/usr/share/krugl"}, "/opt/k/share/krugl"},
        {"", "/tmp/root/usr/bin/krugl", {"/tmp/root/usr/share/krugl"}, "/tmp/root/usr/share/krugl"},
        // A build tree has no share/krugl beside it.
        {"", "/src/krugl/build/release/krugl", {"/usr/share/krugl"}, built},
        {"", "/usr/bin/krugl", {}, built},
        {"", "/usr/bin/krugl", {"/usr/krugl", "/share/krugl", "/usr/bin/share/krugl"}, built},
        // The program's path is unknown, or not one to build on.
        {"", "", {"/share/krugl", "share/krugl", "../share/krugl"}, built},
        {"", "bin/krugl", {"share/krugl"}, built},
        {"", "krugl", {"../share/krugl", "/share/krugl"}, built},
        {"my/art", "/usr/bin/krugl", {"/usr/share/krugl"}, "my/art"},
        {"/home/a/art", "", {}, "/home/a/art"},
    };
    for (const Case& c : cases) {
        const auto isFolder = [&](const std::string& dir) { return c.folders.count(dir) > 0; };
        EXPECT_EQ(ChooseAssetDir(c.option, c.executable, built, isFolder), c.expected)
            << "option '" << c.option << "', program '" << c.executable << "'";
    }
}

}  // namespace
}  // namespace krugl
