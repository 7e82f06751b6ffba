#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kFirstDeathWindow = "FirstDeathWindow";
// A replica's page and its parts, by the replica's number.
inline std::string FirstDeathReplicaName(int n) { return "FirstDeathReplica" + std::to_string(n); }
inline std::string FirstDeathSpeakerName(int n) { return "FirstDeathSpeaker" + std::to_string(n); }
inline std::string FirstDeathPortraitName(int n) { return "FirstDeathPortrait" + std::to_string(n); }

// The scene at the player's first death: the player comes round, the two
// gods answer, and the player gets up again. One replica at a time, each
// with its button ("Btn.BtnCSFRAnim(N)").
void BuildFirstDeathScene(Scene& scene);

}  // namespace krugl
