/*
 * Drives the game from script lines, a plain frame count or a recorded replay, and answers in text
 * on one output stream. Script lines are split into a verb and its argument, and most commands
 * that act on the game become a ReplayEvent that goes through Apply, the same door a replay uses,
 * so both act on the game alike. Time moves only when the clock is advanced or set, and a frame is
 * run after that through Step. The devices belong to the driver and outlive a restart, while the
 * game itself is thrown away and booted again. An error is told at once and remembered in failed_,
 * which decides the exit code.
 */
#include "app/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>

#include "app/Assets.h"
#include "app/FrameSchedule.h"
#include "app/Json.h"
#include "app/NotificationsJson.h"
#include "app/StateJson.h"
#include "engine/FrameFingerprint.h"
#include "engine/Scene.h"
#include "platform/Renderer.h"
#include "platform/sdl/SdlRenderer.h"
#include "tasks/MathManager.h"
#include "ui/screens/BattleScreen.h"
#include "ui/screens/MenuPanels.h"
#include "ui/screens/PracticeRound.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Carriage returns are stripped too, so a script with CRLF line ends reads the same. Text of
// nothing but blanks gives an empty string.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Accepts the text only when strtod uses it up to the end, so "12x" is refused. The isfinite test
// is needed for "nan", which would pass both range comparisons. out is written only on success.
bool ParseNumber(const std::string& text, double min, double max, double* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (*end != '\0' || !std::isfinite(v) || v < min || v > max) return false;
    *out = v;
    return true;
}

std::string PrefValueJson(const PrefValue& value) {
    if (auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&value)) return JsonFloat(*f);
    return JsonString(std::get<std::string>(value));
}

// These words are read both ways: AdsKind turns a script or replay word into a kind, and AdsWord
// turns the kind back for the replay header.
constexpr std::pair<const char*, HeadlessAds::Next> kAdsWords[] = {
    {"none", HeadlessAds::Next::None},
    {"complete", HeadlessAds::Next::Complete},
    {"fail", HeadlessAds::Next::Fail},
};

std::optional<HeadlessAds::Next> AdsKind(const std::string& word) {
    for (const auto& [name, kind] : kAdsWords)
        if (word == name) return kind;
    return std::nullopt;
}

// Kept apart from kAdsWords because it sets something else: Apply tries this table first and calls
// SetInterstitial, and otherwise SetNext.
constexpr std::pair<const char*, HeadlessAds::Interstitial> kInterstitialWords[] = {
    {"interstitial-off", HeadlessAds::Interstitial::None},
    {"interstitial-on", HeadlessAds::Interstitial::Shown},
    {"interstitial-broken", HeadlessAds::Interstitial::Broken},
};

std::optional<HeadlessAds::Interstitial> InterstitialKind(const std::string& word) {
    for (const auto& [name, kind] : kInterstitialWords)
        if (word == name) return kind;
    return std::nullopt;
}

// Stands in the replay header where an advert word would be. Play compares against it to choose
// practiceAds_ again, so it must stay different from the words in kAdsWords.
constexpr const char* kPracticeWord = "practice";

std::string AdsWord(HeadlessAds::Next next) {
    for (const auto& [name, kind] : kAdsWords)
        if (next == kind) return name;
    return "none";
}

}  // namespace

// Without --data-dir a run plays in a folder of its own, never in the
// player's save folder, and leaves nothing behind.
HeadlessDriver::HeadlessDriver(Options options, std::ostream& out)
    : options_(std::move(options)),
      assetDir_(ResolveAssetDir(options_.assetDir)),
      assets_(Files::OpenToRead(assetDir_)),
      out_(out) {
    if (!options_.dataDir.empty()) return;
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "krugl-run-XXXXXX").string();
    // mkdtemp writes the real name over the X's in pattern. If it fails, dataDir stays empty and
    // Boot refuses to start. ownDataDir_ is set only here, so a folder given by the user is not
    // removed at the end.
    if (!error && mkdtemp(pattern.data()) != nullptr) ownDataDir_ = options_.dataDir = pattern;
}

HeadlessDriver::~HeadlessDriver() {
    // The game goes first because it works with files in the folder that is removed below. The
    // error_code form keeps a failed removal from throwing out of the destructor.
    game_.reset();
    if (ownDataDir_.empty()) return;
    std::error_code error;
    std::filesystem::remove_all(ownDataDir_, error);
}

bool HeadlessDriver::Boot() {
    // An empty folder name must not reach Game::Boot, which would take it as a request for the
    // default folder.
    if (options_.dataDir.empty()) return Fail("no folder for this run's data: give --data-dir");
    std::string error;
    // The cast gives both branches one type, which the conditional needs. The choice is made at
    // each boot, so Play can change practiceAds before it boots.
    Ads* ads = options_.practiceAds ? static_cast<Ads*>(&practiceAds_) : &ads_;
    Devices devices{&log_, &clock_, &audio_, &vibration_, &url_, ads, &analytics_, &notifications_};
    devices.assets = assets_ ? &*assets_ : nullptr;
    devices.reports = &reports_;
    // The fallback seed of 1 must match the one StartRecording writes into the header, or a replay
    // would start from other random numbers.
    game_ = Game::Boot(options_.dataDir, options_.seed.value_or(1), options_.testMode, devices, &error);
    if (!game_) return Fail(error);
    // Checked right after the scene is built, so a run stops at the start and names the asset.
    const std::string missing = FindMissingAsset(*game_->CurrentScene(), assetDir_);
    if (!missing.empty()) return Fail("missing asset: " + missing);
    return true;
}

// Called before Boot, so the header holds the clock as it stands before the first frame. Without a
// record option there is nothing to open, and that counts as success.
bool HeadlessDriver::StartRecording() {
    if (options_.record.empty()) return true;
    ReplayHeader header;
    header.seed = options_.seed.value_or(1);
    header.testMode = options_.testMode;
    header.startTicks = clock_.UtcTicks();
    header.ads = options_.practiceAds ? kPracticeWord : AdsWord(ads_.NextAdvert());
    std::string error;
    recorder_ = ReplayRecorder::Open(options_.record, header, log_, &error);
    return recorder_ ? true : Fail(error);
}

// Unlike Run, this does not save progress at the end. A broken quiet check stops the frames early
// and shows up through failed_.
int HeadlessDriver::RunFrames(long long frames) {
    if (!StartRecording() || !Boot()) return 1;
    Frames(frames);
    return failed_ ? 1 : 0;
}

// A command that fails does not stop the script: the next line is still read, and failed_ turns
// the exit code to 1 at the end.
int HeadlessDriver::Run(std::istream& in) {
    if (!StartRecording() || !Boot()) return 1;
    std::string line;
    while (!quit_ && std::getline(in, line)) Execute(line);
    if (!quit_ && game_) game_->SaveProgress();  // the end of the script is a clean quit
    return failed_ ? 1 : 0;
}

bool HeadlessDriver::Execute(const std::string& raw) {
    const std::string line = Trim(raw);
    // Blank lines and lines that begin with # get no reply, so a caller that waits for an answer
    // after each line must not count them.
    if (line.empty() || line[0] == '#') return true;
    // The verb ends at the first space: "frames 60" gives "frames" and "60". With no space, substr
    // takes the whole line and rest is empty.
    const auto space = line.find(' ');
    const std::string verb = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Trim(line.substr(space + 1));
    return Command(verb, rest);
}

bool HeadlessDriver::Command(const std::string& verb, const std::string& rest) {
    double n = 0;
    // Any other command may change what the game would do next, so an earlier forecast of quiet
    // time no longer holds. The next frame then stands for a single frame time again.
    if (verb != "frames" && verb != "wait") {
        quietCheck_.Forget();
        sleepSlots_ = 1;
    }
    if (verb == "frames") {
        // The number is read as a double, so the floor test is what refuses "1.5".
        if (!ParseNumber(rest, 0, 1e7, &n) || n != std::floor(n)) return Fail("frames: expected a whole number");
        if (!Frames((long long)n)) return false;
    } else if (verb == "wait") {
        if (!ParseNumber(rest, 0, 1e6, &n)) return Fail("wait: expected seconds");
        // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.01 is 0.6 of a frame and runs
        // one, 0.005 is 0.3 and runs none.
        if (!Frames(std::llround(n / kFrame))) return false;
    } else if (verb == "clock") {
        if (!SetClock(rest)) return false;
    } else if (verb == "press") {
        if (!Press(rest)) return false;
    } else if (verb == "key") {
        if (rest.empty()) return Fail("key: expected a key name");
        Apply(ReplayEvent::Of(ReplayEvent::Kind::Key, rest));
    } else if (verb == "text") {
        if (rest.empty()) return Fail("text: expected text");
        Apply(ReplayEvent::Of(ReplayEvent::Kind::Text, rest));
    } else if (verb == "look") {
        // Look writes its own answer, so it returns here and does not reach the "ok" below. The
        // queries that follow return early for the same reason.
        return Look(rest);
    } else if (verb == "tap") {
        if (!Tap(rest)) return false;
    } else if (verb == "click") {
        if (!Click(rest)) return false;
    } else if (verb == "type") {
        if (!TypeDigits(rest)) return false;
    } else if (verb == "answer") {
        if (!Answer(rest)) return false;
    } else if (verb == "state") {
        Reply(StateJson());
        return true;
    } else if (verb == "quiet") {
        Reply(QuietJson());
        return true;
    } else if (verb == "buttons") {
        Reply(ButtonsJson());
        return true;
    } else if (verb == "prefs") {
        Reply(PrefsJson());
        return true;
    } else if (verb == "log") {
        Reply(LogJson(Log::kMaxKept));
        return true;
    } else if (verb == "events") {
        Reply(EventsJson());
        return true;
    } else if (verb == "notifications") {
        Reply(NotificationsJson(notifications_, clock_.UtcTicks()));
        return true;
    } else if (verb == "urls") {
        Reply(UrlsJson());
        return true;
    } else if (verb == "screenshot") {
        if (!Screenshot(rest)) return false;
    } else if (verb == "restart" || verb == "crash") {
        const auto kind = verb == "restart" ? ReplayEvent::Kind::Restart : ReplayEvent::Kind::Crash;
        if (!Apply(ReplayEvent::Of(kind))) return false;
    } else if (verb == "setpref") {
        if (!SetPref(rest)) return false;
    } else if (verb == "ads") {
        if (!SetAds(rest)) return false;
    } else if (verb == "background") {
        Apply(ReplayEvent::Of(ReplayEvent::Kind::Background));
    } else if (verb == "hide" || verb == "show") {
        Apply(ReplayEvent::Of(verb == "hide" ? ReplayEvent::Kind::Hide : ReplayEvent::Kind::Show));
    } else if (verb == "fault") {
        if (!SetFault(rest)) return false;
    } else if (verb == "quit") {
        // Saves here because Run skips its closing save once quit_ is set.
        game_->SaveProgress();
        quit_ = true;
    } else {
        return Fail("unknown command: " + verb);
    }
    // Reached only by commands that succeeded and have not yet answered, which keeps it to one
    // reply line for each command.
    Reply("ok");
    return true;
}

// With --sleep-quiet, a quiet time after a frame that changed nothing is
// stepped through in one frame of whole frame times, as the desktop sleeps
// through it.
bool HeadlessDriver::Frames(long long count) {
    for (long long i = 0; i < count;) {
        // The sleep is cut to what is left of the request: with 40 slots planned and 10 frames
        // left, one step of 10 frame times is run. sleepSlots_ has to stay at 1 or more, or the
        // loop would not move on.
        const long long slots = std::min(count - i, sleepSlots_);
        // The clock moves before the frame, so the recorder and the game both see the time at
        // which this frame happens.
        clock_.AdvanceSeconds(kFrame * double(slots));
        if (!Step(kFrame * float(slots))) return false;
        i += slots;
        if (options_.sleepQuiet) PlanSleep();
    }
    return true;
}

// Compares the picture of the frame just run with the one before. Only when they are equal is the
// game asked how long it will stay quiet; after a change the next frame is a normal one. The plan
// outlives this call, so a following frames or wait command begins with it.
void HeadlessDriver::PlanSleep() {
    const std::uint64_t picture = FrameFingerprint(*game_->CurrentScene());
    const bool still = picture == lastPicture_;
    lastPicture_ = picture;
    sleepSlots_ = still ? QuietFrames(game_->QuietFor(), kFramesPerSecond) : 1;
}

// The caller has already moved the clock. The recorder gets the frame before the game runs it,
// with the same dt and ticks that Play later gives back.
bool HeadlessDriver::Step(float dt) {
    audio_.Tick(dt);
    if (recorder_) recorder_->Frame(dt, clock_.UtcTicks());
    game_->Frame(dt);
    if (!options_.checkQuiet) return true;
    const std::optional<std::string> fault = quietCheck_.AfterFrame(*game_);
    return fault ? Fail("quiet time broken: " + *fault) : true;
}

bool HeadlessDriver::Apply(const ReplayEvent& e) {
    // Repeated from Command because Play comes here directly, and an event there ends a quiet time
    // just the same.
    quietCheck_.Forget();
    sleepSlots_ = 1;
    Scene& scene = *game_->CurrentScene();
    switch (e.kind) {
        case ReplayEvent::Kind::Down: scene.PointerDown(e.point); break;
        case ReplayEvent::Kind::Key: scene.KeyDown(e.word); break;
        case ReplayEvent::Kind::Text: scene.TypeText(e.word); break;
        case ReplayEvent::Kind::Background: game_->SaveProgress(); break;
        case ReplayEvent::Kind::Hide: analytics_.ViewShown(false); break;
        case ReplayEvent::Kind::Show: analytics_.ViewShown(true); break;
        case ReplayEvent::Kind::Press:
            // An action that finds nothing to press leaves before the recorder is reached, so
            // failed presses do not enter the recording.
            if (!scene.PressAction(e.word)) return false;
            break;
        case ReplayEvent::Kind::Pref: {
            Prefs& prefs = *game_->services().prefs;
            // std::stoi throws on text that is not an int, so the value has to be checked
            // beforehand, as SetPref does.
            if (e.type == "int") prefs.SetInt(e.word, std::stoi(e.value));
            else if (e.type == "float") prefs.SetFloat(e.word, std::strtof(e.value.c_str(), nullptr));
            else prefs.SetString(e.word, e.value);
            break;
        }
        // The event carries an absolute time, not a shift, so a replay lands on the same ticks.
        case ReplayEvent::Kind::Clock: clock_.Set(e.ticks); break;
        case ReplayEvent::Kind::Ads: {
            if (options_.practiceAds) return false;
            if (const auto interstitial = InterstitialKind(e.word)) {
                ads_.SetInterstitial(*interstitial);
                break;
            }
            const auto next = AdsKind(e.word);
            if (!next) return false;
            ads_.SetNext(*next);
            break;
        }
        case ReplayEvent::Kind::Restart:
        case ReplayEvent::Kind::Crash:
            // Recorded before the reboot, since this case returns here and the reboot may fail.
            // The scene reference taken above dies with the old game and must not be used after
            // Reboot.
            if (recorder_) recorder_->Add(e);
            return Reboot(e.kind == ReplayEvent::Kind::Restart);
    }
    if (recorder_) recorder_->Add(e);
    return true;
}

// A crash ends the game as a killed process would: nothing saved.
bool HeadlessDriver::Reboot(bool save) {
    if (save) game_->SaveProgress();
    // The old game is destroyed before Boot makes the next one, so that two games do not have the
    // same data folder open at once.
    game_.reset();
    if (Boot()) return true;
    quit_ = true;  // no game to send the next commands to
    return false;
}

bool HeadlessDriver::SetClock(const std::string& rest) {
    double n = 0;
    // The sign is required and taken off before parsing, and the lower bound of 0 then refuses a
    // second one, as in "+-5".
    if (rest.empty() || (rest[0] != '+' && rest[0] != '-') || !ParseNumber(rest.substr(1), 0, 1e10, &n))
        return Fail("clock: expected +SECONDS or -SECONDS");
    // The shift is worked out on a copy, so clock_ itself moves only when Apply handles the event
    // and the recorder gets the resulting time.
    ManualClock moved = clock_;
    moved.AdvanceSeconds(rest[0] == '-' ? -n : n);
    return Apply(ReplayEvent::ClockAt(moved.UtcTicks()));
}

bool HeadlessDriver::Press(const std::string& action) {
    if (action.empty()) return Fail("press: expected an action");
    // The action names a component and its method, as in "MathManager.EnterNumber(7)", the form
    // TypeDigits builds.
    if (!Apply(ReplayEvent::Of(ReplayEvent::Kind::Press, action))) return Fail("press: nothing to press for " + action);
    return true;
}

int HeadlessDriver::Play(const Replay& replay) {
    const ReplayHeader& header = replay.header;
    // The header replaces the run's own options, because the same seed, test mode, start time and
    // advert setting are needed for the game to play the same way. All of them must be set before
    // Boot.
    options_.seed = header.seed;
    options_.testMode = header.testMode;
    clock_ = ManualClock(header.startTicks, header.utcOffsetMinutes);
    options_.practiceAds = header.ads == kPracticeWord;
    if (!options_.practiceAds) ads_.SetNext(*AdsKind(header.ads));
    if (!Boot()) return 1;
    // When an event fails and no game is left, a reboot went wrong and Boot has already told why,
    // so no second error is added.
    auto apply = [&](const std::vector<ReplayEvent>& events, long long frame) {
        for (const ReplayEvent& e : events)
            if (!Apply(e))
                return game_ ? Fail("replay: frame " + std::to_string(frame) +
                                    ": an event found nothing to act on; this game plays otherwise than the recorded one")
                             : false;
        return true;
    };
    for (const ReplayFrames& f : replay.frames) {
        // An entry that is not a run is a single frame: its events come first, then the clock is
        // set to its absolute ticks. This is the order in which they were recorded, since events
        // are applied between frames.
        if (!f.run) {
            if (!apply(f.events, f.first)) return 1;
            clock_.Set(f.ticks);
            Step(f.dt);
            continue;
        }
        // In a run, ticks is the step from one frame to the next, and both ends count: first 10
        // and last 12 give three frames. The clock is held at kMaxTicks.
        for (long long i = f.first; i <= f.last; ++i) {
            clock_.Set(std::min(Clock::kMaxTicks, clock_.UtcTicks() + f.ticks));
            Step(f.dt);
        }
    }
    // Events recorded after the last frame have no frame to follow them, so an error names the
    // number one past the last.
    if (!apply(replay.after, replay.frames.empty() ? 0 : replay.frames.back().last + 1)) return 1;
    Reply(StateJson());
    game_->SaveProgress();  // as a closed window does
    return failed_ ? 1 : 0;
}

// What an object shows: whether it is on the screen, its text, its
// picture and whether its button can be pressed.
bool HeadlessDriver::Look(const std::string& name) {
    const Scene& scene = *game_->CurrentScene();
    // An empty name becomes a null object and so takes the same error path as an unknown one.
    const SceneObject* object = name.empty() ? nullptr : scene.FindOptional(name);
    if (object == nullptr) return Fail("look: no object named " + name);
    JsonObject json;
    json.Add("name", object->name).Add("shown", object->ActiveInHierarchy());
    // Each of these fields appears only if the object has that part, so a missing field differs
    // from an empty text.
    if (object->text) json.Add("text", object->text->text);
    if (object->sprite) json.Add("image", object->sprite->image);
    if (object->button) json.Add("pressable", Scene::Pressable(*object));
    Reply(json.Str());
    return true;
}

// A tap at a point of the 540 x 960 screen.
bool HeadlessDriver::Click(const std::string& point) {
    std::istringstream in(point);
    double x = 0, y = 0;
    std::string extra;
    // The read of extra must fail: "10 20 5" is refused for its third word. The edges 0, 540 and
    // 960 are accepted. A tap that hits no button still counts as done.
    if (!(in >> x >> y) || (in >> extra) || x < 0 || x > 540 || y < 0 || y > 960)
        return Fail("click: expected X Y on the 540 x 960 screen");
    Apply(ReplayEvent::DownAt({float(x), float(y)}));
    return true;
}

// Lets the typing code serve two pads that differ in component, key names, answer and length. An
// empty component means that no pad was found.
struct HeadlessDriver::Pad {
    std::string component;  // whose actions its keys press
    std::string keyPrefix;  // its keys' names: prefix + "7", "Sign", "Clear", "Check"
    long long answer = 0;
    int maxDigits = 0;
};

HeadlessDriver::Pad HeadlessDriver::CurrentPad() const {
    const Scene& scene = *game_->CurrentScene();
    // The practice round is asked first, because the battle's MathManager may be in the scene at
    // the same time and would otherwise be chosen.
    if (const auto* round = scene.Find<PracticeRound>(); round && round->Open())
        return {"PracticeRound", PracticeRound::kPadPrefix, round->CorrectAnswer(), round->MaxDigits()};
    if (const auto* math = scene.Find<MathManager>())
        return {"MathManager", kPadName, math->correctAnswer, math->MaxDigits()};
    return {};
}

bool HeadlessDriver::TypeDigits(const std::string& digits) {
    if (digits.empty()) return Fail("type: expected digits");
    const Pad pad = CurrentPad();
    if (pad.component.empty()) return Fail("type: there is no number pad in this scene");
    for (char c : digits) {
        // Characters are checked one at a time, so for "12x" the 1 and the 2 have been pressed
        // before the error. The minus sign goes through EnterNumber as well, with its own button
        // number.
        if (c != '-' && (c < '0' || c > '9')) return Fail("type: not a digit: " + std::string(1, c));
        const int number = c == '-' ? MathManager::kSignButton : c - '0';
        if (!Press(pad.component + ".EnterNumber(" + std::to_string(number) + ")")) return false;
    }
    return true;
}

// Types the task's answer, or a number next to it, on the pad and checks
// it, as a player would: through the pad's buttons, with taps on them
// ("mouse"), or with the keyboard ("keys").
bool HeadlessDriver::Answer(const std::string& rest) {
    std::istringstream words(rest);
    std::string which, mode, extra;
    words >> which >> mode >> extra;
    if (which != "right" && which != "wrong") return Fail("answer: expected right or wrong");
    if (!extra.empty() || (!mode.empty() && mode != "mouse" && mode != "keys"))
        return Fail("answer: after right or wrong, expected mouse, keys or nothing");
    const Pad pad = CurrentPad();
    if (pad.component.empty()) return Fail("answer: there is no task to answer in this scene");
    long long number = pad.answer;
    if (which == "wrong") {
        // A wrong answer must still fit on the pad. For 41 it is 42; for 99 on a pad of two
        // digits, 100 would be too long, so 98 is used. The sign is not counted as a digit.
        number += 1;
        if ((long long)std::to_string(std::llabs(number)).size() > pad.maxDigits) number -= 2;
    }
    // The sign is typed before the digits, so -12 is sent as "-", "1", "2".
    std::string keys = number < 0 ? "-" : "";
    keys += std::to_string(std::llabs(number));
    if (mode == "keys") {
        // Key events cannot fail in Apply, so there is nothing to check between them. They go to
        // the scene's KeyDown, not to a named button.
        Apply(ReplayEvent::Of(ReplayEvent::Kind::Key, "Backspace"));
        for (char c : keys) Apply(ReplayEvent::Of(ReplayEvent::Kind::Key, std::string(1, c)));
        Apply(ReplayEvent::Of(ReplayEvent::Kind::Key, "Return"));
        return true;
    }
    if (mode == "mouse") {
        // Taps go by object name, the prefix followed by "Clear", a digit, "Sign" or "Check". Each
        // one requires its key to be on the screen and reachable.
        if (!Tap(pad.keyPrefix + "Clear")) return false;
        for (char c : keys)
            if (!Tap(pad.keyPrefix + (c == '-' ? std::string("Sign") : std::string(1, c)))) return false;
        return Tap(pad.keyPrefix + "Check");
    }
    // The chain stops at the first step that fails, so a half-typed number is not submitted. The
    // failing step has already told its error.
    return Press(pad.component + ".ClearAnswer") && TypeDigits(keys) && Press(pad.component + ".CheckAnswer");
}

// A tap on the middle of a named object, which must be the button there.
bool HeadlessDriver::Tap(const std::string& name) {
    Scene& scene = *game_->CurrentScene();
    SceneObject* object = scene.FindOptional(name);
    if (object == nullptr || !object->ActiveInHierarchy()) return Fail("tap: no " + name + " on the screen");
    const Scene::Rect r = scene.ScreenRect(*object);
    // The centre is the corner plus half the size. The scene must name this very object as the
    // button at that point, so a button covered by another is refused even though it is shown.
    const Vec2 centre = r.min + r.size * 0.5f;
    if (scene.ButtonAt(centre) != object) return Fail("tap: " + name + " cannot be pressed there");
    // Recorded as a point and not as a name, so a replay taps the same place on the screen.
    Apply(ReplayEvent::DownAt(centre));
    return true;
}

namespace {

constexpr const char* kSetPrefUsage = "setpref: expected KEY int|float|string VALUE, \"KEY\" when it has spaces";

// Splits a setpref line into its key and the rest. A key in double quotes
// may hold spaces ("Debaf Applied"); a bare one ends at the first space.
// Nothing for an empty key or a quote left open.
std::optional<std::pair<std::string, std::string>> SplitKey(const std::string& line) {
    // end becomes the index just past the key. For "Debaf Applied" in quotes, the closing quote is
    // at 14, the key is the 13 characters from 1, and end is 15.
    std::size_t end = 0;
    std::string key;
    if (line.starts_with('"')) {
        end = line.find('"', 1);
        if (end == std::string::npos) return std::nullopt;
        key = line.substr(1, end - 1);
        ++end;
        // A blank or the end of the line must follow the closing quote, so a word stuck to it is
        // an error and not part of the type.
        if (end < line.size() && line[end] != ' ' && line[end] != '\t') return std::nullopt;
    } else {
        end = line.find_first_of(" \t");
        if (end == std::string::npos) end = line.size();
        key = line.substr(0, end);
    }
    if (key.empty()) return std::nullopt;
    return std::pair{key, line.substr(end)};
}

}  // namespace

bool HeadlessDriver::SetPref(const std::string& rest) {
    const auto split = SplitKey(rest);
    if (!split) return Fail(kSetPrefUsage);
    const std::string& key = split->first;
    std::istringstream words(split->second);
    std::string type;
    // The type is one word and the value is the rest of the line, trimmed, so a string value may
    // hold spaces or be empty.
    words >> type;
    std::string value;
    std::getline(words, value);
    value = Trim(value);
    double n = 0;
    ReplayEvent pref = ReplayEvent::SetPref(key, type, value);
    // A valid number is written again in plain form, so "1e3" as an int becomes "1000" and
    // std::stoi in Apply reads it whole. A number that fails its test falls through to the last
    // branch and gets the usage error, while a string keeps its text as typed.
    if (type == "int" && ParseNumber(value, -2147483648.0, 2147483647.0, &n) && n == std::floor(n))
        pref.value = std::to_string(int(n));
    else if (type == "float" && ParseNumber(value, -3.4e38, 3.4e38, &n))
        pref.value = JsonFloat(float(n));
    else if (type != "string")
        return Fail(kSetPrefUsage);
    return Apply(pref);
}

// "interstitial on" is the one word "interstitial-on".
bool HeadlessDriver::SetAds(const std::string& next) {
    if (options_.practiceAds) return Fail("ads: in this run the practice round and the tip card stand in for adverts");
    std::string word = next;
    if (word.starts_with("interstitial ")) word[word.find(' ')] = '-';
    // Checked here because Apply refuses an unknown word without a message.
    if (!InterstitialKind(word) && !AdsKind(word))
        return Fail("ads: expected none, complete, fail or interstitial on, off, broken");
    return Apply(ReplayEvent::Of(ReplayEvent::Kind::Ads, word));
}

// Faults the tests cannot make for real on every machine.
bool HeadlessDriver::SetFault(const std::string& rest) {
    // The fault is set directly and not through Apply, so the recorder would not see it.
    if (recorder_) return Fail("fault: a recording cannot hold it, and its replay would differ");
    if (rest == "disk-full on" || rest == "disk-full off") {
        Files::InjectDiskFull(rest == "disk-full on");
        return true;
    }
    return Fail("fault: expected disk-full on|off");
}

bool HeadlessDriver::Screenshot(const std::string& path) {
    if (path.empty()) return Fail("screenshot: expected a file name");
    // The renderer is made at the first screenshot and then kept, so runs without one do not need
    // it.
    if (!renderer_) renderer_ = std::make_unique<SdlRenderer>(assetDir_);
    renderer_->Render(*game_->CurrentScene());
    // Rendering problems are looked at before saving, so a picture from a failed render is not
    // written.
    if (!renderer_->Failure().empty()) return Fail(renderer_->Failure());
    if (!renderer_->SaveScreenshot(path)) return Fail("screenshot: could not write " + path);
    return true;
}

// How long the desktop would sleep after the last frame (null: until
// input), and what holds it shortest.
std::string HeadlessDriver::QuietJson() const {
    std::string holder;
    // QuietFor also fills in holder, the name of what limits the quiet time. Infinity has no form
    // as a JSON number, which is why it is sent as null.
    const double quiet = game_->QuietFor(&holder);
    JsonObject json;
    if (std::isinf(quiet)) json.AddNull("seconds");
    else json.Add("seconds", quiet);
    json.Add("holder", holder);
    return json.Str();
}

std::string HeadlessDriver::StateJson() const {
    const Scene& scene = *game_->CurrentScene();
    JsonObject state;
    state.Add("scene", scene.Name()).Add("frame", (long long)game_->time().frameCount);
    state.Add("time", game_->time().time).Add("loadPending", game_->scenes().LoadPending());
    state.Add("audioPaused", audio_.Paused());
    AddGameState(scene, state);
    // Only the last 8 log lines go with the state; the log command gives up to Log::kMaxKept.
    state.AddRaw("log", LogJson(8));
    return state.Str();
}

namespace {

std::string RectJson(const Scene::Rect& r) {
    JsonObject json;
    json.Add("x", double(r.min.x)).Add("y", double(r.min.y)).Add("w", double(r.size.x)).Add("h", double(r.size.y));
    return json.Str();
}

// The button's own text, else the first shown text inside it.
const SceneObject* Caption(const SceneObject& object) {
    // Searches depth first in child order and passes over inactive children with everything below
    // them. A result that is not null has text, so the caller may read it without a check.
    if (object.text) return &object;
    for (const SceneObject* child : object.Children())
        if (child->active)
            if (const SceneObject* caption = Caption(*child)) return caption;
    return nullptr;
}

// The panel the object lies on, if any, and whose it is: a window's
// panel is the child of its backdrop named after it; a menu panel slides
// out of the menu's.
std::pair<const SceneObject*, std::string> PanelOf(const SceneObject& object) {
    // Climbs from the object towards the root and returns at the first panel, so the innermost one
    // wins. For a window the name returned is that of the backdrop, for a menu panel its own. The
    // root itself is not tested, since it has no parent.
    for (const SceneObject* o = &object; o->Parent() != nullptr; o = o->Parent()) {
        if (o->name == WindowPanelName(o->Parent()->name)) return {o, o->Parent()->name};
        if (std::ranges::find(kMenuPanelNames, o->name) != std::end(kMenuPanelNames)) return {o, o->name};
    }
    return {nullptr, ""};
}

}  // namespace

// The frame's fingerprint and every button a player could press now:
// shown, pressable and the one a tap on its centre reaches.
std::string HeadlessDriver::ButtonsJson() const {
    const Scene& scene = *game_->CurrentScene();
    // Room for 16 hex digits and the closing zero. The fingerprint is sent as text because many
    // JSON readers hold numbers as doubles and would lose the low bits of 64.
    char picture[17];
    std::snprintf(picture, sizeof picture, "%016llx", (unsigned long long)FrameFingerprint(scene));
    std::string out = "[";
    for (const SceneObject* o : scene.Objects()) {
        if (!o->button || !Scene::Pressable(*o)) continue;
        const Scene::Rect r = scene.ScreenRect(*o);
        // The same test Tap makes, so a button listed here can be tapped by name while the picture
        // stays as it is, provided its name is not shared.
        if (scene.ButtonAt(r.min + r.size * 0.5f) != o) continue;
        JsonObject json;
        json.Add("name", o->name).Add("action", o->button->action).AddRaw("rect", RectJson(r));
        if (const SceneObject* caption = Caption(*o)) json.Add("text", caption->text->text);
        if (const auto [panel, window] = PanelOf(*o); panel != nullptr)
            json.Add("window", window).AddRaw("panel", RectJson(scene.ScreenRect(*panel)));
        // The text starts as "[", so a size above 1 means that an entry is already there and a
        // comma is needed.
        if (out.size() > 1) out += ",";
        out += json.Str();
    }
    JsonObject answer;
    answer.Add("picture", std::string(picture)).AddRaw("buttons", out + "]");
    return answer.Str();
}

std::string HeadlessDriver::PrefsJson() const {
    JsonObject all;
    for (const PrefEntry& e : game_->services().prefs->All()) all.AddRaw(e.key, PrefValueJson(e.value));
    return all.Str();
}

std::string HeadlessDriver::LogJson(std::size_t last) const {
    const auto& lines = log_.Lines();
    std::string out = "[";
    // With 20 lines and last 8, first is 12. The comparison keeps the unsigned subtraction from
    // wrapping round when there are fewer lines than asked for.
    const std::size_t first = lines.size() > last ? lines.size() - last : 0;
    for (std::size_t i = first; i < lines.size(); ++i) {
        if (i > first) out += ",";
        out += JsonString(lines[i].text);
    }
    return out + "]";
}

std::string HeadlessDriver::EventsJson() const {
    std::string out = "[";
    // The list is only read, not emptied, so each reply repeats the earlier events. A caller who
    // wants the new ones has to remember how many it has seen.
    for (const HeadlessAnalytics::Event& e : analytics_.Events()) {
        if (out.size() > 1) out += ",";
        out += AnalyticsEventJson(e.name, e.parameters);
    }
    return out + "]";
}

std::string HeadlessDriver::UrlsJson() const {
    std::string out = "[";
    for (const std::string& url : url_.Urls()) {
        if (out.size() > 1) out += ",";
        out += JsonString(url);
    }
    return out + "]";
}

// Flushed at each line so that a program on the other end of a pipe gets the answer before it
// sends its next command.
void HeadlessDriver::Reply(const std::string& line) { out_ << line << '\n' << std::flush; }

// Returns false in every case, so callers can tell the error and leave in one statement. failed_
// is not cleared again, so one error is enough to make the exit code 1.
bool HeadlessDriver::Fail(const std::string& message) {
    failed_ = true;
    Reply("error: " + message);
    return false;
}

}  // namespace krugl
