/*
 * Reads the current world, its difficulty and each tier's stored tuning amount from the prefs, and
 * turns them into row captions, button states and column headers. Update compares Current with
 * shown_, the state last displayed, and redraws when they differ. A button press goes through
 * Step, which stores the new amount and redraws that one row. Drawing a row also writes its factor
 * key, so the amount is the source and the factor follows it. Start must have found mathManager
 * before a row is drawn.
 */
#include "tasks/CampainNumbers.h"

#include <algorithm>
#include <functional>
#include <string>

#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Log.h"
#include "state/PrefKeys.h"
#include "tasks/DifficultyChoice.h"
#include "tasks/MathManager.h"
#include "ui/audio/BtnSound.h"
#include "ui/screens/CampainPanel.h"
#include "ui/screens/TierRows.h"

namespace krugl {
namespace {

// The operators of each world's two fixed task columns, by difficulty.
constexpr const char* kColumnSymbols[CampainNumbers::kWorlds][kDifficulties][2] = {
    {{"++", "+-"}, {"+-+", "-+-"}, {"+-+-", "-+-+"}},
    {{"*+", "*-"}, {"*+*", "*-*"}, {"**+*", "**-*"}},
};

// "до 8 · ×1,3": the largest number of the tier's tasks and what the
// tuning pays, in tenths as a child reads them.
std::string TierText(int largest, int amount) {
    // The amount counts tenths above 1: 3 makes 13 tenths, shown as "1,3", and 10 makes 20 tenths,
    // shown as a plain "2".
    const int tenths = 10 + amount;
    std::string factor = std::to_string(tenths / 10);
    if (tenths % 10 != 0) factor += "," + std::to_string(tenths % 10);
    return "до " + std::to_string(largest) + " · ×" + factor;
}

}  // namespace

void CampainNumbers::Awake() {
    BtnSound* click = scene().Find<BtnSound>();
    Actions& actions = scene().actions();
    actions.AddWithInt("CampainNumbers.BtnTierStageMathNmbUp",
                       BtnSound::Clicking(click, std::function<void(int)>([this](int t) { BtnTierStageMathNmbUp(t); })));
    actions.AddWithInt(
        "CampainNumbers.BtnTierStageMathNmbDown",
        BtnSound::Clicking(click, std::function<void(int)>([this](int t) { BtnTierStageMathNmbDown(t); })));
}

void CampainNumbers::Start() {
    mathManager = scene().Find<MathManager>();
    panel_ = scene().FindObject(kCampainPanel);
    for (int w = 0; w < kWorlds; ++w) {
        WorldRows& world = rows[w];
        for (int t = 0; t < kTiers; ++t) {
            const std::string row = TierRowName(w, t);
            world._tierRow[t] = scene().FindObject(row);
            world._tierNmbText[t] = scene().FindObject(row + kTierRowText);
            world._btnTierNmbUp[t] = scene().FindObject(row + kTierRowUp);
            world._btnTierNmbDown[t] = scene().FindObject(row + kTierRowDown);
        }
        world._header = scene().FindObject(TierHeaderName(w));
        world._columnOneSymbolsText = scene().FindObject(TierHeaderName(w) + kTierColumnOne);
        world._columnTwoSymbolsText = scene().FindObject(TierHeaderName(w) + kTierColumnTwo);
    }
}

void CampainNumbers::Update(float) {
    if (panel_ == nullptr || !panel_->ActiveInHierarchy()) {
        // Forgetting the state while hidden makes the panel redraw in full when it is next
        // visible, even if the world and difficulty are the same as before.
        shown_.reset();
        return;
    }
    if (Current() != shown_) UpdateStageNmb();
    // Repeated at every visible update, since a row can be switched on or off while the world and
    // difficulty stay the same.
    if (shown_) ShowHeaders(shown_->world);
}

// Zero only while the visible panel differs from the prefs, the same test that makes Update
// redraw; a hidden panel is quiet although its shown_ is empty.
double CampainNumbers::QuietFor() const {
    const bool shown = panel_ != nullptr && panel_->ActiveInHierarchy();
    return shown && Current() != shown_ ? 0 : kQuietForever;
}

std::optional<CampainNumbers::Shown> CampainNumbers::Current() const {
    const Prefs& prefs = *services().prefs;
    const int world = Read(prefs, keys::WorldNumber);
    // Only 0 and 1 may pass, as the world indexes rows and kColumnSymbols.
    if (world != 0 && world != 1) return std::nullopt;
    const DifficultyChoice choice = world == 0 ? DifficultyChoice::Zelenera : DifficultyChoice::Chernozem;
    return Shown{world, ChosenDifficulty(prefs, choice)};
}

void CampainNumbers::UpdateStageNmb() {
    // Set first, so that Update finds no difference afterwards. Without a valid world it stays
    // empty and the widgets keep their old texts.
    shown_ = Current();
    if (!shown_) return services().log->Debug("Нет такого Мира");
    for (int t = 0; t < kTiers; ++t) CurrentTierNmbTextUpdate(*shown_, t);
    const WorldRows& world = rows[shown_->world];
    SetText(world._columnOneSymbolsText, kColumnSymbols[shown_->world][shown_->difficulty][0]);
    SetText(world._columnTwoSymbolsText, kColumnSymbols[shown_->world][shown_->difficulty][1]);
    ShowHeaders(shown_->world);
}

void CampainNumbers::BtnTierStageMathNmbUp(int tier) { Step(tier, 1); }

void CampainNumbers::BtnTierStageMathNmbDown(int tier) { Step(tier, -1); }

// The buttons offer only the steps that keep the amount in its range; the
// amount is kept there also for a press that comes past them.
void CampainNumbers::Step(int tier, int steps) {
    if (tier < 0 || tier >= kTiers) return services().log->Debug("Нет такого тира: " + std::to_string(tier));
    // Read afresh from the prefs, not taken from shown_, so a press changes the amount of the
    // world and difficulty chosen now.
    const std::optional<Shown> shown = Current();
    if (!shown) return services().log->Debug("Нет такого Мира");
    Prefs& prefs = *services().prefs;
    const int amount = TierTuning(prefs, tier, shown->world, shown->difficulty) + steps * TierStep(tier);
    // A step past either end stops at that end: down from 0 writes 0 again.
    Write(prefs, keys::TierTuning(tier, shown->world, shown->difficulty), std::clamp(amount, 0, MaxTierTuning(tier)));
    CurrentTierNmbTextUpdate(*shown, tier);
}

// The factor is written from the amount at every refresh, so that the two
// keys agree once the panel has been seen.
void CampainNumbers::CurrentTierNmbTextUpdate(const Shown& shown, int tier) {
    Prefs& prefs = *services().prefs;
    const int amount = TierTuning(prefs, tier, shown.world, shown.difficulty);
    Write(prefs, keys::NmbBuff(tier, shown.world, shown.difficulty), TierFactor(amount));
    const int base = shown.world == 0 ? mathManager->baseNmbZel[shown.difficulty][tier]
                                      : mathManager->baseNmbChern[shown.difficulty][tier];
    const WorldRows& world = rows[shown.world];
    // With a base of 6 and an amount of 3 the largest number is 6 + 3 - 1 = 8, and the caption
    // reads "до 8 · ×1,3".
    SetText(world._tierNmbText[tier], TierText(base + amount - 1, amount));
    SetUsable(world._btnTierNmbUp[tier], amount < MaxTierTuning(tier));
    SetUsable(world._btnTierNmbDown[tier], amount > 0);
}

// A world's column headers stand over its rows while any of them shows.
void CampainNumbers::ShowHeaders(int current) {
    for (int w = 0; w < kWorlds; ++w) {
        bool anyRow = false;
        // Looks at the row's own active flag; a row not found in the scene counts as hidden.
        for (const SceneObject* row : rows[w]._tierRow) anyRow = anyRow || (row != nullptr && row->active);
        Show(rows[w]._header, w == current && anyRow);
    }
}

}  // namespace krugl
