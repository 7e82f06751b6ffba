#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/QuietCheck.h"
#include "app/ReportFiles.h"
#include "app/Replay.h"
#include "app/ReplayRecorder.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAnalytics.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "services/PracticeAds.h"
#include "platform/headless/HeadlessNotifications.h"

namespace krugl {

class Renderer;

// Runs the real game without a window, with fixed frames of 1/60 s and a
// manual clock, from a script of commands; answers each command with one
// line before reading the next. It can record what it does as a replay,
// and play one.
class HeadlessDriver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrame = 1.0f / kFramesPerSecond;

    HeadlessDriver(Options options, std::ostream& out);
    ~HeadlessDriver();

    // Returns the process exit code: 0, or 1 when any command failed.
    int Run(std::istream& in);
    int RunFrames(long long frames);
    // Plays a replay through, then answers with the state and saves as a
    // closed window does.
    int Play(const Replay& replay);

private:
    bool Boot();
    bool StartRecording();
    // What a player or the script does to the game, also written to the
    // recording; false when it could not be done.
    bool Apply(const ReplayEvent& event);
    bool Reboot(bool save);
    // False when the quiet check found a fault, which it has told.
    bool Step(float dt);
    bool Execute(const std::string& line);
    bool Command(const std::string& verb, const std::string& rest);
    bool Frames(long long count);
    void PlanSleep();
    bool Press(const std::string& action);
    bool Click(const std::string& point);
    bool Tap(const std::string& name);
    bool Look(const std::string& name);
    struct Pad;
    // The number pad that takes answers now: the practice round's while it
    // is open, else the battle's.
    Pad CurrentPad() const;
    bool TypeDigits(const std::string& digits);
    bool Answer(const std::string& which);
    bool SetPref(const std::string& rest);
    bool SetAds(const std::string& next);
    bool SetClock(const std::string& rest);
    bool SetFault(const std::string& rest);
    bool Screenshot(const std::string& path);
    std::string StateJson() const;
    std::string QuietJson() const;
    std::string ButtonsJson() const;
    std::string PrefsJson() const;
    std::string LogJson(std::size_t last) const;
    std::string EventsJson() const;
    std::string UrlsJson() const;
    void Reply(const std::string& line);
    bool Fail(const std::string& message);

    Options options_;
    std::string ownDataDir_;  // made for this run, removed at its end
    std::string assetDir_;
    std::optional<Files> assets_;
    std::ostream& out_;
    Log log_;
    ManualClock clock_;
    HeadlessAudio audio_;
    RecordingVibration vibration_;
    RecordingUrlOpener url_;
    ReportFiles reports_;
    HeadlessAds ads_;
    PracticeAds practiceAds_;  // in place of ads_ with --practice-ads
    HeadlessAnalytics analytics_;
    HeadlessNotifications notifications_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ReplayRecorder> recorder_;
    QuietCheck quietCheck_;  // with --check-quiet
    long long sleepSlots_ = 1;  // the frame times the next frame stands for
    std::uint64_t lastPicture_ = 0;
    bool failed_ = false;
    bool quit_ = false;
};

}  // namespace krugl
