#pragma once
#include "platform/ReportWriter.h"

namespace krugl {

// The report written with the same page and CSV as `krugl --report`.
class ReportFiles final : public ReportWriter {
public:
    bool Write(const std::string& htmlPath, const std::vector<AnswerRecord>& answers, std::int64_t nowTicks,
               std::string* error) override;
};

}  // namespace krugl
