#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/AnswerHistory.h"

namespace krugl {

// Writes the parents' report for the game: the HTML page at a path and the
// CSV of every answer beside it. The runner supplies it; the game itself
// writes no files.
class ReportWriter {
public:
    virtual ~ReportWriter() = default;
    // On failure returns false with one line in `error`.
    virtual bool Write(const std::string& htmlPath, const std::vector<AnswerRecord>& answers, std::int64_t nowTicks,
                       std::string* error) = 0;
};

}  // namespace krugl
