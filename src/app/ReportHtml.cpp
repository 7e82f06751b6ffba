/*
 * Builds the report page as one string, from finished figures and without touching a file.
 * ReportHtml wraps two calls of Section, one for the week and one for the month, and Section puts
 * together the sentences, the BarChart and AccuracyLine drawings and the GroupTable tables for its
 * period. Both charts share one drawing area, set by the constants below; SVG's y grows downwards,
 * so heights are subtracted from the baseline. Names and hints that come from the figures go
 * through EscapeHtml before they enter the markup.
 */
#include "app/ReportHtml.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/Clock.h"

namespace krugl {
namespace {

constexpr char kStyle[] =
    "body{font-family:sans-serif;max-width:760px;margin:24px auto;padding:0 12px;color:#2b2b2b}"
    "h1{color:#3c6e2f}h2{border-bottom:2px solid #9bc48a;padding-bottom:4px;margin-top:36px}"
    "table{border-collapse:collapse;margin:8px 0}td,th{border:1px solid #ccc;padding:4px 10px;text-align:right}"
    "td:first-child,th:first-child{text-align:left}.weakest{font-size:1.15em;color:#a33}"
    ".hint{color:#555}svg{display:block;margin:4px 0 12px}";

// One column of a BarChart; value is in the same unit as the chart's top.
struct Bar {
    std::string label;
    double value;
    std::string shown;  // over the bar; empty for none
};

// Formats one double; the format must hold exactly one floating-point conversion, and a result
// past 63 characters is cut.
std::string Format(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A dash stands for no answers at all, which also avoids dividing by a zero whole. 2 of 3 gives
// 67, and the no-break space keeps the percent sign beside its number.
std::string Percent(int part, int whole) {
    return whole > 0 ? Format("%.0f", 100.0 * part / whole) + "\u00a0%" : "—";
}

std::string DayLabel(std::int64_t ticks) {
    const LocalDateTime t = DateTimeFromTicks(ticks);
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d", t.day, t.month);
    return text;
}

std::string Duration(double seconds) {
    // Rounding comes before the split into hours, so 3590 seconds become "1 ч 0 мин" and not "60
    // мин".
    const long minutes = std::lround(seconds / 60);
    if (minutes < 60) return std::to_string(minutes) + " мин";
    return std::to_string(minutes / 60) + " ч " + std::to_string(minutes % 60) + " мин";
}

constexpr int kWidth = 700;
// The baseline lies at 180 - 24 = 156 and the plot is 180 - 18 - 24 = 138 high; the top margin
// leaves room for the value over a full bar.
constexpr int kHeight = 180;
constexpr int kTop = 18;
constexpr int kBottom = 24;
constexpr int kSide = 24;  // room for the first and the last label

// Every `labelEvery`-th label is written under its bar.
std::string BarChart(const std::vector<Bar>& bars, double top, int labelEvery) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                      "\" height=\"" + std::to_string(kHeight) + "\" role=\"img\">";
    // Seven bars get (700 - 48) / 7 = 93.1 units each. The max keeps an empty list from dividing
    // by zero.
    const double slot = double(kWidth - 2 * kSide) / double(std::max<std::size_t>(bars.size(), 1));
    const double plot = kHeight - kTop - kBottom;
    svg += "<line x1=\"0\" y1=\"" + std::to_string(kHeight - kBottom) + "\" x2=\"" + std::to_string(kWidth) +
           "\" y2=\"" + std::to_string(kHeight - kBottom) + "\" stroke=\"#888\"/>";
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // The clamp keeps a value above top inside the plot; a value of 5 under a top of 10 gives
        // a height of 69 and a y of 87.
        const double height = top > 0 ? plot * std::clamp(bars[i].value / top, 0.0, 1.0) : 0;
        const double x = kSide + slot * double(i) + slot * 0.15;
        const double y = kHeight - kBottom - height;
        svg += "<rect x=\"" + Format("%.1f", x) + "\" y=\"" + Format("%.1f", y) + "\" width=\"" +
               Format("%.1f", slot * 0.7) + "\" height=\"" + Format("%.1f", height) + "\" fill=\"#6aa84f\"/>";
        const std::string middle = Format("%.1f", x + slot * 0.35);
        if (!bars[i].shown.empty()) {
            svg += "<text x=\"" + middle + "\" y=\"" + Format("%.1f", y - 4) +
                   "\" font-size=\"12\" text-anchor=\"middle\">" + EscapeHtml(bars[i].shown) + "</text>";
        }
        // The last bar gets its label whatever its index: 30 bars with a step of 5 are labelled at
        // 0, 5, 10, 15, 20, 25 and 29.
        if (i % std::size_t(labelEvery) == 0 || i + 1 == bars.size()) {
            svg += "<text x=\"" + middle + "\" y=\"" + std::to_string(kHeight - 6) +
                   "\" font-size=\"11\" text-anchor=\"middle\" fill=\"#555\">" + EscapeHtml(bars[i].label) +
                   "</text>";
        }
    }
    return svg + "</svg>";
}

// Share of right answers per day, 0 to 100; a day without answers breaks
// the line.
std::string AccuracyLine(const PeriodFigures& period, int labelEvery) {
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(kWidth) +
                      "\" height=\"" + std::to_string(kHeight) + "\" role=\"img\">";
    const double slot = double(kWidth - 2 * kSide) / double(std::max<std::size_t>(period.perDay.size(), 1));
    const double plot = kHeight - kTop - kBottom;
    for (int percent : {0, 50, 100}) {
        // The guide lines for 0, 50 and 100 percent fall at y 156, 87 and 18.
        const std::string y = Format("%.1f", kHeight - kBottom - plot * percent / 100.0);
        svg += "<line x1=\"0\" y1=\"" + y + "\" x2=\"" + std::to_string(kWidth) + "\" y2=\"" + y +
               "\" stroke=\"#ddd\"/><text x=\"2\" y=\"" + y + "\" font-size=\"10\" fill=\"#888\">" +
               std::to_string(percent) + "</text>";
    }
    std::string points;
    // Ends the stretch of days gathered so far as its own polyline; with no points it draws
    // nothing, so several empty days in a row add nothing.
    auto flush = [&] {
        if (!points.empty()) {
            svg += "<polyline fill=\"none\" stroke=\"#3d85c6\" stroke-width=\"2\" points=\"" + points + "\"/>";
        }
        points.clear();
    };
    for (std::size_t i = 0; i < period.perDay.size(); ++i) {
        const DayFigures& day = period.perDay[i];
        const std::string x = Format("%.1f", kSide + slot * (double(i) + 0.5));
        if (i % std::size_t(labelEvery) == 0 || i + 1 == period.perDay.size()) {
            svg += "<text x=\"" + x + "\" y=\"" + std::to_string(kHeight - 6) +
                   "\" font-size=\"11\" text-anchor=\"middle\" fill=\"#555\">" + DayLabel(day.dayStartTicks) +
                   "</text>";
        }
        // Leaving here also keeps the division below from a zero count.
        if (day.answers == 0) {
            flush();
            continue;
        }
        // plot is a double, so 3 right of 4 give 156 - 103.5 = 52.5 without integer division.
        const std::string y = Format("%.1f", kHeight - kBottom - plot * day.right / day.answers);
        points += (points.empty() ? "" : " ") + x + "," + y;
        // A polyline of one point draws nothing, so the circle is what shows a day with empty days
        // on both sides.
        svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"3\" fill=\"#3d85c6\"/>";
    }
    flush();
    return svg + "</svg>";
}

std::string GroupTable(const std::vector<GroupFigures>& groups, const char* heading) {
    std::string html = std::string("<table><tr><th>") + heading +
                       "</th><th>ответов</th><th>верных</th><th>точность</th><th>обычное время ответа</th></tr>";
    for (const GroupFigures& group : groups) {
        const std::string name = group.sign.empty() ? group.name : group.sign + " " + group.name;
        html += "<tr><td>" + EscapeHtml(name) + "</td><td>" + std::to_string(group.answers) + "</td><td>" +
                std::to_string(group.right) + "</td><td>" + Percent(group.right, group.answers) + "</td><td>" +
                (group.answers > 0 ? Format("%.1f", group.medianSeconds) + " с" : "—") + "</td></tr>";
    }
    return html + "</table>";
}

std::vector<Bar> AccuracyBars(const std::vector<GroupFigures>& groups) {
    std::vector<Bar> bars;
    for (const GroupFigures& group : groups) {
        const std::string label = group.sign.empty() ? group.name : group.sign + " " + group.name;
        // Accuracy is multiplied by 100 to match the top of 100 that Section passes to BarChart.
        bars.push_back({label, 100 * group.Accuracy(), Percent(group.right, group.answers)});
    }
    return bars;
}

std::string Section(const PeriodFigures& period) {
    // A week has room for every date, a longer period for each fifth.
    const int labelEvery = period.days <= 7 ? 1 : 5;
    std::string html = "<section><h2>Последние " + std::to_string(period.days) + " дней</h2>";
    html += "<p>Ответов: " + std::to_string(period.answers) + ", верных: " + std::to_string(period.right) + " (" +
            Percent(period.right, period.answers) + "). Время игры: " + Duration(period.secondsPlayed) + ".</p>";
    // Without answers the charts and tables are left out. An early return has to close the section
    // element itself, as here and at the empty list of facts below.
    if (period.answers == 0) return html + "<p>В эти дни ребёнок не решал примеры.</p></section>";
    if (const GroupFigures* weakest = period.WeakestOperation()) {
        html += "<p class=\"weakest\">Труднее всего даётся " + EscapeHtml(weakest->name) + ": верно " +
                std::to_string(weakest->right) + " из " + std::to_string(weakest->answers) + ".</p>";
    }
    std::vector<Bar> minutes, answers;
    // Starting at 1 keeps the tops above zero and small days small: if the longest day is half a
    // minute, its bar reaches half the height.
    double mostMinutes = 1, mostAnswers = 1;
    for (const DayFigures& day : period.perDay) {
        const double played = day.secondsPlayed / 60;
        const bool few = period.days <= 7;
        // Numbers over the bars appear only in the short period, and a zero gets none.
        minutes.push_back({DayLabel(day.dayStartTicks), played, few && played > 0 ? Format("%.0f", played) : ""});
        answers.push_back({DayLabel(day.dayStartTicks), double(day.answers),
                           few && day.answers > 0 ? std::to_string(day.answers) : ""});
        mostMinutes = std::max(mostMinutes, played);
        mostAnswers = std::max(mostAnswers, double(day.answers));
    }
    html += "<h3>Время игры по дням, минут</h3>" + BarChart(minutes, mostMinutes, labelEvery);
    html += "<h3>Ответов по дням</h3>" + BarChart(answers, mostAnswers, labelEvery);
    html += "<h3>Доля верных ответов по дням, %</h3>" + AccuracyLine(period, labelEvery);
    html += "<h3>По действиям</h3>" + BarChart(AccuracyBars(period.perOperation), 100, 1) +
            GroupTable(period.perOperation, "действие");
    html += "<h3>По величине чисел в примере</h3>" + BarChart(AccuracyBars(period.perRange), 100, 1) +
            GroupTable(period.perRange, "наибольшее число");
    html += "<h3>Самые трудные примеры</h3>";
    if (period.weakest.empty()) return html + "<p>Ошибок не было.</p></section>";
    html += "<ol>";
    for (const WeakFact& fact : period.weakest) {
        html += "<li><b>" + EscapeHtml(fact.Text()) + "</b>. <span class=\"hint\">" + EscapeHtml(fact.hint) +
                "</span></li>";
    }
    return html + "</ol></section>";
}

}  // namespace

std::string EscapeHtml(const std::string& text) {
    std::string safe;
    // One pass over the input, so the ampersand of an added entity is not escaped again: a<b gives
    // a&lt;b. Bytes of UTF-8 letters are left as they are, since they never equal an ASCII
    // character.
    for (char ch : text) {
        switch (ch) {
        case '&': safe += "&amp;"; break;
        case '<': safe += "&lt;"; break;
        case '>': safe += "&gt;"; break;
        case '"': safe += "&quot;"; break;
        case '\'': safe += "&#39;"; break;
        default: safe += ch;
        }
    }
    return safe;
}

std::string ReportHtml(const LearningFigures& figures, std::int64_t nowTicks) {
    std::string html = "<!DOCTYPE html>\n<html lang=\"ru\"><head><meta charset=\"utf-8\">"
                       "<title>Кругл: что решал ребёнок</title><style>";
    html += kStyle;
    html += "</style></head><body><h1>Кругл: что решал ребёнок</h1>";
    html += "<p>Отчёт составлен " + DateTimeText(nowTicks, ' ') +
            " (UTC). Он собран из ответов, которые хранятся только на этом устройстве; игра никуда их не "
            "отправляет. Все ответы по одному — в таблице CSV рядом с этим файлом.</p>";
    html += Section(figures.week) + Section(figures.month);
    return html + "<p class=\"hint\">«Обычное время ответа» — медиана: половина ответов быстрее, половина "
                  "медленнее. В примере из нескольких действий ошибка засчитывается каждому его шагу.</p>"
                  "</body></html>\n";
}

}  // namespace krugl
