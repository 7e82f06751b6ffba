#pragma once
#include <chrono>
#include <sstream>
#include <string>

#include "DriverRun.h"
#include "DriverSession.h"

// The driver's clock starts at 2026-01-01 09:00 UTC; the bot moves it to an
// hour before the real now, so that its answers fall in the report's week.
inline constexpr long long kDriverClockStart = 1'767'258'000;

// The text of the field `name` in a JSON line, its escapes left as they are.
inline std::string Field(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\":\"";
    const auto at = json.find(key);
    if (at == std::string::npos) return {};
    return json.substr(at + key.size(), json.find('"', at + key.size()) - at - key.size());
}

// A child who gets every subtraction wrong and everything else right,
// counting the answers the game took.
class SubtractionBot {
public:
    explicit SubtractionBot(const std::string& root) : game_(root) {}

    void Start() {
        std::istringstream story(kStorySeen);
        for (std::string line; std::getline(story, line);) game_.Send(line);
        const long long now = std::chrono::duration_cast<std::chrono::seconds>(
                                  std::chrono::system_clock::now().time_since_epoch())
                                  .count();
        game_.Send("clock +" + std::to_string(now - kDriverClockStart - 3600));
        game_.Send("wait 5");
    }

    // Answers while the stage runs, at most `most` answers.
    void Play(int most) {
        for (int move = 0; move < 400 && most > 0; ++move) {
            const std::string state = game_.Send("state");
            const std::string task = Field(state, "task");
            if (!Shows(state, "\"canHit\":true") || Field(state, "window") != "" || task.empty()) {
                game_.Send("wait 0.5");
                continue;
            }
            const bool subtraction = task.find('-') != std::string::npos;
            game_.Send(subtraction ? "answer wrong" : "answer right");
            ++answers;
            if (subtraction) ++subtractions;
            if (task.find('+') != std::string::npos) {
                ++additions;
                if (!subtraction) ++additionsRight;
            }
            --most;
            game_.Send("wait 1.5");
        }
    }

    // From a won stage over the map to the next.
    void StartStage(int stage) {
        game_.Send("wait 15");
        game_.Send("press UIManager.ShowOrCloseCampain");
        game_.Send("press LvlSelect.SelectLvl(" + std::to_string(stage) + ")");
        game_.Send("press LvlSelect.SelectLvl(" + std::to_string(stage) + ")");
        game_.Send("wait 5");
    }

    std::string Send(const std::string& command) { return game_.Send(command); }

    int answers = 0;
    int subtractions = 0;
    int additions = 0;
    int additionsRight = 0;

private:
    DriverSession game_;
};
