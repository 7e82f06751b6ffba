/*
 * Prices the loot of a slain monster, guides its balls to the collector and credits them on
 * arrival. CrooglsInBall must run before Thrown, because Thrown copies the current crooglsInBall
 * into balls_. From then on Update steers the entries of balls_ until the collector's trigger
 * hands each ball to PickUp, which removes the entry and adds its value to the player record. The
 * pickup that empties balls_ also saves the game.
 */
#include "battle/Croogls.h"

#include <cmath>
#include <iterator>

#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "state/Counters.h"
#include "state/PrefKeys.h"
#include "state/SaveManager.h"
#include "tasks/TaskTiers.h"
#include "ui/SmoothNumbersUpdate.h"
#include "ui/audio/AudioManager.h"
#include "ui/scenery/BattleWorld.h"
#include "ui/screens/BattleScreen.h"

namespace krugl {
namespace {

// Upper bounds of the level steps 1..10; above 100 the step is 12.
constexpr int kLevelBounds[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr int kTopLevelStep = 12;
// Upper bounds of a slain monster's hit points for the bases 1..10; above
// 500 the base is 12.
constexpr float kHpBounds[] = {15, 30, 50, 100, 150, 200, 250, 300, 400, 500};
constexpr int kTopHpBase = 12;

constexpr float kTerribleCoef = 1.25f, kExperiencedCoef = 1.5f;
// Balls rise freely for a moment, then home in on the croogl counter.
constexpr float kFreeFlight = 0.35f;
constexpr float kHomingSpeed = 14;
constexpr float kSteering = 6;
constexpr Vec2 kCounterOnScreen{352, 44};

}  // namespace

// The bonus flag and the campaign factor are copied once here, so a later change of their sources
// does not reach the count; luck, potion and bonusUpCount are read afresh at each death.
void Croogls::Start() {
    gameManager = scene().Find<GameManager>();
    gameSettings = scene().Find<GameSettings>();
    audio = scene().Find<AudioManager>();
    collector = scene().FindObject(kCrooglCollector);
    bonusCroogls = gameManager->data.bonus_croogls;
    campainLvlCroogleBuff = gameSettings->campainLvlCroogleBuff;
    if (collector && collector->body)
        collector->body->onTriggerEnter = [this](SceneObject& other) {
            if (other.tag == "crooglBall") PickUp(other);
        };
    PlaceCollector();
}

// Only balls in the air need the collector in its place.
void Croogls::Update(float dt) {
    if (balls_.empty()) return;
    PlaceCollector();
    Steer(dt);
}

double Croogls::QuietFor() const { return balls_.empty() ? kQuietForever : 0; }

// Bounds are inclusive: level 10 gives step 1, level 11 step 2, level 101 step 12. Step 11 does
// not occur.
int Croogls::LevelStep(int playerLvl) {
    for (std::size_t i = 0; i < std::size(kLevelBounds); ++i)
        if (playerLvl <= kLevelBounds[i]) return int(i) + 1;
    return kTopLevelStep;
}

int Croogls::HpBase(float maxHp) {
    for (std::size_t i = 0; i < std::size(kHpBounds); ++i)
        if (maxHp <= kHpBounds[i]) return int(i) + 1;
    return kTopHpBase;
}

void Croogls::CrooglsInBall(bool typeTerrible, bool typeExperienced) {
    // A monster that is both terrible and experienced counts as terrible, with 1.25.
    mobTypeCoef = typeTerrible ? kTerribleCoef : typeExperienced ? kExperiencedCoef : 1.0f;
    MaxHPCoefCount();
    CrooglsCount();
    if (auto* counter = scene().Find<SmoothNumbersUpdate>()) counter->LootStarts(gameManager->data.croogls);
}

void Croogls::MaxHPCoefCount() {
    const int step = LevelStep(gameManager->data.playerLvl);
    const int base = HpBase(gameManager->mobMaxHP);
    // The level widens the draw while the hit points shift it. Level 25 is step 3 and 120 hit
    // points are base 5, so the call is Range(5, 10).
    mobMaxHPCoef = float(services().random->Range(base, base + step + 2));
}

void Croogls::CrooglsCount() {
    const Data& data = gameManager->data;
    const Prefs& prefs = *services().prefs;
    const float bonus = bonusCroogls == 1 ? 1.5f + float(data.bonusUpCount) * 0.05f : 1.0f;
    const float baff = Read(prefs, keys::Baff(Potion::Croogls));
    const float potion = baff > 0 ? 1 + baff : 1.0f;
    const float luck = 1 + float(data.luck) * 0.01f;
    const float tierBuff = StageTierFactor(prefs, Read(prefs, keys::WorldNumber), gameSettings->stageNumber,
                                           gameSettings->difLvl);
    // Rounding waits until all factors are in, so small ones are not lost on the way. A draw of 8
    // from an experienced monster gives 12; an active bonus with bonusUpCount 4 (1.7) makes 20.4,
    // luck 10 (1.1) makes 22.44, and with the other factors at 1 the ball is worth 22.
    crooglsCount = mobMaxHPCoef * mobTypeCoef;
    crooglsCount = crooglsCount * bonus;
    crooglsCount = crooglsCount * potion;
    crooglsCount = crooglsCount * luck;
    crooglsCount = crooglsCount * campainLvlCroogleBuff;
    crooglsCount = crooglsCount * tierBuff;
    crooglsInBall = SaturatingRound(crooglsCount);
}

void Croogls::Thrown(SceneObject& ball) {
    // The value is stored per ball, so the next death may overwrite crooglsInBall while these are
    // still flying.
    balls_[&ball] = Flight{crooglsInBall, 0};
    if (auto* counter = scene().Find<SmoothNumbersUpdate>()) counter->LootBall(crooglsInBall);
}

void Croogls::PickUp(SceneObject& ball) {
    auto flight = balls_.find(&ball);
    // A ball without an entry is ignored. As the entry is erased before crediting, a second
    // trigger from the same ball pays nothing.
    if (flight == balls_.end()) return;
    const int value = flight->second.value;
    balls_.erase(flight);
    Data& data = gameManager->data;
    data.croogls = SaturatingAdd(data.croogls, value);
    data.crooglsReceived = SaturatingAdd(data.crooglsReceived, value);
    gameManager->sessionCrooglsRecieved = SaturatingAdd(gameManager->sessionCrooglsRecieved, value);
    auto* counter = scene().Find<SmoothNumbersUpdate>();
    if (counter == nullptr || !counter->LootPickedUp()) ShowTotal();
    if (audio) audio->Play("Подбор круглов");
    scene().Destroy(&ball);
    // The whole loot of a kill is in the counter now: it must not be taken
    // back by a closed game or a battle left for the menu.
    if (balls_.empty())
        if (auto* save = scene().Find<SaveManager>()) save->Save();
}

void Croogls::ShowTotal() {
    if (auto* counter = scene().Find<SmoothNumbersUpdate>()) counter->ShowBalance(gameManager->data.croogls);
}

// The collector sits in the world right under the HUD's croogl counter.
void Croogls::PlaceCollector() {
    if (!collector) return;
    const Vec2 view = scene().camera().ViewCentre();
    const float ppu = scene().PixelsPerUnit();
    // Converts the counter's pixel offset from the screen centre into world units around the
    // camera's view centre. The y subtraction is reversed because screen y grows downwards and
    // world y upwards.
    collector->transform.position = {view.x + (kCounterOnScreen.x - kScreenWidth / 2.0f) / ppu,
                                     view.y + (kScreenHeight / 2.0f - kCounterOnScreen.y) / ppu};
}

void Croogls::Steer(float dt) {
    if (!collector) return;
    for (auto& [ball, flight] : balls_) {
        flight.age += dt;
        if (flight.age < kFreeFlight || !ball->body) continue;
        const Vec2 to = collector->transform.position - ball->transform.position;
        const float length = std::sqrt(to.x * to.x + to.y * to.y);
        // A ball exactly on the collector has no direction, and the division below would be by
        // zero.
        if (length <= 0) continue;
        const Vec2 wanted = to * (kHomingSpeed / length);
        // Closes part of the gap to the wanted velocity: at 60 frames a second it is 6/60, a tenth
        // per frame. The cap at 1 keeps a frame longer than a sixth of a second from overshooting.
        const float blend = std::min(1.0f, kSteering * dt);
        ball->body->velocity = ball->body->velocity + (wanted - ball->body->velocity) * blend;
    }
}

}  // namespace krugl
