/*
 * Keeps callbacks under text names and runs them from the text a button is bound to. The text is
 * parsed first, and whether it carries an integer decides which of two separate tables is
 * searched. Parsing is strict, so a malformed binding finds nothing rather than something similar.
 */
#include "engine/Actions.h"

#include <algorithm>
#include <charconv>

namespace krugl {

namespace {

// The cast matters where `char` is signed: bytes of non-ASCII letters would be negative and count
// as control characters.
bool ValidName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (c == '(' || c == ')' || static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

std::optional<int> ParseInt(const std::string& text) {
    if (text.empty() || text[0] == '+') return std::nullopt;
    int value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The map is sorted, so names sharing a prefix stand together from `lower_bound` on and the loop
// can stop at the first other name. An empty prefix removes everything.
template <class Map>
void RemoveByPrefix(Map& map, const std::string& prefix) {
    for (auto it = map.lower_bound(prefix); it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
        it = map.erase(it);
}

}  // namespace

// Adding a name again replaces its action.
void Actions::Add(const std::string& name, std::function<void()> action) { plain_[name] = std::move(action); }

void Actions::AddWithInt(const std::string& name, std::function<void(int)> action) {
    withInt_[name] = std::move(action);
}

void Actions::Remove(const std::string& prefix) {
    RemoveByPrefix(plain_, prefix);
    RemoveByPrefix(withInt_, prefix);
}

std::optional<Actions::Parsed> Actions::Parse(const std::string& bound) {
    std::size_t open = bound.find('(');
    if (open == std::string::npos) {
        if (!ValidName(bound)) return std::nullopt;
        return Parsed{bound, std::nullopt};
    }
    std::string name = bound.substr(0, open);
    // Testing the last character first also rejects "Name(", for which the length computed below
    // would wrap around.
    if (!ValidName(name) || bound.back() != ')') return std::nullopt;
    // For "A.B(7)" the bracket is at 3 and the size is 6, so one character from position 4 is
    // taken. "A.B()" yields an empty text, which is no integer.
    std::optional<int> argument = ParseInt(bound.substr(open + 1, bound.size() - open - 2));
    if (!argument) return std::nullopt;
    return Parsed{name, argument};
}

bool Actions::Has(const std::string& bound) const {
    std::optional<Parsed> parsed = Parse(bound);
    if (!parsed) return false;
    return parsed->argument ? withInt_.count(parsed->name) > 0 : plain_.count(parsed->name) > 0;
}

bool Actions::Invoke(const std::string& bound) const {
    std::optional<Parsed> parsed = Parse(bound);
    if (!parsed) return false;
    // Copies: the action may add or remove actions while it runs.
    if (parsed->argument) {
        auto it = withInt_.find(parsed->name);
        // A name added with an empty function is known to `Has` but cannot be run.
        if (it == withInt_.end() || !it->second) return false;
        std::function<void(int)> action = it->second;
        action(*parsed->argument);
        return true;
    }
    auto it = plain_.find(parsed->name);
    if (it == plain_.end() || !it->second) return false;
    std::function<void()> action = it->second;
    action();
    return true;
}

std::vector<std::string> Actions::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : plain_) names.push_back(entry.first);
    for (const auto& entry : withInt_) names.push_back(entry.first);
    // A name present in both tables is listed twice.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace krugl
