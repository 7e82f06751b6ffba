/*
 * Lays out a number pad from a table of keys in five columns and three rows. For each row of the
 * table it works out the key's place from the layout, makes a button under the parent and puts a
 * label or an icon on it. The pad holds no state: a press only sends the action name, which the
 * caller's prefix directs to its handler.
 */
#include "ui/widgets/NumberPad.h"

#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"

namespace krugl {
namespace {

// A key spans `span` columns.
struct PadKey {
    const char* suffix;
    const char* label;  // drawn text, or empty when an icon is drawn
    const char* icon;
    const char* command;
    const char* key;  // keyboard key
    Color face;
    int row, column, span;
};

// The command must match an action the owner of the pad registers. The sign key goes through
// EnterNumber as 10, next to the digits 0 to 9.
constexpr PadKey kPad[] = {
    {"1", "1", "", "EnterNumber(1)", "1", style::kDigit, 0, 0, 1},
    {"2", "2", "", "EnterNumber(2)", "2", style::kDigit, 0, 1, 1},
    {"3", "3", "", "EnterNumber(3)", "3", style::kDigit, 0, 2, 1},
    {"4", "4", "", "EnterNumber(4)", "4", style::kDigit, 0, 3, 1},
    {"5", "5", "", "EnterNumber(5)", "5", style::kDigit, 0, 4, 1},
    {"6", "6", "", "EnterNumber(6)", "6", style::kDigit, 1, 0, 1},
    {"7", "7", "", "EnterNumber(7)", "7", style::kDigit, 1, 1, 1},
    {"8", "8", "", "EnterNumber(8)", "8", style::kDigit, 1, 2, 1},
    {"9", "9", "", "EnterNumber(9)", "9", style::kDigit, 1, 3, 1},
    {"0", "0", "", "EnterNumber(0)", "0", style::kDigit, 1, 4, 1},
    {"Sign", "", "icon_sign.svg", "EnterNumber(10)", "-", style::kSign, 2, 0, 1},
    {"Clear", "", "icon_clear.svg", "ClearAnswer", "Backspace", style::kClear, 2, 1, 1},
    {"Check", "", "icon_check.svg", "CheckAnswer", "Return", style::kCheck, 2, 2, 3},
};

}  // namespace

void BuildNumberPad(Scene& scene, SceneObject& parent, const std::string& prefix, const std::string& actions,
                    const PadLayout& l) {
    for (const PadKey& k : kPad) {
        // A wide key also covers the gaps it bridges. With keys 80 wide and gaps of 10, Check is 3
        // * 80 + 2 * 10 = 260 wide.
        const float width = float(k.span) * l.keyWidth + float(k.span - 1) * l.keyGap;
        // Positions are centres, hence the added half sizes. In the same example Check is centred
        // at 2 * 90 + 130 = 310 from the left and ends at 440, level with the fifth column.
        const Vec2 centre{l.topLeft.x + float(k.column) * (l.keyWidth + l.keyGap) + width / 2,
                          l.topLeft.y + float(k.row) * (l.keyHeight + l.rowGap) + l.keyHeight / 2};
        const std::string name = prefix + k.suffix;
        SceneObject& button =
            MakeButton(scene, name, centre, {width, l.keyHeight}, k.face, actions + k.command, k.key, l.z, &parent);
        // A key shows its label if it has one and its icon otherwise, so each table row fills just
        // one of the two.
        if (*k.label)
            MakeText(scene, name + "Label", k.label, {0, -2}, {width, l.keyHeight}, l.labelSize, style::kInk, l.z + 1,
                     &button);
        else
            MakeIcon(scene, name + "Icon", k.icon, {0, 0}, float(l.iconSize), l.z + 1, &button);
    }
}

}  // namespace krugl
