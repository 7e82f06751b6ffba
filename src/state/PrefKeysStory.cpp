/*
 * Builds the numbered story and hint keys by appending the number in plain decimal to a fixed
 * prefix, so Mau(3) is "mau_3". No number is refused, and each key falls back to 0.
 */
#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

namespace {

IntKey Numbered(const char* prefix, int n) { return {prefix + std::to_string(n)}; }

}  // namespace

// Story, hints and one-off events.
IntKey PlayerMonologue(int n) { return Numbered("PlayerMonologue_", n); }
IntKey PlayerTutorialMonologue(int n) { return Numbered("PlayerTutorialMonologue_", n); }
IntKey PlayerLateMonologue(int monsterClass) { return Numbered("PlayerLateMonologue_", monsterClass); }
IntKey CrooglsAndLgoorkSpeachStage(int pair) { return Numbered("CrooglsAndLgoorkSpeachStage_", pair); }
IntKey SpellType(int n) { return Numbered("Spell_type_", n); }
IntKey Mau(int n) { return Numbered("mau_", n); }

}  // namespace krugl::keys
