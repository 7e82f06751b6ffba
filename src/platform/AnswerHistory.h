#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace krugl {

// One checked answer of a battle.
struct AnswerRecord {
    std::int64_t utcTicks = 0;  // when it was checked (Clock ticks)
    int world = 0;
    int stage = 0;
    int difficulty = 0;
    std::string task;        // as shown, e.g. "3 * 4 + 5"
    std::string operations;  // those present, each once: "+", "−", "×", "÷"
    std::int64_t largestOperand = 0;
    std::int64_t rightAnswer = 0;
    std::string typedAnswer;  // as typed, sign included
    bool right = false;
    // Game time from the task's appearance to the check: it stands still
    // while the game is paused or hidden, as the task does.
    double seconds = 0;

    bool operator==(const AnswerRecord&) const = default;
};

// Where the checked answers are kept, oldest first; past its limit the
// oldest go.
class AnswerHistory {
public:
    // A year of keen daily play (about 300 answers a day) in a file of
    // about 10 MB, read whole for a report in a fraction of a second.
    static constexpr std::size_t kDefaultLimit = 100'000;

    virtual ~AnswerHistory() = default;
    virtual void Add(const AnswerRecord& answer) = 0;
    virtual std::vector<AnswerRecord> All() const = 0;
    virtual void Clear() = 0;
};

// Kept in memory only: tests and runs without a data folder.
class InMemoryAnswerHistory final : public AnswerHistory {
public:
    explicit InMemoryAnswerHistory(std::size_t limit = kDefaultLimit) : limit_(limit) {}
    void Add(const AnswerRecord& answer) override;
    std::vector<AnswerRecord> All() const override { return {answers_.begin(), answers_.end()}; }
    void Clear() override { answers_.clear(); }

private:
    std::size_t limit_;
    std::deque<AnswerRecord> answers_;
};

// The one guard every stored row passes: times within the clock's range,
// small non-negative indices, a finite answer time of at most a day.
bool IsPlausible(const AnswerRecord& answer);

}  // namespace krugl
