#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/Log.h"
#include "support/TempDir.h"

namespace krugl {
namespace {

struct EventsKit {
    TempDir dir;
    Log log;
    Files files = *Files::Open(dir.Path(), nullptr);

    std::string Kept() const { return files.Read(JsonLinesAnalytics::kFileName).value_or("<none>"); }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(Kept());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

std::string Numbered(int i) { return AnalyticsEventJson("e", {{"n", std::to_string(i)}}); }

TEST(JsonLinesAnalytics, EachEventIsOneLineOfItsNameAndTextParameters) {
    EventsKit kit;
    JsonLinesAnalytics analytics(kit.files, kit.log);
    analytics.LogAppEvent("stage_completed", {});
    analytics.LogAppEvent("player_lvl", {{"lvl", "10"}});
    analytics.LogAppEvent("odd \"name\"\\", {{"a", "1"}, {"b", "line\nbreak"}});
    EXPECT_EQ(kit.Kept(),
              "{\"name\":\"stage_completed\",\"parameters\":{}}\n"
              "{\"name\":\"player_lvl\",\"parameters\":{\"lvl\":\"10\"}}\n"
              "{\"name\":\"odd \\\"name\\\"\\\\\",\"parameters\":{\"a\":\"1\",\"b\":\"line\\u000abreak\"}}\n");
}

// Past the bound the older half goes; the file never grows beyond it and
// keeps whole lines, the newest last.
TEST(JsonLinesAnalytics, PastItsBoundTheFileKeepsTheNewerHalfOfItsLines) {
    EventsKit kit;
    const std::size_t line = Numbered(100).size() + 1;
    const std::size_t bound = 10 * line;
    JsonLinesAnalytics analytics(kit.files, kit.log, bound);
    for (int i = 100; i < 130; ++i) {
        analytics.LogAppEvent("e", {{"n", std::to_string(i)}});
        ASSERT_LE(kit.Kept().size(), bound) << i;
        ASSERT_EQ(kit.Lines().back(), Numbered(i));
    }
    const std::vector<std::string> lines = kit.Lines();
    EXPECT_EQ(kit.Kept().size(), lines.size() * line);
    // The eleventh line of a full file trims it to the newest five: the
    // last trim, at 128, kept 124 to 128, and 129 came after.
    EXPECT_EQ(lines.front(), Numbered(124));
    EXPECT_EQ(lines.size(), 6u);
}

// A file the game cannot read is never written over; what cannot be
// written is lost and told once, and the service goes on.
TEST(JsonLinesAnalytics, AFileThatCannotBeReadOrWrittenIsLeftAloneAndToldOnce) {
    EventsKit kit;
    std::filesystem::create_directory(kit.dir.File(JsonLinesAnalytics::kFileName));
    JsonLinesAnalytics analytics(kit.files, kit.log);
    analytics.LogAppEvent("stage_completed", {});
    analytics.LogAppEvent("stage_lost", {});
    int told = 0;
    for (const LogLine& l : kit.log.Lines()) told += l.text.find("События не записаны") != std::string::npos;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(std::filesystem::is_directory(kit.dir.File(JsonLinesAnalytics::kFileName)));

    Files::InjectDiskFull(true);
    EventsKit full;
    JsonLinesAnalytics lost(full.files, full.log);
    lost.LogAppEvent("stage_completed", {});
    Files::InjectDiskFull(false);
    EXPECT_TRUE(full.log.Contains("События не записаны в events.jsonl: запись не удалась"));
    lost.LogAppEvent("stage_lost", {});
    EXPECT_EQ(full.Lines(), std::vector<std::string>{AnalyticsEventJson("stage_lost", {})});
}

// A line left without its end (an editor, a copied file) is ended, not
// joined to the next event.
TEST(JsonLinesAnalytics, AnUnendedLastLineIsEndedBeforeTheNextEvent) {
    EventsKit kit;
    std::ofstream(kit.dir.File(JsonLinesAnalytics::kFileName)) << "{\"name\":\"old\"}";
    JsonLinesAnalytics analytics(kit.files, kit.log);
    analytics.LogAppEvent("new", {});
    EXPECT_EQ(kit.Lines(), (std::vector<std::string>{"{\"name\":\"old\"}", AnalyticsEventJson("new", {})}));
}

}  // namespace
}  // namespace krugl
