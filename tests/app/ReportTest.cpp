/*
 * Checks the learning report in its two forms, CSV and HTML, and the command line that asks for
 * it. Records made by Answer go straight into AnswersCsv, or through BuildLearningFigures into
 * ReportHtml. Their time hangs on the fixed kNow, so dates in the output can be compared as text.
 * The last two tests cover the path of the CSV and the options that may stand beside --report.
 */
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Report.h"
#include "app/ReportCsv.h"
#include "app/ReportHtml.h"
#include "platform/Clock.h"
#include "tasks/LearningFigures.h"

namespace krugl {
namespace {

constexpr std::int64_t kNow = Clock::kUnixEpochTicks + 1'773'144'000LL * Clock::kTicksPerSecond;  // 2026-03-10 12:00

AnswerRecord Answer(const std::string& task, const std::string& typed, bool right) {
    AnswerRecord a;
    // One hour before kNow, which the CSV rows show as 11:00:00.
    a.utcTicks = kNow - 3600 * Clock::kTicksPerSecond;
    a.task = task;
    a.operations = "+";
    a.largestOperand = 3;
    a.rightAnswer = 5;
    a.typedAnswer = typed;
    a.right = right;
    a.seconds = 2.5;
    return a;
}

TEST(ReportCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    // A comma, a quote, a line feed or a carriage return calls for quotes, and quotes inside are
    // doubled. Spaces and an empty text do not.
    const std::pair<const char*, const char*> cases[] = {
        {"2 + 3", "2 + 3"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\r", "\"cr\r\""},
        {"", ""},
    };
    for (const auto& [text, field] : cases) EXPECT_EQ(CsvField(text), field) << text;
}

TEST(ReportCsv, OneRowPerAnswerUnderAHeader) {
    const std::string csv = AnswersCsv({Answer("2 + 3", "5", true), Answer("1, 2", "-4", false)});
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    std::vector<std::string> lines;
    // Collects only what ends in CRLF: a last row without its line end would be missed, and the
    // count of three, the header and two rows, would fail.
    for (std::size_t at = 0, end; (end = csv.find("\r\n", at)) != std::string::npos; at = end + 2) {
        lines.push_back(csv.substr(at, end - at));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "2026-03-10 11:00:00,0,0,0,2 + 3,сложение,3,5,5,да,2.50");
    EXPECT_EQ(lines[2], "2026-03-10 11:00:00,0,0,0,\"1, 2\",сложение,3,5,-4,нет,2.50");
}

TEST(ReportHtml, TextFromTheDataIsEscapedAndThePageStandsAlone) {
    // The & of the text must be replaced once and before the other characters, or together with
    // them; otherwise the & of a finished entity would be escaped again.
    EXPECT_EQ(EscapeHtml("<b>\"x\" & 'y'</b>"), "&lt;b&gt;&quot;x&quot; &amp; &#39;y&#39;&lt;/b&gt;");
    std::vector<AnswerRecord> answers(3, Answer("2 + 3", "4", false));
    answers.push_back(Answer("<script>alert(1)</script>", "4", false));
    const std::string html = ReportHtml(BuildLearningFigures(answers, kNow), kNow);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    // Without src and href attributes the page points to no other file, so it can be moved or sent
    // alone.
    EXPECT_EQ(html.find("src="), std::string::npos);
    EXPECT_EQ(html.find("href="), std::string::npos);
    EXPECT_NE(html.find("<svg"), std::string::npos);
    EXPECT_NE(html.find("2 + 3: 3 ошибки из 3"), std::string::npos);
    EXPECT_NE(html.find("Труднее всего даётся сложение: верно 0 из 3."), std::string::npos);
}

TEST(Report, TheCsvGoesBesideTheHtml) {
    // An extension is replaced, a missing one added. A name that is nothing but ".html" counts as
    // having no extension.
    const std::pair<const char*, const char*> cases[] = {
        {"out/report.html", "out/report.csv"}, {"report", "report.csv"}, {".html", ".html.csv"}};
    for (const auto& [html, csv] : cases) EXPECT_EQ(CsvPathBeside(html), csv);
}

TEST(Report, TheOptionTakesAFileAndOnlyTheDataFolder) {
    const std::pair<std::vector<const char*>, bool> cases[] = {
        {{"krugl", "--report", "r.html"}, true},
        {{"krugl", "--report", "r.html", "--data-dir", "/tmp/k"}, true},
        {{"krugl", "--report"}, false},
        {{"krugl", "--report", "r.html", "--headless"}, false},
        {{"krugl", "--report", "r.html", "--seed", "3"}, false},
    };
    for (const auto& [args, parses] : cases) {
        std::vector<char*> argv;
        // ParseOptions takes the arguments as main gets them, as pointers to non-const char.
        for (const char* arg : args) argv.push_back(const_cast<char*>(arg));
        std::string error;
        const std::optional<Options> options = ParseOptions(int(argv.size()), argv.data(), &error);
        EXPECT_EQ(options.has_value(), parses) << error;
        if (options) {
            EXPECT_EQ(options->report, "r.html");
        }
    }
}

}  // namespace
}  // namespace krugl
