#pragma once
#include <string>
#include <vector>

#include "platform/AnswerHistory.h"

namespace krugl {

// Every answer as one CSV row under a header, UTF-8 with a byte-order mark
// so that a spreadsheet reads the Russian right; a field holding a comma,
// a quote or a line break is quoted, its quotes doubled.
std::string AnswersCsv(const std::vector<AnswerRecord>& answers);
std::string CsvField(const std::string& text);

}  // namespace krugl
