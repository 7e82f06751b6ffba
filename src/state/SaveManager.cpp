#include "state/SaveManager.h"

#include <exception>

#include "engine/Scene.h"
#include "platform/Log.h"
#include "platform/PlayerNotices.h"
#include "platform/Prefs.h"
#include "state/RecordCheck.h"
#include "state/SaveFormat.h"

namespace krugl {

namespace {

const std::string kSaveFile = "Game.dat";
const std::string kBackupFile = "Game.dat.bak";
const std::string kTempFile = "Game.dat.tmp";
const std::string kSaveError = "Возникли проблемы с сохранением данных: ";
const std::string kLoadError = "Возникли проблемы с загрузкой данных: ";

const char* const kToldRestored =
    "Последнее сохранение героя испортилось,\nи мы взяли его прошлую копию.\nЧасть последних наград могла пропасть.";
const char* const kToldLost =
    "Сохранение героя не читается.\nГерой начинает заново, а пройденные\nэтапы остались. Старый файл отложен.";
const char* const kToldSaveFailed =
    "Не получается сохранить игру:\nвозможно, на устройстве нет места.\nМы попробуем ещё раз.";

// A decodable file that names the record's members, each with a value a
// record can hold.
std::string WhyNotARecord(const std::string& bytes) {
    const DecodeResult decoded = DecodeData(bytes, Data{});
    if (!decoded.ok()) return decoded.error;
    // A record without some of its members would start with those at
    // zero; without "startReset" that is a wiped progress.
    if (!decoded.missing.empty()) return "в записи нет членов " + decoded.missing;
    return ImpossibleValues(decoded.data);
}

}  // namespace

void SaveManager::Awake() {
    if (record_ == nullptr) services().log->Error(kLoadError + "нет записи, в которую читать");
    Load();
}

void SaveManager::Save() {
    if (record_ == nullptr) return;
    std::string bytes;
    try {
        bytes = EncodeData(*record_);
    } catch (const std::exception& e) {  // out of memory is all that can go wrong here
        services().log->Error(kSaveError + e.what());
        return;
    }
    std::string why;
    savePending_ = !Store(bytes, &why);
    if (savePending_) {
        services().log->Error(kSaveError + kSaveFile + " не записан (" + why + ")");
        Tell(kToldSaveFailed);
    }
    if (services().prefs != nullptr) services().prefs->SavePointAtFrameEnd();
}

// A rename over a file or a truncation frees blocks, which on some disks
// costs more than the rest of the save. Here a file is freed only after
// something went wrong: a temp file left by an interrupted save, or a
// damaged Game.dat.
bool SaveManager::Store(const std::string& bytes, std::string* error) const {
    const Files& files = *services().files;
    const bool saveGood = HoldsGoodRecord(kSaveFile);
    // Only while Game.dat holds a good record may the backup be written over.
    if (saveGood && files.Exists(kBackupFile)) files.Rename(kBackupFile, kTempFile);
    // The file must be on disk under its temp name before it is written
    // over, or a power cut could leave the torn bytes under its old name.
    files.SyncFolder();
    if (!files.WriteInPlace(kTempFile, bytes, error)) {
        // Torn, and on a full disk the space it holds is wanted.
        files.Remove(kTempFile);
        return false;
    }
    // Until the last rename Game.dat is missing, and Load takes the backup.
    if (saveGood) files.Rename(kSaveFile, kBackupFile);
    if (!files.Rename(kTempFile, kSaveFile)) {
        *error = "переименование не удалось";
        return false;
    }
    files.SyncFolder();
    return true;
}

void SaveManager::Load() {
    if (record_ == nullptr) return;
    bool failed = false;
    for (const std::string& name : {kSaveFile, kBackupFile, kTempFile}) {
        const Outcome outcome = LoadFrom(name);
        if (outcome == Outcome::Loaded) {
            lastLoad_ = failed || name != kSaveFile ? LoadResult::Restored : LoadResult::Loaded;
            if (name != kSaveFile) services().log->Debug("Данные загружены из резервной копии " + name);
            if (failed) Tell(kToldRestored);
            return;
        }
        failed = failed || outcome == Outcome::Failed;
    }
    lastLoad_ = failed ? LoadResult::Lost : LoadResult::NothingStored;
    if (failed) Tell(kToldLost);
}

SaveManager::Outcome SaveManager::LoadFrom(const std::string& name) {
    const Files& files = *services().files;
    const Files::ReadResult read = files.ReadUpTo(name, kMaxFileBytes);
    if (read.status == Files::ReadStatus::Missing) return Outcome::Missing;
    std::string why = read.reason;
    if (read.status == Files::ReadStatus::Ok) {
        why = WhyNotARecord(read.bytes);
        if (why.empty()) {
            *record_ = DecodeData(read.bytes, Data{}).data;
            return Outcome::Loaded;
        }
    }
    // An incomplete temp file is what a killed save leaves behind, and no
    // record was ever kept in it.
    if (name == kTempFile) return Outcome::Missing;
    const std::string label = name == kSaveFile ? "" : name + ": ";
    services().log->Error(kLoadError + label + why);
    const std::string aside = files.SetAside(name);
    if (aside.empty()) services().log->Error(kLoadError + name + " не удалось отложить");
    else services().log->Debug("Файл " + name + " отложен как " + aside);
    return Outcome::Failed;
}

bool SaveManager::HoldsGoodRecord(const std::string& name) const {
    const Files::ReadResult read = services().files->ReadUpTo(name, kMaxFileBytes);
    return read.status == Files::ReadStatus::Ok && WhyNotARecord(read.bytes).empty();
}

void SaveManager::Tell(const std::string& text) const {
    if (services().notices != nullptr) services().notices->Tell(text);
}

}  // namespace krugl
