/*
 * Turns the live objects of a scene into JSON for the state line. AddGameState looks up each
 * component and adds either single values or a nested object built by one of the helpers above it.
 * The scene is taken as const and only read, so a state line can be asked for between any two
 * frames.
 */
#include "app/StateJson.h"

#include <iterator>
#include <vector>

#include "app/Json.h"
#include "battle/Damage.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "battle/Monster.h"
#include "battle/Player.h"
#include "economy/HeartsTimer.h"
#include "engine/Scene.h"
#include "state/DataMembers.h"
#include "state/PrefKeys.h"
#include "tasks/MathManager.h"
#include "ui/WindowNames.h"

namespace krugl {
namespace {

std::string DataJson(const Data& data) {
    JsonObject json;
    // The table drives the output, so a member added to kDataMembers appears here without another
    // change.
    for (const DataMember& m : kDataMembers) {
        // isFloat tells which of the two member pointers is to be read. The float goes in raw,
        // since JsonFloat already returns the JSON text of the number.
        if (m.isFloat)
            json.AddRaw(std::string(m.name), JsonFloat(data.*m.asFloat));
        else
            json.Add(std::string(m.name), data.*m.asInt);
    }
    return json.Str();
}

// Only the last three values go through JsonFloat; the rest are left to Add's own formatting.
std::string SettingsJson(const GameSettings& s) {
    JsonObject json;
    json.Add("testActive", s.testActive).Add("notificationsSend", s.notificationsSend);
    json.Add("checkDebafNot", s.checkDebafNot).Add("gameSessionStarted", s.gameSessionStarted);
    json.Add("gameSessionPaused", s.gameSessionPaused).Add("gameStartedOnce", s.gameStartedOnce);
    json.Add("dayNightEnabled", s.dayNightEnabled).Add("dayNight", s.dayNight).Add("sounds", s.sounds);
    json.Add("gameType", s.gameType).Add("stageNumber", s.stageNumber).Add("tier", s.tier);
    json.Add("difLvl", s.difLvl).Add("mobsOnStage", s.mobsOnStage).Add("bossFirstMeet", s.bossFirstMeet);
    json.Add("bossNextMeet", s.bossNextMeet).Add("mobsSlayed", s.mobsSlayed).Add("bossBonus", s.bossBonus);
    json.AddRaw("maxTimeLeft", JsonFloat(s.maxTimeLeft));
    json.AddRaw("campainLvlCroogleBuff", JsonFloat(s.campainLvlCroogleBuff));
    json.AddRaw("campainLvlMobBuff", JsonFloat(s.campainLvlMobBuff));
    return json.Str();
}

// Newest first, as the log shows them.
std::string BattleLogJson(const GameManager& game) {
    std::string out = "[";
    for (auto it = game.messageList.rbegin(); it != game.messageList.rend(); ++it) {
        // The comma goes before every entry but the first, so an empty log gives "[]".
        if (it != game.messageList.rbegin()) out += ",";
        // JsonString quotes the text, since this array is put together by hand.
        out += JsonString(it->text);
    }
    return out + "]";
}

std::string MonsterJson(const Monster& m) {
    JsonObject json;
    json.Add("mobClass", m.mobClass).Add("setMobClass", m.setMobClass).Add("fullName", m.fullName);
    json.Add("mobSecondName", m.mobSecondName).Add("type", m.typeText).Add("picture", m.picture);
    json.AddRaw("mobMaxHP", JsonFloat(m.mobMaxHP)).AddRaw("mobCurrentHP", JsonFloat(m.mobCurrentHP));
    json.Add("engaged", m.engaged).Add("expBallNumber", m.expBallNumber);
    // This x comes from newPos, while the player's is read off the figure's transform.
    json.AddRaw("x", JsonFloat(m.newPos.x));
    return json.Str();
}

std::string PlayerJson(const Player& p) {
    JsonObject json;
    json.AddRaw("playerCurrentHP", JsonFloat(p.playerCurrentHP)).AddRaw("playerMaxHP", JsonFloat(p.playerMaxHP));
    json.AddRaw("playerMaxHPNoDebaf", JsonFloat(p.playerMaxHPNoDebaf));
    // Without a figure x is 0, so a 0 does not prove that the player stands there.
    json.AddRaw("x", JsonFloat(p.figure ? p.figure->transform.position.x : 0));
    json.AddRaw("velocityX", JsonFloat(p.velocityX)).Add("dissolved", p.dissolved).Add("dead", p.dead);
    json.Add("currentGameDeathsCount", p.currentGameDeathsCount);
    return json.Str();
}

std::string DamageJson(const Damage& d) {
    JsonObject json;
    json.AddRaw("playerDamage", JsonFloat(d.playerDamage)).AddRaw("mobDamage", JsonFloat(d.mobDamage));
    json.AddRaw("luckCritCoef", JsonFloat(d.luckCritCoef)).AddRaw("timeTillMobHit", JsonFloat(d.timeTillMobHit));
    json.AddRaw("lightningInfluence", JsonFloat(d.lightningInfluence));
    json.Add("combo", d.combo).Add("comboStep", d.comboStep);
    return json.Str();
}

// Every stage key that holds a score or a win count, by name.
std::string StageKeysJson(const Prefs& prefs) {
    JsonObject json;
    // Goes through both lists of each difficulty, scores before passes. Keys that read as 0 are
    // left out, so a stage key absent from the object means 0.
    for (int d = 0; d < keys::kDifficultyCount; ++d)
        for (auto list : {keys::StageScoreList(d), keys::StagePassList(d)})
            for (const IntKey& key : list)
                if (const int value = Read(prefs, key); value != 0) json.Add(key.name, value);
    return json.Str();
}

// The top-most window shown, by its object's name; "" when none is.
std::string OpenWindow(const Scene& scene) {
    // At most one window of the table is open; the menu lies under the
    // others, the end window under what opens over it.
    std::vector<const char*> names(std::begin(kTableWindowNames) + 1, std::end(kTableWindowNames));
    // The + 1 above leaves out the menu, which is put back at the very end. With the end window
    // and the menu both shown, the answer is "EndWindow".
    names.insert(names.end(), {"FirstDeathWindow", "EndWindow", kTableWindowNames[0]});
    // The first name that is both found and active wins, so the order of the list decides.
    for (const char* name : names)
        if (const SceneObject* w = scene.FindObject(name); w && w->ActiveInHierarchy()) return name;
    return "";
}

}  // namespace

void AddGameState(const Scene& scene, JsonObject& state) {
    // A component the scene lacks leaves its keys out altogether, so a reader has to tell a
    // missing key from a zero. The same holds for the other lookups below.
    if (const auto* game = scene.Find<GameManager>()) {
        // AddRaw, since the helpers return finished JSON objects.
        state.AddRaw("data", DataJson(game->data));
        state.AddRaw("timeLeft", JsonFloat(game->timeLeft));
        state.AddRaw("rightAnswers", JsonFloat(game->rightAnswers));
        state.AddRaw("wrongAnswers", JsonFloat(game->wrongAnswers));
        state.AddRaw("sessionScore", JsonFloat(game->sessionScore));
        state.Add("sessionCrooglsRecieved", game->sessionCrooglsRecieved).Add("starBonus", game->starBonus);
        state.AddRaw("battleLog", BattleLogJson(*game));
    }
    if (const auto* settings = scene.Find<GameSettings>()) state.AddRaw("settings", SettingsJson(*settings));
    if (const auto* math = scene.Find<MathManager>()) {
        state.Add("task", math->TaskText()).Add("correctAnswer", math->correctAnswer);
        state.Add("answer", math->ShownAnswer());
    }
    if (const auto* hit = scene.Find<Hit>()) state.Add("matchBtn", hit->matchBtn).Add("canHit", hit->canHit);
    if (const auto* monster = scene.Find<Monster>()) state.AddRaw("monster", MonsterJson(*monster));
    if (const auto* player = scene.Find<Player>()) state.AddRaw("player", PlayerJson(*player));
    if (const auto* damage = scene.Find<Damage>()) state.AddRaw("damage", DamageJson(*damage));
    if (const auto* timer = scene.Find<HeartsTimer>()) {
        state.AddRaw("debafSecondsLeft", JsonFloat(timer->secondsLeft));
        state.Add("heartsTimerActive", timer->heartsTimerActive);
    }
    // Added for every scene, with or without the components above.
    state.Add("window", OpenWindow(scene));
    // prefs may be null; stageKeys is then missing, not an empty object.
    if (const Prefs* prefs = scene.services().prefs) state.AddRaw("stageKeys", StageKeysJson(*prefs));
}

}  // namespace krugl
