#include "state/PrefKeys.h"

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
    if (HoldsInt(prefs, key.name)) return 0.0f;
    return prefs.GetFloat(key.name, key.fallback);
}

std::string Read(const Prefs& prefs, const StringKey& key) { return Read(prefs, key, key.fallback); }

std::string Read(const Prefs& prefs, const StringKey& key, const std::string& fallback) {
    return key.name.empty() ? fallback : prefs.GetString(key.name, fallback);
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
