/*
 * Runs the headless driver on short scripts and checks its exit code, its replies and what it
 * leaves on disk. One test feeds the script through a stream buffer that calls back before each
 * line, so the data folder can be spoiled between two commands. The other points the temp and home
 * folders at empty ones and looks into them during and after the driver's life.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/HeadlessDriver.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

// Hands the driver its script a line at a time and runs `before(i)` just
// before line i is read, so a test can change the world between commands.
class SteppedScript : public std::streambuf {
public:
    SteppedScript(std::vector<std::string> lines, std::function<void(std::size_t)> before)
        : lines_(std::move(lines)), before_(std::move(before)) {}

private:
    // The stream calls this when it has used up the line it was given. A single line is handed out
    // at a time, since a longer buffer would let later lines be read before their callback ran.
    int_type underflow() override {
        if (next_ >= lines_.size()) return traits_type::eof();
        before_(next_);
        current_ = lines_[next_++] + "\n";
        // The stream reads straight from current_, so the string must stay unchanged until the
        // next call.
        setg(current_.data(), current_.data(), current_.data() + current_.size());
        return traits_type::to_int_type(current_[0]);
    }

    std::vector<std::string> lines_;
    std::function<void(std::size_t)> before_;
    std::string current_;
    std::size_t next_ = 0;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(HeadlessDriver, ARestartThatCannotBootEndsTheRun) {
    TempDir dir;
    const std::string data = dir.File("data");
    Options options;
    options.headless = true;
    options.dataDir = data;
    std::ostringstream out;
    HeadlessDriver driver(options, out);
    SteppedScript script({"frames 1", "restart", "state", "frames 1"}, [&](std::size_t line) {
        if (line != 1) return;
        std::filesystem::remove_all(data);
        std::ofstream(data) << "not a folder";
    });
    std::istream in(&script);
    EXPECT_EQ(driver.Run(in), 1);
    const std::vector<std::string> replies = Lines(out.str());
    ASSERT_EQ(replies.size(), 2u) << out.str();
    EXPECT_EQ(replies[0], "ok");
    EXPECT_EQ(replies[1].rfind("error: ", 0), 0u) << replies[1];
}

TEST(HeadlessDriver, WithoutADataFolderARunPlaysInItsOwnAndLeavesNothing) {
    TempDir dir;
    const std::string temp = dir.File("tmp"), home = dir.File("home");
    std::filesystem::create_directories(temp);
    std::filesystem::create_directories(home);
    setenv("TMPDIR", temp.c_str(), 1);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    {
        Options options;
        options.headless = true;
        std::ostringstream out;
        HeadlessDriver driver(options, out);
        std::istringstream in("frames 2\nrestart\nstate\n");
        EXPECT_EQ(driver.Run(in), 0) << out.str();
        EXPECT_NE(out.str().find("\"startReset\":1"), std::string::npos);
        // Counted after the script's restart but while the driver still lives: both boots shared
        // one folder. The closing brace destroys the driver, and the folder must be gone after it.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp), {}), 1) << "one folder for the run";
    }
    unsetenv("TMPDIR");
    unsetenv("XDG_DATA_HOME");
    EXPECT_TRUE(std::filesystem::is_empty(temp));
    EXPECT_TRUE(std::filesystem::is_empty(home));
}

}  // namespace
}  // namespace krugl
