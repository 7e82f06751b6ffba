/*
 * Draws the figures of a period on two pages: bars per day, accuracy per operation and a table by
 * number range on one, the weakest facts with hints on the other. The Build functions create the
 * objects once, under names made of a prefix and an index; the Show functions find them by the
 * same names and change their text, size, place and visibility. A name changed on one side must
 * therefore change on the other. Positions are relative to the page, with y growing downwards.
 */
#include "ui/screens/ParentsCharts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "tasks/LearningFigures.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

// The number of bars made for each chart; days of a longer period would get a slot but no bar.
constexpr int kMostDays = 30;
constexpr float kChartWidth = 460;
constexpr float kChartHeight = 58;
constexpr float kBarTrack = 170;  // an operation's accuracy bar at 100 %
constexpr Color kTrack = Color::Rgb(226, 220, 236);
constexpr Color kTimeBar = style::kTimerFill;
constexpr Color kAnswersBar = style::kSign;

// The name is the prefix of the names of the chart's objects, and top is the y that the tallest
// bar reaches. The caption lies above it, the axis texts below the bars.
struct DayChart {
    const char* name;
    float top;
    Color color;
};
constexpr DayChart kTimeChart{"ParentsTime", -265, kTimeBar};
constexpr DayChart kAnswersChart{"ParentsAnswers", -146, kAnswersBar};

constexpr float kOperationsTop = -28;
constexpr float kRangesTop = 92;
constexpr const char* kRangeColumns[] = {"Числа", "Ответов", "Верно", "Время"};
constexpr float kRangeColumnX[] = {-170, -50, 60, 170};
constexpr int kRangeRows = 4;
constexpr float kFactsTop = -300;
constexpr float kFactStep = 52;

std::string BarName(const DayChart& chart, int day) { return std::string(chart.name) + "Bar" + std::to_string(day); }
// Row 0 holds the column titles, so the figures start at row 1.
std::string RangeCellName(int row, int column) {
    return "ParentsRange" + std::to_string(row) + "Cell" + std::to_string(column);
}
// The divisor is at least 1, so no answers give 0 % and not a division by zero; 7 of 9 give 77.8,
// shown as 78 %.
std::string Percent(int right, int answers) {
    return std::to_string(int(std::lround(100.0 * right / std::max(answers, 1)))) + " %";
}

SceneObject& Caption(Scene& scene, const std::string& name, float y, SceneObject& page, int z) {
    SceneObject& caption = MakeText(scene, name, "", {0, y}, {460, 24}, style::kTextSmall, style::kInk, z, &page);
    caption.text->shrinkToFit = true;
    return caption;
}

SceneObject& SmallText(Scene& scene, const std::string& name, Vec2 at, Vec2 box, SceneObject& page, int z,
                       Align align = Align::Center) {
    SceneObject& text = MakeText(scene, name, "", at, box, 16, style::kInk, z, &page, align);
    text.text->bold = false;
    return text;
}

void BuildDayChart(Scene& scene, const DayChart& chart, SceneObject& page, int z) {
    Caption(scene, std::string(chart.name) + "Caption", chart.top - 22, page, z);
    // The line is 2 high and centred 1 below the bars' area, so its upper edge is where the bars
    // stand.
    MakePanel(scene, std::string(chart.name) + "Base", {0, chart.top + kChartHeight + 1}, {kChartWidth, 2},
              style::kInk, 0, z, &page);
    // Size and place are placeholders here: they depend on the number of days, which ShowDayChart
    // gets with its values.
    for (int day = 0; day < kMostDays; ++day)
        MakePanel(scene, BarName(chart, day), {0, 0}, {1, 1}, chart.color, 2, z, &page);
    const float axis = chart.top + kChartHeight + 13;
    SmallText(scene, std::string(chart.name) + "From", {-130, axis}, {200, 20}, page, z, Align::Left);
    SmallText(scene, std::string(chart.name) + "To", {130, axis}, {200, 20}, page, z, Align::Right).text->text =
        "сегодня";
}

// The bars of `values`, oldest on the left, the tallest the chart's height.
void ShowDayChart(Scene& scene, const DayChart& chart, const std::vector<double>& values, const std::string& caption) {
    // There must be at least one value, since the result of max_element is dereferenced. The floor
    // of 1 avoids a division by zero when all days are idle and keeps a small maximum small: half
    // a minute gives a bar of half the height, 29.
    const double most = std::max(1.0, *std::max_element(values.begin(), values.end()));
    // Seven days give slots of about 65.7 with bars 46 wide, thirty give 15.3 with bars 10.7 wide.
    const float slot = kChartWidth / float(values.size());
    for (int day = 0; day < kMostDays; ++day) {
        SceneObject* bar = scene.FindObject(BarName(chart, day));
        // The size is tested first, so that values is not read past its end. Bars left over from a
        // longer period are hidden this way.
        const bool used = day < int(values.size()) && values[day] > 0;
        Show(bar, used);
        if (!used) continue;
        // A day above zero gets a height of at least 2: one answer beside a day of 100 would
        // otherwise be 0.58 high and hardly seen.
        const float height = std::max(2.0f, float(values[day] / most) * kChartHeight);
        bar->shape->size = {slot * 0.7f, height};
        // The position is the bar's centre, so half the height is taken off to keep the lower edge
        // of every bar at top + kChartHeight.
        bar->transform.position = {-kChartWidth / 2 + slot * (day + 0.5f), chart.top + kChartHeight - height / 2};
    }
    SetText(scene.FindObject(std::string(chart.name) + "Caption"), caption);
    // The last value is today's, so a chart of seven days begins 6 days ago.
    SetText(scene.FindObject(std::string(chart.name) + "From"), std::to_string(values.size() - 1) + " дн. назад");
}

void BuildOperations(Scene& scene, SceneObject& page, int z) {
    Caption(scene, "ParentsOperationsCaption", kOperationsTop - 26, page, z).text->text =
        "Верные ответы и среднее время по действиям";
    for (int row = 0; row < kParentsOperationRows; ++row) {
        const float y = kOperationsTop + 30 * row;
        MakeText(scene, ParentsOperationName(row), "", {-160, y}, {150, 26}, style::kTextSmall, style::kInk, z,
                 &page, Align::Left);
        MakePanel(scene, "ParentsOperation" + std::to_string(row) + "Track", {10, y}, {kBarTrack, 18}, kTrack, 6, z,
                  &page);
        MakePanel(scene, "ParentsOperation" + std::to_string(row) + "Fill", {10, y}, {kBarTrack, 18}, style::kCheck,
                  6, z + 1, &page);
        SmallText(scene, ParentsOperationNumbers(row), {175, y}, {130, 26}, page, z, Align::Left).text->shrinkToFit =
            true;
    }
}

void ShowOperations(Scene& scene, const PeriodFigures& period) {
    // Rows past the period's operations are hidden whole; an operation past the last row is not
    // drawn.
    for (int row = 0; row < kParentsOperationRows; ++row) {
        const bool used = row < int(period.perOperation.size());
        const std::string prefix = "ParentsOperation" + std::to_string(row);
        for (const char* part : {"Name", "Track", "Fill", "Numbers"}) Show(scene.FindObject(prefix + part), used);
        if (!used) continue;
        const GroupFigures& op = period.perOperation[row];
        SetText(scene.FindObject(ParentsOperationName(row)), op.sign + " " + op.name);
        // With no answers the median time is left out and the row reads just "0 из 0".
        const std::string numbers = std::to_string(op.right) + " из " + std::to_string(op.answers) +
                                    (op.answers > 0 ? " · " + SecondsText(op.medianSeconds) : "");
        SetText(scene.FindObject(ParentsOperationNumbers(row)), numbers);
        SceneObject& fill = *scene.FindObject(prefix + "Fill");
        const float width = kBarTrack * float(op.Accuracy());
        // Overrides the Show above: at 0 % just the track remains. Otherwise the bar is at least
        // 12 wide, so accuracies below about 7 % look alike.
        fill.active = width > 0;
        fill.shape->size.x = std::max(width, 12.0f);
        // Keeps the bar's left edge on the track's, at 10 - 85 = -75, whatever its width: half
        // right gives a width of 85 and a centre at -32.5.
        fill.transform.position.x = 10 - kBarTrack / 2 + fill.shape->size.x / 2;
    }
}

void BuildRanges(Scene& scene, SceneObject& page, int z) {
    Caption(scene, "ParentsRangesCaption", kRangesTop, page, z).text->text = "По величине чисел в примере";
    for (int row = 0; row <= kRangeRows; ++row) {
        for (int column = 0; column < int(std::size(kRangeColumns)); ++column) {
            SceneObject& cell = SmallText(scene, RangeCellName(row, column), {kRangeColumnX[column], kRangesTop + 26 + 22 * row},
                                          {110, 22}, page, z);
            if (row == 0) {
                cell.text->text = kRangeColumns[column];
                cell.text->bold = true;
            }
        }
    }
}

void ShowRanges(Scene& scene, const PeriodFigures& period) {
    for (int row = 0; row < kRangeRows && row < int(period.perRange.size()); ++row) {
        const GroupFigures& range = period.perRange[row];
        // A range without answers shows dashes, so that it is not read as 0 % right in no time.
        const bool any = range.answers > 0;
        const std::string cells[] = {range.name, std::to_string(range.answers),
                                     any ? Percent(range.right, range.answers) : "—",
                                     any ? SecondsText(range.medianSeconds) : "—"};
        for (int column = 0; column < int(std::size(cells)); ++column)
            SetText(scene.FindObject(RangeCellName(row + 1, column)), cells[column]);
    }
}

}  // namespace

std::string SecondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f с", seconds);
    std::string result = text;
    // Gives the decimal comma: 4.12 is printed as 4.1 and becomes 4,1. Under a locale that prints
    // a comma itself there is nothing to replace.
    std::replace(result.begin(), result.end(), '.', ',');
    return result;
}

std::string PlayedText(double seconds) {
    // Rounding comes before the split into hours, so the minutes never show as 60: 3590 seconds
    // round to 60 minutes and read "1 ч 0 мин".
    const long minutes = std::lround(seconds / 60);
    if (minutes < 60) return std::to_string(minutes) + " мин";
    return std::to_string(minutes / 60) + " ч " + std::to_string(minutes % 60) + " мин";
}

void BuildParentsCharts(Scene& scene, SceneObject& page, int z) {
    MakeText(scene, kParentsSummary, "", {0, -340}, {470, 26}, style::kTextSmall, style::kInk, z, &page)
        .text->shrinkToFit = true;
    MakeText(scene, kParentsWeakest, "", {0, -312}, {470, 26}, style::kTextSmall, style::kClearDark, z, &page)
        .text->shrinkToFit = true;
    BuildDayChart(scene, kTimeChart, page, z);
    BuildDayChart(scene, kAnswersChart, page, z);
    BuildOperations(scene, page, z);
    BuildRanges(scene, page, z);
}

void ShowParentsCharts(Scene& scene, const PeriodFigures& period) {
    SetText(scene.FindObject(kParentsSummary),
            "Ответов: " + std::to_string(period.answers) + ", верных: " + std::to_string(period.right) + " (" +
                Percent(period.right, period.answers) + "). В игре: " + PlayedText(period.secondsPlayed) + ".");
    // May be null; the empty text then clears what an earlier period left in the line.
    const GroupFigures* weakest = period.WeakestOperation();
    SetText(scene.FindObject(kParentsWeakest),
            weakest ? "Труднее всего даётся " + weakest->name + ": верно " + std::to_string(weakest->right) + " из " +
                          std::to_string(weakest->answers) + "."
                    : "");
    std::vector<double> minutes, answers;
    // mostMinutes holds seconds, unlike the values in minutes, because PlayedText takes seconds
    // and rounds them itself.
    double mostMinutes = 0, mostAnswers = 0;
    for (const DayFigures& day : period.perDay) {
        minutes.push_back(day.secondsPlayed / 60);
        answers.push_back(day.answers);
        mostMinutes = std::max(mostMinutes, day.secondsPlayed);
        mostAnswers = std::max(mostAnswers, double(day.answers));
    }
    ShowDayChart(scene, kTimeChart, minutes, "Время в игре по дням (больше всего " + PlayedText(mostMinutes) + ")");
    ShowDayChart(scene, kAnswersChart, answers,
                 "Ответов по дням (больше всего " + std::to_string(int(mostAnswers)) + ")");
    ShowOperations(scene, period);
    ShowRanges(scene, period);
}

void BuildParentsFacts(Scene& scene, SceneObject& page, int z) {
    Caption(scene, "ParentsFactsCaption", kFactsTop - 40, page, z).text->text =
        "Примеры, в которых чаще всего ошибки, и как помочь";
    // A fact takes a step of 52: its own line and, 26 below, a hint in smaller type with room for
    // more text.
    for (int i = 0; i < kWeakestFacts; ++i) {
        const float y = kFactsTop + kFactStep * i;
        MakeText(scene, ParentsFactName(i), "", {0, y}, {460, 22}, style::kTextSmall, style::kInk, z, &page,
                 Align::Left);
        SceneObject& hint = SmallText(scene, ParentsFactHintName(i), {0, y + 26}, {460, 36}, page, z, Align::Left);
        hint.text->fontSize = 15;
    }
    // Lies where the first fact would; the two don't meet, as ShowParentsFacts shows this line
    // only when there are no facts.
    MakeText(scene, "ParentsFactsNone", "За эти дни ошибок не было — так держать!", {0, kFactsTop}, {460, 26},
             style::kTextSmall, style::kInk, z, &page);
}

void ShowParentsFacts(Scene& scene, const PeriodFigures& period) {
    for (int i = 0; i < kWeakestFacts; ++i) {
        const bool used = i < int(period.weakest.size());
        Show(scene.FindObject(ParentsFactName(i)), used);
        Show(scene.FindObject(ParentsFactHintName(i)), used);
        if (!used) continue;
        SetText(scene.FindObject(ParentsFactName(i)), period.weakest[i].Text());
        SetText(scene.FindObject(ParentsFactHintName(i)), period.weakest[i].hint);
    }
    Show(scene.FindObject("ParentsFactsNone"), period.weakest.empty());
}

}  // namespace krugl
