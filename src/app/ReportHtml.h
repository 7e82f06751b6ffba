#pragma once
#include <cstdint>
#include <string>

#include "tasks/LearningFigures.h"

namespace krugl {

// The parents' report: one self-contained HTML page in Russian with the
// figures of the last 7 and 30 days as inline SVG charts and tables; no
// scripts, no outside files.
std::string ReportHtml(const LearningFigures& figures, std::int64_t nowTicks);
// Text made safe to stand in HTML, also inside a quoted attribute.
std::string EscapeHtml(const std::string& text);

}  // namespace krugl
