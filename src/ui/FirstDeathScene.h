#pragma once

namespace krugl {

class Scene;

// The scene at the player's first death: the player comes round, the two
// gods answer, and the player gets up again. One replica at a time, each
// with its button ("Btn.BtnCSFRAnim(N)").
void BuildFirstDeathScene(Scene& scene);

}  // namespace krugl
