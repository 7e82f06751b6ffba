#pragma once
#include <string>

namespace krugl {

class Scene;

// The objects this builder makes that others look up.
inline constexpr const char* kReviewPrompt = "ReviewPrompt";
inline constexpr const char* kReviewGreeting = "ReviewGreeting";  // "- Привет <name>!"
inline constexpr const char* kReviewSoThen = "ReviewSoThen";      // " - Так вот, <name>."
inline constexpr const char* kPauseScreen = "PauseScreen";
inline constexpr const char* kStrangerName = "Пришелец";
// The prompt's steps, one shown at a time.
inline std::string ReviewStepName(int step) { return "ReviewStep" + std::to_string(step); }
inline constexpr int kReviewSteps = 6;

// The step the prompt's animator ints "start", "good" and "bad" stand for:
// the greeting, the question, the wish for a review after a yes, the
// thanks for the review, the thanks for a "not now", and the thanks for
// an honest "not really".
int ReviewStepFor(int start, int good, int bad);

// Krugl greets the player by name and asks whether the game is fun; its
// buttons run "Btn.BtnReviewStart(N)", "Btn.BtnReviewGood(N)" and
// "Btn.BtnReviewBad(N)". Then the pause screen, whose button runs
// "Btn.BtnContinueGame".
void BuildReviewPrompt(Scene& scene);

}  // namespace krugl
