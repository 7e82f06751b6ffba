#include "app/StateJson.h"

#include "app/Json.h"
#include "battle/GameManager.h"
#include "battle/GameSettings.h"
#include "battle/Hit.h"
#include "engine/Scene.h"
#include "state/DataMembers.h"
#include "tasks/MathManager.h"

namespace krugl {
namespace {

std::string DataJson(const Data& data) {
    JsonObject json;
    for (const DataMember& m : kDataMembers) {
        if (m.isFloat)
            json.AddRaw(std::string(m.name), JsonFloat(data.*m.asFloat));
        else
            json.Add(std::string(m.name), data.*m.asInt);
    }
    return json.Str();
}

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
        if (it != game.messageList.rbegin()) out += ",";
        out += JsonString(it->text);
    }
    return out + "]";
}

}  // namespace

void AddGameState(const Scene& scene, JsonObject& state) {
    if (const auto* game = scene.Find<GameManager>()) {
        state.AddRaw("data", DataJson(game->data));
        state.AddRaw("timeLeft", JsonFloat(game->timeLeft));
        state.AddRaw("rightAnswers", JsonFloat(game->rightAnswers));
        state.AddRaw("wrongAnswers", JsonFloat(game->wrongAnswers));
        state.AddRaw("battleLog", BattleLogJson(*game));
    }
    if (const auto* settings = scene.Find<GameSettings>()) state.AddRaw("settings", SettingsJson(*settings));
    if (const auto* math = scene.Find<MathManager>()) {
        state.Add("task", math->TaskText()).Add("correctAnswer", math->correctAnswer);
        state.Add("answer", math->ShownAnswer());
    }
    if (const auto* hit = scene.Find<Hit>()) state.Add("matchBtn", hit->matchBtn);
}

}  // namespace krugl
