/*
 * Renders the bot's stage results as a Markdown table on the given stream. Each row passes through
 * the helpers that build its stage name and note, then is printed while the totals build up. The
 * closing line goes through the same row printer, so its columns match.
 */
#include "StageTable.h"

#include <cstdio>

#include "tasks/LvlSelect.h"
#include "ui/scenery/WorldNames.h"

namespace krugl::balance {
namespace {

std::string Minutes(double minutes) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", minutes);
    return text;
}

// "3 (Зеленера 4)": the game's stage number and where the map shows it.
std::string StageName(int stage) {
    // Stages count from 0 across worlds, the map from 1 within each, so stage 3 shows as 4 in
    // world 0. The stage must belong to a world that has a name, as the index is not checked.
    const int world = stage / LvlSelect::kWorldStages;
    return std::to_string(stage) + " (" + kWorldNames[world] + " " +
           std::to_string(stage % LvlSelect::kWorldStages + 1) + ")";
}

void PrintRow(std::ostream& out, const std::string& stage, const StageRow& row, const std::string& note) {
    out << "| " << stage << " | " << row.attempts << " | " << row.deaths << " | " << row.rightAnswers << "/"
        << row.answers << " | " << row.level << " | " << row.croogls
        << " | " << row.crystals << " | " << Minutes(row.playMinutes) << " | " << Minutes(row.waitedMinutes) << " | "
        << note << " |\n";
}

// Joins the parts with "; ": a wall with two potions and no note of its own gives "wall; 2
// potions", a plain pass an empty cell.
std::string Note(const StageRow& row) {
    std::string note = row.passed ? "" : "wall";
    const auto add = [&note](const std::string& part) { note += (note.empty() ? "" : "; ") + part; };
    if (!row.note.empty()) add(row.note);
    if (row.potionsBought > 0) add(std::to_string(row.potionsBought) + " potions");
    return note;
}

}  // namespace

void PrintTable(std::ostream& out, const std::vector<StageRow>& rows) {
    out << "| stage | attempts | deaths | right/answers | level | croogls | crystals | play min | waited min | note |\n"
        << "|---|---:|---:|---:|---:|---:|---:|---:|---:|---|\n";
    StageRow total;
    for (const StageRow& row : rows) {
        PrintRow(out, StageName(row.stage), row, Note(row));
        total.attempts += row.attempts;
        total.deaths += row.deaths;
        total.rightAnswers += row.rightAnswers;
        total.answers += row.answers;
        // Level, croogls and crystals are balances, not costs, so the last row's values stand
        // instead of a sum.
        total.level = row.level;
        total.croogls = row.croogls;
        total.crystals = row.crystals;
        total.playMinutes += row.playMinutes;
        total.waitedMinutes += row.waitedMinutes;
    }
    int passed = 0;
    for (const StageRow& row : rows) passed += row.passed ? 1 : 0;
    // The note is passed directly because the total's unset passed flag would make Note() say
    // "wall".
    PrintRow(out, "total", total, std::to_string(passed) + " of " + std::to_string(rows.size()) + " passed");
}

}  // namespace krugl::balance
