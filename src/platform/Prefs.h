#pragma once
#include <string>
#include <variant>
#include <vector>

namespace krugl {

// One stored value; the type is the type it was last written with.
using PrefValue = std::variant<int, float, std::string>;

struct PrefEntry {
    std::string key;
    PrefValue value;
};

// The key/value preference store. A read of an absent key, or of a key
// that holds another type (an int read as a float), gives the default.
class Prefs {
public:
    virtual ~Prefs() = default;

    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;

    // Every entry, sorted by key (for the driver's `prefs` and bug reports).
    virtual std::vector<PrefEntry> All() const = 0;

    // Called at a clean exit: a moment to retry writes that failed and to
    // refresh the store's backup.
    virtual void SavePoint() {}
    // Called at the record's saves: failed writes are retried now and the
    // backup waits for the frame's end, so the saves of one frame refresh
    // it once.
    virtual void SavePointAtFrameEnd() { SavePoint(); }
    virtual void EndOfFrame() {}
};

}  // namespace krugl
