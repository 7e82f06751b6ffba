/*
 * Shows arithmetic tasks, collects the answer typed on the pad and hands the verdict to the
 * battle. DrawTaskOfWorld picks the generators of the current world; ShowTask works out the result
 * and either puts the task on screen or, while practice_ is set, stores it there. CheckAnswer
 * compares the typed text with correctAnswer and sets the verdict in Hit, after which
 * HelpAfterVerdict decides about the worked steps and AnswerChecked passes the verdict on and
 * empties the answer. The pad also follows the monster, looking at rest while none is engaged.
 */
#include "tasks/MathManager.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/Monster.h"
#include "engine/Animator.h"
#include "engine/ObjectEdits.h"
#include "engine/Scene.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "state/PrefKeys.h"
#include "tasks/NotMainGameStaff.h"
#include "tasks/TaskSteps.h"
#include "ui/audio/AudioManager.h"
#include "ui/screens/BattlePanels.h"
#include "ui/screens/BattleScreen.h"
#include "ui/widgets/Style.h"

namespace krugl {
namespace {

constexpr const char* kRestingToMonster = "Передышка: шагаем к монстру";
constexpr const char* kRestingToPortal = "Передышка: шагаем к порталу";

int DecimalDigits(int value) {
    // Widened before abs, since the smallest int has no positive counterpart in an int. The sign
    // is not counted: -120 has 3 digits.
    return int(std::to_string(std::abs(std::int64_t(value))).size());
}

void TintWithChildren(SceneObject& object, Color tint) {
    object.tint = tint;
    for (SceneObject* child : object.Children()) TintWithChildren(*child, tint);
}

}  // namespace

void MathManager::Awake() {
    Actions& actions = scene().actions();
    actions.AddWithInt("MathManager.EnterNumber", [this](int n) { EnterNumber(n); });
    actions.Add("MathManager.CheckAnswer", [this] { CheckAnswer(); });
    actions.Add("MathManager.ClearAnswer", [this] { ClearAnswer(); });
    actions.Add("MathManager.InstantTestAnswer", [this] { InstantTestAnswer(); });
}

void MathManager::Start() {
    hit = scene().Find<Hit>();
    damage = scene().Find<Damage>();
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    testPanel = scene().Find<NotMainGameStaff>();
    monster = scene().Find<Monster>();
    task = scene().FindObject(kTaskText);
    answerText = scene().FindObject(kAnswerText);
    pad = scene().FindObject(kPadName);
    padRestHint = scene().FindObject(kPadRestHintName);
    // Copied once here and then used as an array index by DrawOperand, so a value outside the
    // difficulties falls back to 0.
    diff = gameSettings->difLvl;
    if (diff < 0 || diff >= kDifficulties) {
        services().log->Debug("Нет такой Сложности");
        diff = 0;
    }
    // Has to come before the first task is drawn at the end of Start.
    BuildBaseNumbers();
    ShowPadResting(monster == nullptr || !monster->engaged);
    MathTaskRightWorld();
}

void MathManager::Update(float) {
    const bool resting = monster == nullptr || !monster->engaged;
    if (resting != _padResting) ShowPadResting(resting);
}

// Gives 0 exactly when the next Update would repaint the pad, so both must use the same test for
// resting.
double MathManager::QuietFor() const {
    const bool resting = monster == nullptr || !monster->engaged;
    return resting != _padResting ? 0 : kQuietForever;
}

void MathManager::ShowPadResting(bool resting) {
    // Set before ShowAnswer, which reads it to decide whether the rest hint is visible.
    _padResting = resting;
    if (pad) TintWithChildren(*pad, resting ? style::kRestingPad : style::kWhite);
    const bool toPortal = monster && monster->mobClass == Monster::kPortal;
    SetText(padRestHint, toPortal ? kRestingToPortal : kRestingToMonster);
    ShowAnswer();
}

void MathManager::BuildBaseNumbers() {
    for (int k = 0; k < kDifficulties; ++k) {
        for (int t = 0; t < kTiers; ++t) {
            // Zelenera's numbers grow with difficulty and tier, Chernozem's with the tier alone: k
            // = 2 and t = 0 give 10 and 6.
            baseNmbZel[k][t] = 6 + 2 * k + 2 * t;
            baseNmbChern[k][t] = 6 + 2 * t;
        }
    }
}

// False means an unknown world, for which no task was drawn.
bool MathManager::DrawTaskOfWorld() {
    const int world = Read(*services().prefs, keys::WorldNumber);
    const int stage = gameSettings->stageNumber;
    if (world == 1) {
        DifficultyChernozem(stage);
        WhatTaskChernozem(stage);
    } else if (world == 0) {
        DifficultyZelenera(stage);
        WhatTaskZelenera(stage);
    } else {
        services().log->Debug("Нет такого Мира");
        return false;
    }
    return true;
}

void MathManager::MathTaskRightWorld() {
    if (!DrawTaskOfWorld()) return;
    // Skipped when no task was drawn. DrawPracticeTask calls DrawTaskOfWorld directly, so a
    // practice task does not touch the damage.
    if (damage) {
        damage->baseDamage = float(services().random->Range(4, 6));
        damage->countDamage = true;
    }
}

void MathManager::SetRanges(const int (&baseNumbers)[kDifficulties][kTiers], int tier, int world, int first) {
    const Prefs& prefs = *services().prefs;
    // Pointers to the separate range fields let one loop fill them for all difficulties; a base of
    // 10 with a tuning of 2 ends the range at 12. DrawOperand later picks the pair that belongs to
    // diff.
    int* const starts[] = {&rFd0, &rFd1, &rFd2};
    int* const ends[] = {&rLd0, &rLd1, &rLd2};
    for (int k = 0; k < kDifficulties; ++k) {
        *starts[k] = first;
        *ends[k] = baseNumbers[k][tier] + TierTuning(prefs, tier, world, k);
    }
}

int MathManager::DrawOperand() {
    const int starts[] = {rFd0, rFd1, rFd2};
    const int ends[] = {rLd0, rLd1, rLd2};
    return services().random->Range(starts[diff], ends[diff]);
}

std::string MathManager::DrawSign(const std::string& first, const std::string& second) {
    return services().random->Range(0, 2) == 0 ? first : second;
}

MathManager::PracticeTask MathManager::DrawPracticeTask() {
    // Starts as the task on screen, which is what the caller gets if the world is unknown and
    // nothing is drawn.
    PracticeTask drawn{TaskText(), correctAnswer};
    practice_ = &drawn;
    DrawTaskOfWorld();
    // The pointer leads to a local, so it must be cleared before returning; left set, it would
    // also keep later tasks off the screen.
    practice_ = nullptr;
    return drawn;
}

void MathManager::ShowTask(const std::string& shown, const std::string& compact) {
    // Leaves the result in resultPM, which both paths below use.
    PlusMinusSymbolTask(compact);
    if (practice_) {
        *practice_ = {shown, resultPM};
        // Leaves before the screen, the recorder, correctAnswer and the mistake count change, so
        // the battle's own task goes on undisturbed.
        return;
    }
    if (task && task->text) task->text->text = shown;
    recorder_.TaskShown(scene().time().time);
    // Must precede TestAnswer, which passes correctAnswer on.
    correctAnswer = resultPM;
    TestAnswer();
    _mistakes = 0;
    ShowTaskSteps(scene(), "");
}

std::string MathManager::TaskText() const { return task && task->text ? task->text->text : ""; }

// An answer longer than the pad's usual limit raises the limit, so that it can be typed in full.
int MathManager::MaxDigits() const { return std::max(kPadDigits, DecimalDigits(correctAnswer)); }

void MathManager::EnterNumber(int number) {
    // The sign can be switched before or after the digits and does not use up a digit.
    if (number == kSignButton) {
        _minus = !_minus;
    } else if (number >= 0 && number <= 9 && _buttonPressesCount < MaxDigits()) {
        _fullAnswer += std::to_string(number);
        ++_buttonPressesCount;
    }
    ShowAnswer();
}

void MathManager::CheckAnswer() {
    // A lone minus counts as empty too: it brings the error sound but no verdict, and the minus
    // stays.
    if (_fullAnswer.empty()) {
        if (auto* audio = scene().Find<AudioManager>()) audio->Play("Ошибка");
        return;
    }
    // Recorded only when the battle accepts an answer, and before AnswerChecked empties the typed
    // text.
    if (hit && hit->canHit) {
        recorder_.Record(services(), {gameSettings->stageNumber, diff, TaskText(), correctAnswer, ShownAnswer(),
                                      scene().time().time});
    }
    // Compared as text, so the digits must match exactly: 05 is not taken for 5.
    if (ShownAnswer() == std::to_string(correctAnswer)) {
        if (hit) hit->matchBtn = Hit::kRight;
        Prefs& prefs = *services().prefs;
        // The hint is at stage 1 until the first right answer; writing 2 keeps this branch from
        // running again.
        if (Read(prefs, keys::FirstAnswerScreamer) == 1) {
            SceneObject* hint = scene().FindObject(kFirstAnswerScreamer);
            if (hint && hint->animator) hint->animator->SetBool("end", true);
            Write(prefs, keys::FirstAnswerScreamer, 2);
        }
    } else if (hit) {
        hit->matchBtn = Hit::kWrong;
    }
    HelpAfterVerdict();
    AnswerChecked();
}

// Counts as right without looking at the typed text, and records nothing.
void MathManager::InstantTestAnswer() {
    if (hit) hit->matchBtn = Hit::kRight;
    HelpAfterVerdict();
    AnswerChecked();
}

// Before the verdict is handed on: a right answer takes the steps away,
// the second wrong one on the same task shows them. An answer the battle
// ignores counts for neither.
void MathManager::HelpAfterVerdict() {
    if (!hit || !hit->canHit) return;
    if (hit->matchBtn == Hit::kRight) {
        _mistakes = 0;
        ShowTaskSteps(scene(), "");
        return;
    }
    // The count stops at the limit, so each further wrong answer on the same task shows the steps
    // again.
    if (_mistakes < kMistakesBeforeSteps) ++_mistakes;
    if (_mistakes < kMistakesBeforeSteps) return;
    // Read at each such mistake, so a changed setting works within the same task; when it is off,
    // an empty text is passed.
    const bool helps = Read(*services().prefs, keys::HelpAfterMistakes) != 0;
    ShowTaskSteps(scene(), helps ? StepsText(WorkTask(TaskText())) : "");
}

// The verdict is set: hand it on, click and empty the answer.
void MathManager::AnswerChecked() {
    if (hit) hit->HitMatchButtonOne();
    if (auto* audio = scene().Find<AudioManager>()) audio->Play("Клик цифры");
    ClearAnswer();
}

void MathManager::ClearAnswer() {
    _fullAnswer.clear();
    _minus = false;
    _buttonPressesCount = 0;
    ShowAnswer();
}

std::string MathManager::ShownAnswer() const { return (_minus ? "-" : "") + _fullAnswer; }

void MathManager::ShowAnswer() {
    const std::string shown = ShownAnswer();
    SetText(answerText, shown);
    // The hint gives way as soon as something is typed, even a lone minus.
    Show(padRestHint, _padResting && shown.empty());
}

// Left to right: the first number, then each "+" or "-" and the next
// number. The formulas come from the generators, whose numbers fit an int.
std::string MathManager::PlusMinusSymbolTask(const std::string& formula) {
    std::int64_t result = 0;
    std::int64_t number = 0;
    int sign = 1;
    for (char ch : formula) {
        if (ch >= '0' && ch <= '9') {
            number = number * 10 + (ch - '0');
        } else if (ch == '+' || ch == '-') {
            // A sign closes the number before it. For 12-5+3 the result is 12 at the minus, 7 at
            // the plus and 10 after the last number. A leading minus just adds 0 first, and other
            // characters, such as spaces, are skipped.
            result += sign * number;
            number = 0;
            sign = ch == '+' ? 1 : -1;
        }
    }
    // No sign follows the last number, so it is added here.
    result += sign * number;
    resultPM = int(result);
    return std::to_string(resultPM);
}

void MathManager::TestAnswer() {
    if (gameSettings && gameSettings->testActive && testPanel) testPanel->InstantAnswerTestBtn(correctAnswer);
}

}  // namespace krugl
