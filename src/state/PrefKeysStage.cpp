/*
 * Builds the score and pass keys of the stage map once and hands them out as whole lists or single
 * keys. Each table is filled on first use by Build from a name function; ListOf and KeyOf then
 * answer out-of-range input with an empty span or key. The spans point into function-local
 * statics, so callers may keep them without owning anything.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <string>

#include "state/PrefKeys.h"

namespace krugl::keys {

namespace {

using StageList = std::array<IntKey, kStageKeyCount>;
using StageLists = std::array<StageList, kDifficultyCount>;

// Difficulties 1 and 2 keep the scores of these indices under the keys of
// difficulty 0.
constexpr int kSharedScoreIndices[] = {36, 40, 44};

bool SharesEasyScore(int difficulty, int index) {
    return difficulty != 0 &&
           std::find(std::begin(kSharedScoreIndices), std::end(kSharedScoreIndices), index) !=
               std::end(kSharedScoreIndices);
}

// Index 8 gives "009" and index 47 gives "048". The padding needs index + 1 to have at most three
// digits, which Build ensures.
std::string StageNumber(int index) {
    const std::string digits = std::to_string(index + 1);
    return std::string(3 - digits.size(), '0') + digits;
}

// Index 36 on difficulty 2 gives "d_0_stage_037", while index 35 gives "d_2_stage_036".
std::string ScoreName(int difficulty, int index) {
    const int owner = SharesEasyScore(difficulty, index) ? 0 : difficulty;
    return "d_" + std::to_string(owner) + "_stage_" + StageNumber(index);
}

// Passes are kept apart on each difficulty, even at the indices whose scores are shared.
std::string PassName(int difficulty, int index) {
    return "pass_d_" + std::to_string(difficulty) + "_stage_" + StageNumber(index);
}

StageLists Build(std::string (*name)(int difficulty, int index)) {
    StageLists lists;
    for (int d = 0; d < kDifficultyCount; ++d)
        for (int i = 0; i < kStageKeyCount; ++i) lists[d][i] = IntKey{name(d, i)};
    return lists;
}

const StageLists& ScoreLists() {
    static const StageLists lists = Build(ScoreName);
    return lists;
}

const StageLists& PassLists() {
    static const StageLists lists = Build(PassName);
    return lists;
}

std::span<const IntKey> ListOf(const StageLists& lists, int difficulty) {
    if (difficulty < 0 || difficulty >= kDifficultyCount) return {};
    return lists[difficulty];
}

IntKey KeyOf(std::span<const IntKey> list, int index) {
    // An unknown difficulty arrives here as an empty list, so any index fails the size test and
    // gives the empty key.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
    return list[index];
}

}  // namespace

std::span<const IntKey> StageScoreList(int difficulty) { return ListOf(ScoreLists(), difficulty); }
std::span<const IntKey> StagePassList(int difficulty) { return ListOf(PassLists(), difficulty); }

IntKey StageScore(int difficulty, int stageIndex) { return KeyOf(StageScoreList(difficulty), stageIndex); }
IntKey StagePasses(int difficulty, int stageIndex) { return KeyOf(StagePassList(difficulty), stageIndex); }

}  // namespace krugl::keys
