#pragma once
#include "engine/Component.h"

namespace krugl {

// Handlers of the small screens beside the window table. For now: the
// scene at the player's first death.
class Btn final : public Component {
public:
    static constexpr int kReplicas = 5;

    void Start() override;
    // Shows the first death's scene from its first replica.
    void ShowFirstRessurection();
    // The button of replica `animStage`: the next replica, or after the
    // last the stage's end.
    void BtnCSFRAnim(int animStage);

private:
    void ShowReplica(int n);

    int replica_ = 0;  // the replica whose button is waited for
};

}  // namespace krugl
