#pragma once
#include <map>

#include "engine/Component.h"

namespace krugl {

class SceneObject;

// Handlers of the small screens beside the window table: the help pages,
// the overview of the potions and the debuff with its indicator buttons,
// and the scene at the player's first death.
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

private:
    void BindActions();
    SceneObject* AboutPage(int windowNumber);
    void RewardFirstCampainRead();
    void ShowReplica(int n);
    bool DebafActive() const;
    bool AnyPotionRuns() const;
    void FillBuffOverview();

    std::map<int, int> aboutClosing_;  // by page, the sequence that hides it
    int replica_ = 0;  // the replica whose button is waited for
    bool overviewClosing_ = false;
};

}  // namespace krugl
