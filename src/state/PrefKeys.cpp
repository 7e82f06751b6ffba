/*
 * Reads and writes preferences through typed keys, and keeps the rules of each key on the reading
 * side. Writes pass the value on without checking its range or the allowed test, so a bad value is
 * stored and turns into the fallback, or the nearer end, when it is read.
 */
#include "state/PrefKeys.h"

#include <algorithm>
#include <cmath>

namespace krugl {
namespace {

// GetInt ignores its fallback only when the key holds an int.
bool HoldsInt(const Prefs& prefs, const std::string& name) { return prefs.GetInt(name, 0) == prefs.GetInt(name, 1); }

}  // namespace

int Read(const Prefs& prefs, const IntKey& key) {
    return key.name.empty() ? key.fallback : prefs.GetInt(key.name, key.fallback);
}

float Read(const Prefs& prefs, const FloatKey& key) {
    if (key.name.empty()) return key.fallback;
    const float value = HoldsInt(prefs, key.name) ? 0.0f : prefs.GetFloat(key.name, key.fallback);
    // This test must precede the clamp: infinity would otherwise be brought to an end of the
    // range, and NaN fails both comparisons.
    if (!std::isfinite(value)) return key.fallback;
    if (value >= key.lowest && value <= key.highest) return value;
    // With a range of 1 to 2.8, a stored 2.9 reads as 2.8 under Clamp and as the fallback
    // otherwise.
    return key.outside == FloatKey::Outside::Clamp ? std::clamp(value, key.lowest, key.highest) : key.fallback;
}

std::string Read(const Prefs& prefs, const StringKey& key) { return Read(prefs, key, key.fallback); }

std::string Read(const Prefs& prefs, const StringKey& key, const std::string& fallback) {
    if (key.name.empty()) return fallback;
    std::string value = prefs.GetString(key.name, fallback);
    // The caller's fallback is returned even if it would fail the allowed test itself.
    return key.allowed == nullptr || key.allowed(value) ? value : fallback;
}

void Write(Prefs& prefs, const IntKey& key, int value) {
    if (!key.name.empty()) prefs.SetInt(key.name, value);
}

void Write(Prefs& prefs, const FloatKey& key, float value) {
    if (!key.name.empty()) prefs.SetFloat(key.name, value);
}

void Write(Prefs& prefs, const StringKey& key, const std::string& value) {
    if (!key.name.empty()) prefs.SetString(key.name, value);
}

}  // namespace krugl
