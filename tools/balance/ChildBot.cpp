/*
 * Plays campaign stages by pressing the game's own named actions and running frames on a manual
 * clock. PlayStage repeats a round for one stage: spend croogls, start the stage from the map,
 * fight an attempt, then judge the score and whether the next stage is open. The counters for
 * frames, defeats, potions and the awaited block live in the bot and carry over from stage to
 * stage. A press or a frame can load another scene, so components are looked up again through
 * Current() and not kept.
 */
#include "ChildBot.h"

#include <cstdlib>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "state/PrefKeys.h"
#include "tasks/LvlSelect.h"
#include "tasks/MathManager.h"
#include "ui/UIManager.h"

namespace krugl::balance {
namespace {

constexpr float kFrame = 1.0f / 60;
// 3600 frames of a sixtieth of a second; both the limit of an attempt, 162000 frames, and the
// minutes of play are derived from it.
constexpr int kFramesPerMinute = 60 * 60;
// Longer than any stage takes, also at the slowest answers.
constexpr long long kMostFramesOfAnAttempt = 45LL * kFramesPerMinute;
constexpr int kMostFramesOfALoad = 10 * 60;
constexpr int kLevelsBoughtAtOnce = 300;
constexpr int kPassingScore = 80;
constexpr int kBlocks = 5;
constexpr int kFirstDeathPages = 8;
constexpr const char* kStatPlus[] = {"PlayerLevels.VitPlus", "PlayerLevels.IntPlus", "PlayerLevels.LuckPlus"};
// A 25 % potion of each kind, the strongest help first.
constexpr Potion kPotionsBought[] = {Potion::Dmg, Potion::Hp};
// Whatever closes what the story or a refusal puts before the battle.
constexpr const char* kClosers[] = {
    "GameEvents.PlayerMonologueBtn",        "FileNotice.Close", "UIManager.CloseNotificationNoCroogls",
    "UIManager.CloseNotificationNoManna", "CrystalOffer.Close",
};

// Builds the name of an action with its argument, for example "LvlSelect.SelectLvl(7)".
std::string Bound(const char* action, int argument) { return std::string(action) + "(" + std::to_string(argument) + ")"; }

}  // namespace

ChildBot::ChildBot(Game& game, ManualClock& clock, ChildStyle style, std::uint64_t seed)
    : game_(game), clock_(clock), style_(style), draws_(seed), right_(style.accuracy) {}

Scene& ChildBot::Current() const { return *game_.CurrentScene(); }

// The clock moves before the game, so the game's frame already sees the new time. The count kept
// here becomes the minutes of play.
void ChildBot::Frame() {
    clock_.AdvanceSeconds(kFrame);
    game_.Frame(kFrame);
    ++frames_;
}

// One press, then a frame for what it brings: a purchase takes one press a
// frame.
bool ChildBot::Press(const std::string& action) {
    const bool pressed = Current().PressAction(action);
    Frame();
    return pressed;
}

// True only in a running campaign battle of this very stage, with no end window or menu over it.
// The scene must hold both components, as neither is checked for null.
bool ChildBot::InBattleOf(int stage) const {
    const Scene& scene = Current();
    const UIManager& ui = *scene.Find<UIManager>();
    const GameSettings& settings = *scene.Find<GameSettings>();
    return !ui.endWindow && !ui.windowActive[UIManager::kMenu] && settings.gameSessionStarted &&
           settings.gameType == 0 && settings.stageNumber == stage;
}

StageRow ChildBot::PlayStage(int stage) {
    StageRow row;
    row.stage = stage;
    const long long firstFrame = frames_;
    bool lostBefore = false;
    const int potionsBefore = potionsBought_;
    Prefs& prefs = *game_.services().prefs;
    while (row.attempts < style_.maxAttempts) {
        // When the stage's battle is already running, the map and the shopping are skipped.
        if (!InBattleOf(stage)) {
            Spend(lostBefore);
            if (!StartStage(stage)) {
                row.note = "the map did not start it";
                break;
            }
        }
        // The pref counts deaths across the game, so the attempt's own are the difference.
        const int deathsBefore = Read(prefs, keys::PlayerDeathsCount);
        const Attempt attempt = PlayAttempt();
        ++row.attempts;
        const GameManager& session = *Current().Find<GameManager>();
        row.rightAnswers += int(session.rightAnswers);
        row.answers += int(session.rightAnswers + session.wrongAnswers);
        row.deaths += Read(prefs, keys::PlayerDeathsCount) - deathsBefore;
        if (!attempt.ended) {
            row.note = "an attempt never ended";
            break;
        }
        const UIManager& ui = *Current().Find<UIManager>();
        const int difficulty = Current().Find<GameSettings>()->difLvl;
        // A win alone does not pass the stage: the stored score has to reach 80 too.
        const bool scored = attempt.won && Read(prefs, keys::StageScore(difficulty, stage)) >= kPassingScore;
        const bool lastStage = stage == LvlSelect::kStageCount - 1;
        // The score is enough, but the button to the next stage is missing or cannot be pressed.
        // The last stage has no next one, so it is exempt.
        const bool gated = scored && !lastStage && !(ui.goNext && Scene::Pressable(*ui.goNext));
        defeatsInARow_ = attempt.won ? 0 : defeatsInARow_ + 1;
        // Stays true for the rest of the stage after one defeat, unlike defeatsInARow_, which a
        // win sets back to 0.
        lostBefore = lostBefore || !attempt.won;
        Press("UIManager.ShowOrCloseMenuWindow");
        if (scored && !gated) {
            row.passed = true;
            break;
        }
        // The win is kept: once the block is bought the next stage is open.
        if (gated) {
            awaitingBlock_ = true;
            row.note = "saved for a block";
        }
        // Tried after each round while a block is awaited. If the croogls do not suffice, the loop
        // plays the stage again and earns more.
        if (awaitingBlock_ && AwaitedBlockBought()) {
            row.passed = true;
            row.note = "a block bought";
            break;
        }
        if (defeatsInARow_ >= 2) row.waitedMinutes += TakeBreak() / 60;
    }
    const Data& data = Current().Find<GameManager>()->data;
    row.level = data.playerLvl;
    row.croogls = data.croogls;
    row.crystals = data.mana;
    row.potionsBought = potionsBought_ - potionsBefore;
    // Counts frames only, so the time of a break, which moves the clock directly, stays in
    // waitedMinutes.
    row.playMinutes = double(frames_ - firstFrame) / kFramesPerMinute;
    return row;
}

// From an end window or the menu through the map, as a child taps.
bool ChildBot::StartStage(int stage) {
    // Remembered to tell the new scene from the old one: the wait below ends only when the scene
    // has changed and its battle is the wanted one.
    const Scene* before = &Current();
    const UIManager* ui = Current().Find<UIManager>();
    if (ui->endWindow) Press("UIManager.ShowOrCloseMenuWindow");
    if (!ui->windowActive[UIManager::kCampainZelenera] && !ui->windowActive[UIManager::kCampainChernozem])
        Press("UIManager.ShowOrCloseCampain");
    const int world = stage / LvlSelect::kWorldStages;
    if (Read(*game_.services().prefs, keys::WorldNumber) != world) Press(Bound("UIManager.ShowMapWorld", world));
    if (!Press(Bound("LvlSelect.SelectLvl", stage))) return false;
    for (int frame = 0; frame < kMostFramesOfALoad; ++frame) {
        if (&Current() != before && InBattleOf(stage)) return true;
        Frame();
    }
    return false;
}

// Ends with the end window, and the attempt is won if every mob of the stage was slain. If the
// frames run out first, ended stays false and PlayStage gives the stage up.
ChildBot::Attempt ChildBot::PlayAttempt() {
    Attempt attempt;
    thinkingLeft_ = -1;
    for (long long frame = 0; frame < kMostFramesOfAnAttempt; ++frame) {
        const Scene& scene = Current();
        if (scene.Find<UIManager>()->endWindow) {
            const GameSettings& settings = *scene.Find<GameSettings>();
            attempt.won = settings.mobsSlayed == settings.mobsOnStage;
            attempt.ended = true;
            return attempt;
        }
        if (scene.Find<GameSettings>()->gameSessionPaused) CloseWhatStopsTheBattle();
        else Think();
        Frame();
    }
    return attempt;
}

// The thinking starts when a task can be answered and starts again for
// every new task and after every answer.
void ChildBot::Think() {
    const Scene& scene = Current();
    const MathManager& math = *scene.Find<MathManager>();
    // While no hit is possible the thinking is dropped, and it starts in full at the next chance.
    if (!scene.Find<Hit>()->canHit) {
        thinkingLeft_ = -1;
        return;
    }
    const std::string task = math.TaskText();
    // A changed text starts the time anew. Two equal tasks in a row look the same here, which is
    // why the time is also set to -1 after an answer.
    if (thinkingLeft_ < 0 || task != thoughtTask_) {
        thoughtTask_ = task;
        thinkingLeft_ = style_.answerSeconds;
    }
    // Counted down before the check, so with 0 answer seconds the answer falls in the same frame
    // the task appears.
    thinkingLeft_ -= kFrame;
    if (thinkingLeft_ > 0) return;
    AnswerTask(right_(draws_));
    thinkingLeft_ = -1;
}

// On the pad, as the driver's "answer": a wrong answer is the right one
// plus 1, or minus 1 where plus 1 would not fit the pad.
void ChildBot::AnswerTask(bool right) {
    Scene& scene = Current();
    const MathManager& math = *scene.Find<MathManager>();
    long long number = math.correctAnswer;
    if (!right) {
        // With two digits at most, a right answer of 99 would become 100, which does not fit, so 2
        // is taken off and 98 is entered.
        number += 1;
        if ((long long)std::to_string(std::llabs(number)).size() > math.MaxDigits()) number -= 2;
    }
    // Clears leftover digits first. For -12 the presses are then the sign, 1, 2 and the check, all
    // within one frame, as PressAction runs none itself.
    scene.PressAction("MathManager.ClearAnswer");
    if (number < 0) scene.PressAction(Bound("MathManager.EnterNumber", MathManager::kSignButton));
    for (char digit : std::to_string(std::llabs(number))) scene.PressAction(Bound("MathManager.EnterNumber", digit - '0'));
    scene.PressAction("MathManager.CheckAnswer");
}

// Going on after a death would take an advert or crystals: declined.
void ChildBot::CloseWhatStopsTheBattle() {
    Scene& scene = Current();
    const UIManager& ui = *scene.Find<UIManager>();
    if (ui.windowActive[UIManager::kContinueChance]) scene.PressAction("UIManager.CloseContinueChance");
    if (ui.windowActive[UIManager::kNameAndSex]) scene.PressAction("UIManager.ShowOrCloseChangeNameAndSex");
    // Does not ask which of these is open: the closers are pressed in turn and their results
    // ignored.
    for (const char* closer : kClosers) scene.PressAction(closer);
    for (int page = 0; page < kFirstDeathPages; ++page) scene.PressAction(Bound("Btn.BtnCSFRAnim", page));
}

// Only the first block not yet active can be bought, so that is the one
// "Дальше" waits for.
bool ChildBot::AwaitedBlockBought() {
    Prefs& prefs = *game_.services().prefs;
    const int world = Read(prefs, keys::WorldNumber);
    const int difficulty = Read(prefs, world == 0 ? keys::DifLvlZelenera : keys::DifLvlChernozem);
    // Walks past the blocks already active. With blocks 0 and 1 active it stops at 2; with all
    // five active there is nothing to buy.
    int block = 0;
    while (block < kBlocks && Read(prefs, keys::Block(world, difficulty, block)) == 1) ++block;
    if (block == kBlocks) return false;
    const UIManager& ui = *Current().Find<UIManager>();
    if (!ui.windowActive[UIManager::kCampainZelenera] && !ui.windowActive[UIManager::kCampainChernozem])
        Press("UIManager.ShowOrCloseCampain");
    Press("CampainBlocks.CampainBlocksBundle");
    Press(Bound("CampainBlocks.BuyBlock", block));
    Press("UIManager.CloseNotificationNoCroogls");
    Press("CampainBlocks.HideAllBlocks");
    // Judged by the stored block and not by the press, since a press can go through and still be
    // refused for lack of croogls.
    const bool bought = Read(prefs, keys::Block(world, difficulty, block)) == 1;
    if (bought) awaitingBlock_ = false;
    return bought;
}

void ChildBot::Spend(bool lostBefore) {
    if (Current().Find<UIManager>()->endWindow) Press("UIManager.ShowOrCloseMenuWindow");
    // Saves everything for the block; buying levels or potions would push the purchase further
    // off.
    if (awaitingBlock_) return;
    if (lostBefore && Current().Find<GameManager>()->data.playerLvl >= 10) BuyPotions();
    BuyLevels();
}

void ChildBot::BuyPotions() {
    Press("UIManager.ShowOrCloseShop");
    if (!Current().Find<UIManager>()->windowActive[UIManager::kShop]) return;
    Prefs& prefs = *game_.services().prefs;
    for (Potion potion : kPotionsBought) {
        // A potion still in stock is not bought again. After the press, the same pref tells
        // whether the purchase went through; if not, the offer that may have opened is closed.
        if (Read(prefs, keys::Baff(potion)) > 0) continue;
        Press(Bound("BaffTimers.BtnBuyBaffCroogls", int(potion)));
        if (Read(prefs, keys::Baff(potion)) > 0) ++potionsBought_;
        else Press("CrystalOffer.Close");
    }
    Press("UIManager.ShowOrCloseShop");
}

void ChildBot::BuyLevels() {
    Press("UIManager.ShowOrCloseCharacterWindow");
    if (!Current().Find<UIManager>()->windowActive[UIManager::kCharacter]) return;
    int refused = 0;
    // Presses the three stats in turn, and statTurn_ goes on where the last visit stopped. Three
    // presses in a row without a new level mean that each stat was refused once, so it gives up.
    for (int tap = 0; tap < kLevelsBoughtAtOnce && refused < 3; ++tap) {
        const Data& data = Current().Find<GameManager>()->data;
        if (data.croogls < data.lvlPrice) break;
        const int level = data.playerLvl;
        Press(kStatPlus[statTurn_]);
        refused = Current().Find<GameManager>()->data.playerLvl == level ? refused + 1 : 0;
        statTurn_ = (statTurn_ + 1) % 3;
    }
    Press("UIManager.ShowOrCloseCharacterWindow");
}

// Seconds let pass until the death debuff lifts.
double ChildBot::TakeBreak() {
    // Reset even when no timer runs, so the next break again takes two defeats in a row.
    defeatsInARow_ = 0;
    const HeartsTimer* timer = Current().Find<HeartsTimer>();
    if (timer == nullptr || !timer->heartsTimerActive || timer->secondsLeft <= 0) return 0;
    // One second more than is left, to land past the end of the timer; the frame after it lets the
    // game notice.
    const double seconds = double(timer->secondsLeft) + 1;
    clock_.AdvanceSeconds(seconds);
    Frame();
    return seconds;
}

}  // namespace krugl::balance
