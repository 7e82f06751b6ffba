#pragma once
#include <deque>
#include <set>
#include <string>

namespace krugl {

// What went wrong with the player's files, told in the player's own words.
// The save file, the preference store and the start-up report here; the
// game shows each text in a notice, once per run.
class PlayerNotices {
public:
    // Queues `text` unless it was told before in this run.
    void Tell(const std::string& text);
    bool Pending() const { return !pending_.empty(); }
    // The oldest text not yet shown, taken off the queue; empty when none.
    std::string Next();
    // Every text told in this run, in order (for tests and the driver).
    const std::deque<std::string>& Told() const { return history_; }

private:
    std::deque<std::string> pending_;
    std::deque<std::string> history_;
    std::set<std::string> told_;
};

}  // namespace krugl
