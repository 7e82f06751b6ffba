#include "state/SaveManager.h"

#include <exception>
#include <optional>

#include "battle/GameManager.h"
#include "engine/Scene.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "state/SaveFormat.h"

namespace krugl {

namespace {

const std::string kSaveFile = "Game.dat";
const std::string kBackupFile = "Game.dat.bak";
const std::string kBadFile = "Game.dat.bad";
const std::string kSaveError = "Возникли проблемы с сохранением данных: ";
const std::string kLoadError = "Возникли проблемы с загрузкой данных: ";

}  // namespace

void SaveManager::Awake() {
    gameManager_ = scene().Find<GameManager>();
    Load();
}

void SaveManager::Save() {
    std::string bytes;
    try {
        bytes = EncodeData(gameManager_->data);
    } catch (const std::exception& e) {  // out of memory is all that can go wrong here
        services().log->Error(kSaveError + e.what());
        return;
    }
    const Files& files = *services().files;
    // Between the rename and the write only the backup exists, which Load
    // falls back to. A damaged file is not moved over the last good backup.
    if (HoldsGoodRecord(kSaveFile)) files.Rename(kSaveFile, kBackupFile);
    if (!files.WriteAtomic(kSaveFile, bytes)) services().log->Error(kSaveError + kSaveFile + " не записан");
}

void SaveManager::Load() {
    const Outcome outcome = LoadFrom(kSaveFile, "");
    if (outcome == Outcome::Loaded) return;
    if (outcome == Outcome::Undecodable) services().files->Copy(kSaveFile, kBadFile);
    if (LoadFrom(kBackupFile, kBackupFile + ": ") == Outcome::Loaded)
        services().log->Debug("Данные загружены из резервной копии " + kBackupFile);
}

SaveManager::Outcome SaveManager::LoadFrom(const std::string& name, const std::string& errorLabel) {
    const std::optional<std::string> bytes = services().files->Read(name);
    if (!bytes) return Outcome::Missing;
    DecodeResult decoded = DecodeData(*bytes, gameManager_->data);
    if (!decoded.ok()) {
        services().log->Error(kLoadError + errorLabel + decoded.error);
        return Outcome::Undecodable;
    }
    gameManager_->data = decoded.data;
    return Outcome::Loaded;
}

bool SaveManager::HoldsGoodRecord(const std::string& name) const {
    const std::optional<std::string> bytes = services().files->Read(name);
    return bytes && DecodeData(*bytes, Data{}).ok();
}

}  // namespace krugl
