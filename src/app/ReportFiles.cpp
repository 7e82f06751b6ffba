/*
 * Passes a write through the ReportWriter interface on to WriteReportOf, with the arguments
 * reordered.
 */
#include "app/ReportFiles.h"

#include "app/Report.h"

namespace krugl {

bool ReportFiles::Write(const std::string& htmlPath, const std::vector<AnswerRecord>& answers, std::int64_t nowTicks,
                        std::string* error) {
    return WriteReportOf(answers, htmlPath, nowTicks, error);
}

}  // namespace krugl
