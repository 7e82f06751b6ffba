#pragma once
#include <string>

#include "engine/Component.h"

namespace krugl {

class GameManager;

// Writes GameManager's record to "Game.dat" and reads it back. The record
// is loaded in the creation phase, so every Start sees it.
//
// A save goes through a temp file and a rename, and the file it replaces
// becomes "Game.dat.bak" when it holds a good record; a load that meets an
// undecodable "Game.dat" sets it aside as "Game.dat.bad" and takes the
// backup. At every moment one of the two holds a complete earlier record.
class SaveManager : public Component {
public:
    void Awake() override;

    void Save();
    void Load();

private:
    enum class Outcome { Missing, Undecodable, Loaded };
    Outcome LoadFrom(const std::string& name, const std::string& errorLabel);
    bool HoldsGoodRecord(const std::string& name) const;

    GameManager* gameManager_ = nullptr;
};

}  // namespace krugl
