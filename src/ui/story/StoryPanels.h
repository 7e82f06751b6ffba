#pragma once
#include <string>

namespace krugl {

class Scene;

// The monologue panel's groups of words, as the story events show them.
enum class MonologueGroup { First, Second, Late, Tutorial };

inline constexpr const char* kMonologuePanel = "PlayerMonologue";
inline constexpr const char* kMonologuePortrait = "PlayerMonologuePortrait";
inline constexpr const char* kMonologueAction = "GameEvents.PlayerMonologueBtn";

// The words and the button caption of one monologue.
std::string MonologueTextName(MonologueGroup group, int entry);
std::string MonologueCaptionName(MonologueGroup group, int entry);

// A god who speaks: the object shown, and his speech text inside it.
struct SpeakerNames {
    const char* speaker;
    const char* text;
};
inline constexpr SpeakerNames kCrooglInBattle{"CrooglSpeaker", "CrooglSpeech"};
inline constexpr SpeakerNames kLgoorkInBattle{"LgoorkSpeaker", "LgoorkSpeech"};
inline constexpr SpeakerNames kCrooglCheering{"CrooglCheer", "CrooglCheerSpeech"};
inline constexpr SpeakerNames kLgoorkCheering{"LgoorkCheer", "LgoorkCheerSpeech"};

// The monologue panel over the battle, the two gods who speak in the
// battle and the two who cheer under the session end window (which must
// be built before).
void BuildStoryPanels(Scene& scene);

}  // namespace krugl
