/*
 * Looks up the test panel and its answer text once at start, reveals the panel only when the
 * settings have testActive on, and later writes the answers it is handed into that text.
 */
#include "tasks/NotMainGameStaff.h"

#include <string>

#include "battle/GameSettings.h"
#include "engine/Scene.h"
#include "ui/screens/BattleScreen.h"

namespace krugl {

void NotMainGameStaff::Start() {
    container = scene().FindObject(kTestPanel);
    answerText = scene().FindObject(kTestAnswerText);
    const GameSettings* settings = scene().Find<GameSettings>();
    if (container && settings && settings->testActive) container->active = true;
}

void NotMainGameStaff::InstantAnswerTestBtn(int answer) {
    if (answerText && answerText->text) answerText->text->text = std::to_string(answer);
}

}  // namespace krugl
