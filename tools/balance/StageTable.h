#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace krugl::balance {

// What one stage of the campaign cost the bot, up to the attempt that
// passed it (or the last one, at a wall).
struct StageRow {
    int stage = 0;
    int attempts = 0;
    int deaths = 0;
    int rightAnswers = 0;  // over all its attempts
    int answers = 0;
    int level = 0;  // at the end of the stage's last attempt, after any block bought for it
    int croogls = 0;
    int crystals = 0;
    double playMinutes = 0;    // game time, menus included
    double waitedMinutes = 0;  // wall clock let pass in breaks
    int potionsBought = 0;
    bool passed = false;
    std::string note;
};

// A Markdown table: one row per stage and a last line with the totals.
void PrintTable(std::ostream& out, const std::vector<StageRow>& rows);

}  // namespace krugl::balance
