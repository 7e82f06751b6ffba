#pragma once
#include <map>

#include "engine/Component.h"
#include "engine/OncePerFrame.h"

namespace krugl {

class SceneObject;

// Handlers of the small screens beside the window table: the help pages,
// the overview of the potions and the debuff with its indicator buttons,
// the scene at the player's first death, and the review prompt with the
// pause screen after it.
class Btn final : public Component {
public:
    static constexpr int kReplicas = 5;

    void Start() override;
    // The help page `windowNumber`. The campaign's, read for the first
    // time since its marker showed, gives a few crystals.
    void BtnAboutOpen(int windowNumber);
    void BtnAboutClose(int windowNumber);
    // Shows the first death's scene from its first replica.
    void ShowFirstRessurection();
    // The button of replica `animStage`: the next replica, or after the
    // last the stage's end.
    void BtnCSFRAnim(int animStage);

    // Opens the overview, filled from what works now, or closes it.
    void BtnBaffDebaff();
    // Each indicator shows while what it tells of lasts and hides after:
    // [0] for the debuff or any potion, [1] for the debuff, [2] for the
    // potions. An open overview follows too.
    void RefreshBuffIndicators();

    // The review prompt. Each reward is credited once per prompt, and
    // every way out of it leads back to the battle.
    void ShowReviewPrompt();
    void BtnReviewStart(int start);
    void BtnReviewGood(int good);
    void BtnReviewBad(int bad);
    void BtnContinueGame();
    void BtnAnalyticsReviewScore(int score);

private:
    void BindActions();
    void BindReviewActions();
    void SetReviewInt(const char* name, int value);
    void ShowReviewStep();
    void ReviewEnds(float after, bool pauseScreen);
    void GoFightAfterReview();
    SceneObject* AboutPage(int windowNumber);
    void RewardFirstCampainRead();
    bool AnyAboutPageOpen() const;
    void ShowReplica(int n);
    bool DebafActive() const;
    bool AnyPotionRuns() const;
    void FillBuffOverview();

    std::map<int, int> aboutClosing_;  // by page, the sequence that hides it
    OncePerFrame aboutPress_;
    int replica_ = 0;  // the replica whose button is waited for
    bool overviewClosing_ = false;

    struct ReviewProgress {
        bool liked = false;       // the yes is credited
        bool ending = false;      // the way back to the battle is under way
        bool continuing = false;  // the pause screen's button was pressed
    } review_;
    OncePerFrame reviewPress_, continuePress_;
};

}  // namespace krugl
