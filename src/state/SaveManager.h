#pragma once
#include <string>

#include "engine/Component.h"
#include "platform/Files.h"

namespace krugl {

struct Data;

// Writes the record it is handed to "Game.dat" and reads it back; in the
// game scene that is GameManager's, loaded in the creation phase, so every
// Start sees it.
//
// A save writes over the oldest file, so that it frees none: when
// "Game.dat" holds a good record, the backup is renamed to "Game.dat.tmp";
// the record is written into "Game.dat.tmp" in place; "Game.dat" becomes
// "Game.dat.bak" when it holds a good record (a damaged file never does);
// "Game.dat.tmp" becomes "Game.dat". At every moment one of the two holds
// a complete earlier record.
//
// A load tries "Game.dat", then "Game.dat.bak", then a complete
// "Game.dat.tmp". A file that is there but cannot be read, is too large, or
// holds no complete and possible record is set aside as "<name>.bad" before
// anything could write over it, and never taken as absent: when no file
// loads, the player is told and the game goes on with a new record.
class SaveManager : public Component {
public:
    enum class LoadResult { NothingStored, Loaded, Restored, Lost };

    // The largest file a load reads; a record is about 620 bytes.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    void Awake() override;

    // Also the store's save point: it retries its failed writes and
    // refreshes its backup.
    void Save();
    void Load();

    // Whether the last load found a record, took an earlier one, or found
    // files that none of it could be read from.
    LoadResult lastLoad() const { return lastLoad_; }
    // A failed save is tried again at the next save point; until one
    // succeeds this is true.
    bool savePending() const { return savePending_; }

    // The record saved and loaded, handed over before the scene's creation
    // phase; GameManager's in the game scene.
    void UseRecord(Data* record) { record_ = record; }

private:
    enum class Outcome { Missing, Failed, Loaded };
    Outcome LoadFrom(const std::string& name);
    bool Store(const std::string& bytes, std::string* error) const;
    bool HoldsGoodRecord(const std::string& name) const;
    void Tell(const std::string& text) const;

    Data* record_ = nullptr;
    LoadResult lastLoad_ = LoadResult::NothingStored;
    bool savePending_ = false;
};

}  // namespace krugl
