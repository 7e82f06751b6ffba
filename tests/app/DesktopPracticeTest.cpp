#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "game/Game.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/headless/HeadlessAds.h"
#include "platform/headless/HeadlessAudio.h"
#include "platform/headless/HeadlessDevice.h"
#include "support/TempDir.h"
#include "ui/screens/MenuWindow.h"

namespace {

std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The wall clock's reading now: the desktop game reads it, so the debuff
// of a death must have begun by it.
std::int64_t NowTicks() { return krugl::SystemClock().UtcTicks(); }

// A player who died in the first battle just now: the next launch's menu
// offers to lift the debuff for an advert.
int PrepareDeadPlayer(const TempDir& dir) {
    const long long toNow = (NowTicks() - krugl::ManualClock().UtcTicks()) / krugl::Clock::kTicksPerSecond;
    std::ofstream(dir.File("prepare.txt")) << "clock +" << toNow << "\nframes 1\nsetpref AllMonologuesDone int 1\n"
                                              "setpref PlayerLateMonologue_0 int 1\nsetpref PlayerLateMonologue_1 int 1\n"
                                              "setpref PlayerMonologue_2 int 2\nsetpref CrooglsAndLgoorkSpeach int 1\n"
                                              "wait 4\n"
                                           << [] {
                                                  std::string wrong;
                                                  for (int i = 0; i < 13; ++i) wrong += "answer wrong\nwait 1\n";
                                                  return wrong;
                                              }() << "wait 10\nquit\n";
    const std::string command = std::string(KRUGL_BINARY) + " --headless --seed 7 --data-dir '" + dir.File("data") +
                                "' --script '" + dir.File("prepare.txt") + "' >/dev/null 2>&1";
    return std::system(command.c_str());
}

// Where the menu's advert button for the debuff stands on the 540 x 960
// screen, as the game on that folder builds it.
krugl::Vec2 DebuffAdvertButton(const TempDir& dir) {
    krugl::Log log;
    krugl::ManualClock clock(NowTicks());
    krugl::HeadlessAudio audio;
    krugl::RecordingVibration vibration;
    krugl::RecordingUrlOpener url;
    krugl::HeadlessAds ads;
    std::string error;
    std::unique_ptr<krugl::Game> game =
        krugl::Game::Boot(dir.File("data"), 7, false, {&log, &clock, &audio, &vibration, &url, &ads}, &error);
    if (!game) return {-1, -1};
    for (int i = 0; i < 3; ++i) game->Frame(1.0f / 60);
    const krugl::Scene& scene = *game->CurrentScene();
    const krugl::SceneObject* button = scene.FindOptional(krugl::kDebafAdButtonMenu);
    if (button == nullptr || !krugl::Scene::Pressable(*button)) return {-1, -1};
    const krugl::Scene::Rect r = scene.ScreenRect(*button);
    return r.min + r.size * 0.5f;
}

// Plays the practice round in the real desktop window under Xvfb: first
// a sweep of every answer 0 to 20 with the mouse on the round's pad, then
// sweeps with the keyboard. Stage 0's sums lie in that range, so each sweep
// solves at least the task it meets: five sweeps finish the round.
constexpr const char* kPlay = R"sh(#!/usr/bin/env bash
set -u
bin=$1 data=$2 adx=$3 ady=$4
exec 3< <(Xvfb -displayfd 1 -screen 0 720x1280x24 -nolisten tcp 2>/dev/null)
xvfb=$!
read -r display <&3
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
"$bin" --data-dir "$data" --seed 3 >"$data/../game.log" 2>&1 &
game=$!
wid=
for _ in $(seq 100); do
    wid=$(xdotool search --name . 2>/dev/null | head -1)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "no window" >>"$data/../game.log"; kill "$game" "$xvfb"; exit 1; }
sleep 2
eval "$(xdotool getwindowgeometry --shell "$wid")"
at() {  # logical x y -> window x y, as the letterbox places them
    awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
        s = w / 540; if (h / 960 < s) s = h / 960;
        printf "%d %d", (w - 540 * s) / 2 + x * s, (h - 960 * s) / 2 + y * s }'
}
click() { xdotool mousemove --window "$wid" $(at "$1" "$2") click 1; sleep 0.06; }
key_x() { echo $((86 + 92 * $1)); }
digit() {  # the round's pad: 1-5 on the first row, 6-9 and 0 on the second
    local d=$1 column row
    if [ "$d" = 0 ]; then column=4 row=1; elif [ "$d" -le 5 ]; then column=$((d - 1)) row=0; else column=$((d - 6)) row=1; fi
    click "$(key_x $column)" $((542 + 72 * row))
}
click "$adx" "$ady"
sleep 1
for n in $(seq 0 20); do
    click 178 686                       # clear
    for d in $(echo "$n" | grep -o .); do digit "$d"; done
    click 362 686                       # check
done
xdotool windowfocus "$wid" 2>/dev/null
for sweep in 1 2 3 4 5; do
    for n in $(seq 0 20); do
        xdotool key --delay 30 BackSpace $(echo "$n" | grep -o . | tr '\n' ' ') Return
        sleep 0.03
    done
done
sleep 2
kill -TERM "$game"; wait "$game"
kill "$xvfb" 2>/dev/null
)sh";

TEST(DesktopPractice, TheRoundPlayedWithMouseAndKeysLiftsTheDebuff) {
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
        GTEST_SKIP() << "needs Xvfb and xdotool (apt-get install xvfb xdotool)";
    TempDir dir;
    ASSERT_EQ(PrepareDeadPlayer(dir), 0);
    const krugl::Vec2 advert = DebuffAdvertButton(dir);
    ASSERT_GE(advert.x, 0) << "the menu shows no pressable advert button for the debuff";
    std::ofstream(dir.File("play.sh")) << kPlay;
    const std::string command = "timeout 300 bash '" + dir.File("play.sh") + "' '" + KRUGL_BINARY + "' '" + dir.File("data") +
                                "' " + std::to_string(int(advert.x)) + " " + std::to_string(int(advert.y));
    ASSERT_EQ(std::system(command.c_str()), 0) << Slurp(dir.File("game.log"));
    const std::string events = Slurp(dir.File("data/events.jsonl"));
    EXPECT_NE(events.find("\"ads_debaf_reset\""), std::string::npos) << events;
}

}  // namespace
