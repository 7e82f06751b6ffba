#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameManager;

// Writes GameManager's record to "Game.dat" and reads it back. The record
// is loaded in the creation phase, so every Start sees it.
//
// A save writes over the oldest file, so that it frees none: when
// "Game.dat" holds a good record, the backup is renamed to "Game.dat.tmp";
// the record is written into "Game.dat.tmp" in place; "Game.dat" becomes
// "Game.dat.bak" when it holds a good record (a damaged file never does);
// "Game.dat.tmp" becomes "Game.dat". A load that meets an undecodable
// "Game.dat", or one that lacks members of the record, sets it aside as "Game.dat.bad" and takes the backup. At every
// moment one of the two holds a complete earlier record.
class SaveManager : public Component {
public:
    void Awake() override;

    void Save();
    void Load();

private:
    enum class Outcome { Missing, Undecodable, Loaded };
    Outcome LoadFrom(const std::string& name, const std::string& errorLabel);
    bool Store(const std::string& bytes) const;
    bool HoldsGoodRecord(const std::string& name) const;

    GameManager* gameManager_ = nullptr;
};

}  // namespace krugl
