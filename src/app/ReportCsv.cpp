/*
 * Turns the answer history into the text of a CSV file. AnswersCsv writes a header and then one
 * CRLF-ended row per answer, passing each value through CsvField so that a comma or quote in a
 * task or a typed answer cannot shift the columns.
 */
#include "app/ReportCsv.h"

#include <cstdio>
#include <utility>

#include "platform/Clock.h"

namespace krugl {
namespace {

// In words: a spreadsheet takes a field that starts with "+" for a formula.
std::string OperationWords(const std::string& signs) {
    // The subtraction sign is U+2212, so an ASCII hyphen in signs matches nothing.
    const std::pair<const char*, const char*> words[] = {
        {"+", "сложение"}, {"\u2212", "вычитание"}, {"\u00d7", "умножение"}, {"\u00f7", "деление"}};
    std::string text;
    for (const auto& [sign, word] : words) {
        // Words follow the table's order, not that of the signs, and each comes once: "×+×" gives
        // "сложение и умножение".
        if (signs.find(sign) == std::string::npos) continue;
        text += (text.empty() ? "" : " и ") + std::string(word);
    }
    return text;
}

}  // namespace

std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    // A field 5"6 comes out as "5""6".
    for (char ch : text) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return quoted + "\"";
}

std::string AnswersCsv(const std::vector<AnswerRecord>& answers) {
    std::string csv =
        "\xEF\xBB\xBF"
        "время (UTC),мир,этап,сложность,задача,действия,наибольшее число,верный ответ,ответ ребёнка,верно,"
        "секунды\r\n";
    for (const AnswerRecord& a : answers) {
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.2f", a.seconds);
        // The order must match the column names in the header above; a new column needs a change
        // in both.
        const std::string fields[] = {DateTimeText(a.utcTicks, ' '),
                                      std::to_string(a.world),
                                      std::to_string(a.stage),
                                      std::to_string(a.difficulty),
                                      a.task,
                                      OperationWords(a.operations),
                                      std::to_string(a.largestOperand),
                                      std::to_string(a.rightAnswer),
                                      a.typedAnswer,
                                      a.right ? "да" : "нет",
                                      seconds};
        bool first = true;
        for (const std::string& field : fields) {
            if (!first) csv += ',';
            csv += CsvField(field);
            first = false;
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace krugl
