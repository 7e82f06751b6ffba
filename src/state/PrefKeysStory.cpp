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
const IntKey AllTutorialMonologueEventsDone{"AllTutorialMonologueEventsDone"};
const IntKey AllMonologuesDone{"AllMonologuesDone"};
const IntKey CrooglsAndLgoorkSpeach{"CrooglsAndLgoorkSpeach"};
IntKey CrooglsAndLgoorkSpeachStage(int pair) { return Numbered("CrooglsAndLgoorkSpeachStage_", pair); }
const IntKey ThreeStageRain{"3stageRain"};
const IntKey CharWin{"charWin"};
const IntKey MenuWin{"menuWin"};
const IntKey OptionsWin{"optionsWin"};
const IntKey ScrollsWin{"scrollsWin"};
const IntKey ShopWin{"shopWin"};
const IntKey ShowPlusStatsScreamer{"showPlusStatsScreamer"};
const IntKey FirstNameChangeOpen{"FirstNameChangeOpen"};
const IntKey FirstNameChangeClose{"FirstNameChangeClose"};
const IntKey FirstAnswerScreamer{"First_answer_screamer"};
const IntKey ShowCombo{"ShowCombo"};
const IntKey FirstTimeSpellActivating{"First_time_Spell_Activating"};
IntKey SpellType(int n) { return Numbered("Spell_type_", n); }
IntKey Mau(int n) { return Numbered("mau_", n); }
const IntKey ReviewPassed{"ReviewPassed"};
const IntKey ResetDayNight{"ResetDayNight"};

// Adverts and notifications.
const StringKey LastTimeAdWatched{"LastTimeAdWatched"};
const IntKey NotifText{"NotifText"};
const IntKey IdNotDebaf{"idNotDebaf"};

}  // namespace krugl::keys
