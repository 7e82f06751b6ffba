#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kEndWindow = "EndWindow";
inline constexpr const char* kEndBonusText = "EndBonusText";
inline constexpr const char* kEndCrooglsText = "EndCrooglsText";
inline constexpr const char* kEndScoreText = "EndScoreText";
inline constexpr const char* kEndStars = "EndStars";
inline constexpr const char* kEndTitle = "EndTitle";
inline constexpr const char* kMapButton = "MapButton";
inline constexpr const char* kBuyHeartsBtn0 = "BuyHeartsBtn0";
inline constexpr const char* kDebafTimerEndWin = "DebafTimerEndWin";
inline constexpr const char* kDebafBuyButton = "DebafBuyButton";
inline constexpr const char* kDebafAdButton = "DebafAdButton";
inline constexpr const char* kSepLineEnd = "SepLineEnd";
inline constexpr const char* kDoubleCrooglsButton = "DoubleCrooglsButton";
inline constexpr const char* kContinueAdButton = "ContinueAdButton";
inline constexpr const char* kContinueBuyButton = "ContinueBuyButton";
inline constexpr const char* kAgainButton = "AgainButton";
inline constexpr const char* kNextButton = "NextButton";
inline constexpr const char* kEndHpText = "EndHpText";
inline constexpr const char* kDebafTextEnd = "DebafTextEnd";
inline constexpr const char* kDebafTextEndRow = "DebafTextEndRow";
inline std::string EndHeartName(int i) { return "EndHeart" + std::to_string(i); }

// The windows a battle ends in: the session end window, the offer to
// continue after a death, and the scene of the very first death.
void BuildBattleWindows(Scene& scene);

}  // namespace krugl
