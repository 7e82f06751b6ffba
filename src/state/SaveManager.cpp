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
const std::string kTempFile = "Game.dat.tmp";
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
    if (!Store(bytes)) services().log->Error(kSaveError + kSaveFile + " не записан");
}

// A rename over a file or a truncation frees blocks, which on some disks
// costs more than the rest of the save. Here a file is freed only after
// something went wrong: a temp file left by an interrupted save, or a
// damaged Game.dat.
bool SaveManager::Store(const std::string& bytes) const {
    const Files& files = *services().files;
    const bool saveGood = HoldsGoodRecord(kSaveFile);
    // Only while Game.dat holds a good record may the backup be written over.
    if (saveGood && files.Exists(kBackupFile)) files.Rename(kBackupFile, kTempFile);
    // The file must be on disk under its temp name before it is written
    // over, or a power cut could leave the torn bytes under its old name.
    files.SyncFolder();
    if (!files.WriteInPlace(kTempFile, bytes)) return false;
    // Until the last rename Game.dat is missing, and Load takes the backup.
    if (saveGood) files.Rename(kSaveFile, kBackupFile);
    if (!files.Rename(kTempFile, kSaveFile)) return false;
    files.SyncFolder();
    return true;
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
    // A record without some of its members would start with those at
    // zero; without "startReset" that is a wiped progress.
    if (!decoded.complete()) {
        const std::string why = decoded.ok() ? "в записи нет членов " + decoded.missing : decoded.error;
        services().log->Error(kLoadError + errorLabel + why);
        return Outcome::Undecodable;
    }
    gameManager_->data = decoded.data;
    return Outcome::Loaded;
}

bool SaveManager::HoldsGoodRecord(const std::string& name) const {
    const std::optional<std::string> bytes = services().files->Read(name);
    return bytes && DecodeData(*bytes, Data{}).complete();
}

}  // namespace krugl
