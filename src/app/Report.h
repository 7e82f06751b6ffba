#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AnswerHistory.h"

namespace krugl {

// `FILE.csv` beside `FILE.html` (or beside any other name, ".csv" added).
std::string CsvPathBeside(const std::string& htmlPath);

// Reads the answer history of the data folder and writes the parents'
// report to htmlPath and every answer to the CSV beside it. On failure
// returns false with one line in `error`.
bool WriteReport(const std::string& dataDir, const std::string& htmlPath, std::int64_t nowTicks,
                 std::string* error);
// The same from answers at hand.
bool WriteReportOf(const std::vector<AnswerRecord>& answers, const std::string& htmlPath, std::int64_t nowTicks,
                   std::string* error);

}  // namespace krugl
