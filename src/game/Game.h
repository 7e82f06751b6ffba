#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "platform/Files.h"
#include "platform/FolderLock.h"
#include "platform/PlayerNotices.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "platform/SqliteAnswerHistory.h"
#include "platform/SqlitePrefs.h"

namespace krugl {

class Log;
class Clock;
class Audio;
class Vibration;
class UrlOpener;
class Ads;
class Analytics;
class Notifications;
class ReportWriter;

// What the runner (desktop window or headless driver) lends the game; it
// outlives the game, also across a restart.
struct Devices {
    Log* log;
    Clock* clock;
    Audio* audio;
    Vibration* vibration;
    UrlOpener* url;
    Ads* ads = nullptr;
    Analytics* analytics = nullptr;
    Notifications* notifications = nullptr;
    const Files* assets = nullptr;
    ReportWriter* reports = nullptr;
};

// One run of the game on a data folder: its stores, random streams, time
// and scenes.
class Game {
public:
    // Opens and locks the data folder, opens the preference store and loads
    // the scene "Game". On failure (also when another game holds the
    // folder) returns nothing and sets `error` to one line for the player.
    static std::unique_ptr<Game> Boot(const std::string& dataDir, std::uint64_t seed, bool testMode,
                                      const Devices& devices, std::string* error);

    void Frame(float seconds) {
        scenes_->Frame(seconds);
        prefs_.EndOfFrame();
    }
    // Real seconds the desktop loop may sleep through (Scene::QuietFor).
    double QuietFor(std::string* blocker = nullptr) const { return scenes_->QuietFor(blocker); }
    // Saves everything the player has, as at a save point: for a clean exit
    // and for the moment the game goes to the background.
    void SaveProgress();
    Scene* CurrentScene() const { return scenes_->Current(); }
    SceneManager& scenes() { return *scenes_; }
    const Services& services() const { return services_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    const Files& files() const { return files_; }
    const PlayerNotices& notices() const { return notices_; }
    // Every checked answer; the progress reset clears it.
    AnswerHistory& answers() { return answers_; }

private:
    Game(Files files, FolderLock lock, std::uint64_t seed, bool testMode, const Devices& devices);

    Files files_;
    FolderLock lock_;
    PlayerNotices notices_;
    SqlitePrefs prefs_;
    SqliteAnswerHistory answers_;
    Random random_;
    Random visualRandom_;
    Services services_;
    Time time_;
    std::unique_ptr<SceneManager> scenes_;
};

}  // namespace krugl
