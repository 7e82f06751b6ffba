#include "ui/widgets/NumberText.h"

#include <cstdio>
#include <cstdlib>

namespace krugl {
namespace {

// Enough decimals to bring back any finite float, the smallest included.
constexpr int kMaxDecimals = 45;

}  // namespace

std::string WholeText(float value) { return std::to_string(static_cast<long long>(value)); }

std::string PlainNumberText(float value) {
    char text[128];
    for (int decimals = 0;; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, double(value));
        if (std::strtof(text, nullptr) == value || decimals == kMaxDecimals) return text;
    }
}

}  // namespace krugl
