#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace krugl {

// Named operations that buttons are bound to: "UIManager.ShowOrCloseShop"
// or, with a fixed integer argument, "MathManager.EnterNumber(7)".
class Actions {
public:
    void Add(const std::string& name, std::function<void()> action);
    void AddWithInt(const std::string& name, std::function<void(int)> action);
    void Remove(const std::string& prefix);  // every name starting with prefix

    // Runs a bound text such as "MathManager.EnterNumber(7)"; false when
    // the name is unknown or the argument does not fit the action.
    bool Invoke(const std::string& bound) const;
    bool Has(const std::string& bound) const;
    // Every added name, sorted; int actions without an argument.
    std::vector<std::string> Names() const;

    struct Parsed {
        std::string name;
        std::optional<int> argument;
    };
    // "Name" or "Name(<int>)": a name without spaces or brackets, an
    // optional minus sign and decimal digits that fit an int. Anything
    // else gives nothing.
    static std::optional<Parsed> Parse(const std::string& bound);

private:
    std::map<std::string, std::function<void()>> plain_;
    std::map<std::string, std::function<void(int)>> withInt_;
};

}  // namespace krugl
