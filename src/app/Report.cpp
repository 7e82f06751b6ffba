/*
 * Gathers the answer history, turns it into figures and writes two files: an HTML page and a CSV
 * beside it. WriteReport finds the data folder and reads the answers, then hands over to
 * WriteReportOf, which does the writing for both entry points.
 */
#include "app/Report.h"

#include <fstream>
#include <optional>
#include <vector>

#include "app/ReportCsv.h"
#include "app/ReportHtml.h"
#include "platform/Files.h"
#include "platform/SqliteAnswerHistory.h"
#include "tasks/LearningFigures.h"

namespace krugl {
namespace {

bool WriteFile(const std::string& path, const std::string& content, std::string* error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    // Closing flushes what is still buffered, so the test below catches a write that fails only
    // then, as well as a failed open.
    out.close();
    if (out) return true;
    *error = "cannot write " + path;
    return false;
}

}  // namespace

std::string CsvPathBeside(const std::string& htmlPath) {
    constexpr std::string_view kHtml = ".html";
    // "week.html" gives "week.csv"; a bare ".html" is too short and becomes ".html.csv".
    if (htmlPath.size() > kHtml.size() && htmlPath.ends_with(kHtml)) {
        return htmlPath.substr(0, htmlPath.size() - kHtml.size()) + ".csv";
    }
    return htmlPath + ".csv";
}

bool WriteReport(const std::string& dataDir, const std::string& htmlPath, std::int64_t nowTicks,
                 std::string* error) {
    const std::string dir = dataDir.empty() ? Files::DefaultDir() : dataDir;
    const std::optional<Files> folder = Files::OpenToRead(dir);
    if (!folder) {
        *error = "there is no data folder " + dir;
        return false;
    }
    const std::optional<std::vector<AnswerRecord>> answers = ReadAnswerFile(folder->PathOf("answers.sqlite"), error);
    return answers && WriteReportOf(*answers, htmlPath, nowTicks, error);
}

bool WriteReportOf(const std::vector<AnswerRecord>& answers, const std::string& htmlPath, std::int64_t nowTicks,
                   std::string* error) {
    const LearningFigures figures = BuildLearningFigures(answers, nowTicks);
    // If the CSV fails, the page is already written and stays.
    return WriteFile(htmlPath, ReportHtml(figures, nowTicks), error) &&
           WriteFile(CsvPathBeside(htmlPath), AnswersCsv(answers), error);
}

}  // namespace krugl
