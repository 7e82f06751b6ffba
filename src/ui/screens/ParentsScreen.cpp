/*
 * Runs the parents' window: tabs for the period and the page, a switch kept in the preferences and
 * a button that writes the report. Open computes the figures of both periods at once; a tab press
 * just sets month_ or facts_ and calls Refresh, which brings the tabs, the pages and the empty
 * notice in line with them. Build has to run before Awake, which finds the window and registers
 * the actions that Build named on the buttons.
 */
#include "ui/screens/ParentsScreen.h"

#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/ReportWriter.h"
#include "state/PrefKeys.h"
#include "ui/screens/OptionsWindow.h"
#include "ui/screens/ParentsCharts.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the options window; the gate that opens it has closed.
constexpr int kZ = kWindowZ + 12;
constexpr Vec2 kSize{520, 810};
constexpr const char* kCharts = "ParentsCharts";
constexpr const char* kFacts = "ParentsFacts";
constexpr const char* kNothingYet = "Здесь появятся успехи,\nкогда ребёнок решит первые примеры.";
constexpr const char* kNothingInDays = "За эти дни примеров не было.";
constexpr Color kTabOn = style::kDigit;
constexpr Color kTabOff = Color::Rgb(226, 220, 236);

void Tab(Scene& scene, const char* name, const char* caption, Vec2 at, const std::string& action, SceneObject& panel) {
    MakeCaptionButton(scene, name, caption, at, {200, 40}, kTabOff, action, "", panel, kZ + 2);
    Text& text = *scene.FindObject(CaptionName(name))->text;
    text.fontSize = style::kTextSmall;
    // The narrower box keeps the caption off the button's edges, and a long one shrinks to fit it.
    text.box.x -= 16;
    text.shrinkToFit = true;
}

void MarkTab(Scene& scene, const char* name, bool on) { scene.FindObject(name)->shape->fill = on ? kTabOn : kTabOff; }

// Runs without a history (some tests) have no answers to show.
std::vector<AnswerRecord> AllAnswers(const Services& services) {
    return services.answers ? services.answers->All() : std::vector<AnswerRecord>{};
}

}  // namespace

void ParentsScreen::Build(Scene& scene) {
    SceneObject& panel = MakeTableWindow(scene, kWindow, "Для родителей", kSize, "ParentsScreen.Close", kZ);
    panel.transform.position.y = -45;  // the height of the screen above its menu bar
    // The number in brackets is the argument for the handler that Awake adds with AddWithInt under
    // the bare name.
    Tab(scene, kWeekTab, "7 дней", {-105, -355}, "ParentsScreen.ShowDays(7)", panel);
    Tab(scene, kMonthTab, "30 дней", {105, -355}, "ParentsScreen.ShowDays(30)", panel);
    Tab(scene, kChartsTab, "Графики", {-105, -310}, "ParentsScreen.ShowCharts", panel);
    Tab(scene, kFactsTab, "Трудные примеры", {105, -310}, "ParentsScreen.ShowFacts", panel);
    MakeText(scene, kEmpty, "", {0, -150}, {460, 120}, style::kTextMedium, style::kInk, kZ + 2, &panel);
    // Both pages sit at the same place, as Refresh shows at most one. The offset of 60 puts the
    // summary at -280, under the tabs, and the last row of ranges at 266, above the switch at 302.
    SceneObject& charts = scene.CreateObject(kCharts, &panel);
    charts.transform.position = {0, 60};
    BuildParentsCharts(scene, charts, kZ + 2);
    SceneObject& facts = scene.CreateObject(kFacts, &panel);
    facts.transform.position = {0, 60};
    BuildParentsFacts(scene, facts, kZ + 2);

    MakeText(scene, std::string(kHelpSwitch) + "Caption", "Показывать решение\nпосле второй ошибки", {-70, 302},
             {300, 50}, style::kTextSmall, style::kInk, kZ + 2, &panel, Align::Left);
    MakeSwitch(scene, kHelpSwitch, {160, 302}, "ParentsScreen.ToggleHelp", kZ + 2, panel);
    MakeCaptionButton(scene, kSaveButton, "Сохранить отчёт", {0, 350}, {300, 44}, style::kCheck,
                      "ParentsScreen.SaveReport", "", panel, kZ + 2);
    scene.FindObject(CaptionName(kSaveButton))->text->fontSize = 24;
    SceneObject& status = MakeText(scene, kSaveStatus, "", {0, 388}, {480, 24}, 14, style::kInk, kZ + 2, &panel);
    status.text->bold = false;
    status.text->shrinkToFit = true;
}

void ParentsScreen::Awake() {
    window_ = scene().FindObject(kWindow);
    Actions& actions = scene().actions();
    actions.Add("ParentsScreen.Close", [this] { Close(); });
    actions.AddWithInt("ParentsScreen.ShowDays", [this](int days) { ShowDays(days); });
    actions.Add("ParentsScreen.ShowCharts", [this] { ShowFacts(false); });
    actions.Add("ParentsScreen.ShowFacts", [this] { ShowFacts(true); });
    actions.Add("ParentsScreen.ToggleHelp", [this] { ToggleHelp(); });
    actions.Add("ParentsScreen.SaveReport", [this] { SaveReport(); });
}

void ParentsScreen::Open() {
    const std::vector<AnswerRecord> answers = AllAnswers(services());
    // Concerns the whole history, not the chosen days: Refresh uses it to tell a child who has not
    // begun from one who has paused.
    anyAnswers_ = !answers.empty();
    figures_ = BuildLearningFigures(answers, services().clock->UtcTicks());
    // Each opening starts with the week's charts. The flags must be set before Refresh reads them,
    // and the window is shown last, once it is filled.
    month_ = facts_ = false;
    SetText(scene().FindObject(kSaveStatus), "");
    ShowSwitch(scene(), kHelpSwitch, Read(*services().prefs, keys::HelpAfterMistakes) != 0);
    Refresh();
    Show(window_, true);
}

void ParentsScreen::Close() { Show(window_, false); }

void ParentsScreen::ShowDays(int days) {
    // Any number above 7 chooses the month, so 30 does.
    month_ = days > 7;
    Refresh();
}

void ParentsScreen::ShowFacts(bool facts) {
    facts_ = facts;
    Refresh();
}

void ParentsScreen::ToggleHelp() {
    // The stored value is read again at each press and not kept in a member; any number but 0
    // counts as on and is turned to 0.
    const bool on = Read(*services().prefs, keys::HelpAfterMistakes) == 0;
    Write(*services().prefs, keys::HelpAfterMistakes, on ? 1 : 0);
    ShowSwitch(scene(), kHelpSwitch, on);
}

// Hands the writer the whole history, read afresh, so neither the chosen tab nor the moment the
// screen was opened limits the report.
void ParentsScreen::SaveReport() {
    if (!savePress_.First(scene().time().frameCount)) return;
    SceneObject* status = scene().FindObject(kSaveStatus);
    ReportWriter* writer = services().reports;
    const std::string path = services().files->PathOf(kReportFile);
    std::string error;
    // An empty path is treated like a missing writer. This test comes first, so the next branch
    // can use both.
    if (writer == nullptr || path.empty()) {
        SetText(status, "Здесь отчёт сохранить нельзя.");
    } else if (!writer->Write(path, AllAnswers(services()), services().clock->UtcTicks(), &error)) {
        // The details go to the log; the parent gets a general sentence.
        services().log->Error("report: " + error);
        SetText(status, "Не удалось сохранить отчёт: нет места или нет доступа к папке.");
    } else {
        SetText(status, "Отчёт сохранён: " + path);
    }
}

void ParentsScreen::Refresh() {
    const PeriodFigures& period = month_ ? figures_.month : figures_.week;
    const bool any = period.answers > 0;
    MarkTab(scene(), kWeekTab, !month_);
    MarkTab(scene(), kMonthTab, month_);
    MarkTab(scene(), kChartsTab, !facts_);
    MarkTab(scene(), kFactsTab, facts_);
    SetText(scene().FindObject(kEmpty), anyAnswers_ ? kNothingInDays : kNothingYet);
    Show(scene().FindObject(kEmpty), !any);
    Show(scene().FindObject(kCharts), any && !facts_);
    Show(scene().FindObject(kFacts), any && facts_);
    // Both pages are hidden by now, so their old contents can stay until a period with answers is
    // chosen.
    if (!any) return;
    // Just the visible page is filled. The other may still hold another period's figures, but it
    // is shown only through Refresh, which fills it first.
    if (facts_) {
        ShowParentsFacts(scene(), period);
    } else {
        ShowParentsCharts(scene(), period);
    }
}

}  // namespace krugl
