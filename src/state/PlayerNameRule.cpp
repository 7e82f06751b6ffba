/*
 * Checks a name by InputField's own character count and typable test, with both length limits
 * included.
 */
#include "state/PlayerNameRule.h"

#include "engine/SceneObject.h"

namespace krugl {
namespace {

constexpr int kShortestName = 2, kLongestName = 13;

}  // namespace

bool PlayerNameAllowed(const std::string& name) {
    const int length = InputField::CharacterCount(name);
    return length >= kShortestName && length <= kLongestName && InputField::AllTypable(name);
}

}  // namespace krugl
