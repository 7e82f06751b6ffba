#include "ui/screens/AboutPages.h"

#include <algorithm>
#include <iterator>

#include "engine/Scene.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the map and the other windows, under the notices.
constexpr int kZ = kWindowZ + 20;
constexpr Vec2 kPageSize{492, 720};
constexpr float kRowsTop = -248;
constexpr float kRowStep = 146;
constexpr Vec2 kRowSize{460, 136};

struct Row {
    const char* icon;
    const char* caption;
    const char* text;
};

struct Page {
    int number;
    const char* title;
    Row rows[4];
    const char* farewell;
};

constexpr Page kPages[] = {
    {kCampainAboutPage,
     "Карта похода",
     {{"icon_map.svg", "Этапы",
       "Каждый кружок на тропинке — этап с монстрами. Реши примеры, победи всех — и откроется следующий!"},
      {"icon_star_badge.svg", "Награды",
       "Там блоки: купи их за круглы или открой за рекламу. Каждый дарит подарок: удачу, силу, скидку или новый "
       "мир. Закрытый этап ждёт свой блок."},
      {"icon_sign.svg", "Числа",
       "На месте открытого блока появятся числа. Сделай числа в примерах больше — монстры станут сильнее, зато "
       "круглов будет больше!"},
      {"icon_level.svg", "Сложность",
       "Кнопка сложности выбирает: «Легко», «Сложно» или «Невозможно». Новые сложности открывают блоки."}},
     "Удачи в походе, герой!"},
};

void BuildRow(Scene& scene, SceneObject& panel, const std::string& page, int n, const Row& row) {
    const std::string name = page + "Row" + std::to_string(n);
    SceneObject& back = MakePanel(scene, name, {0, kRowsTop + kRowStep * n}, kRowSize, style::kWhite, 20, kZ + 2, &panel);
    back.shape->outline = style::kDesk;
    back.shape->outlineWidth = 2;
    MakeIcon(scene, name + "Icon", row.icon, {-184, 0}, 60, kZ + 3, &back);
    MakeText(scene, name + "Caption", row.caption, {38, -48}, {372, 28}, 22, style::kDesk, kZ + 3, &back,
             Align::Left);
    SceneObject& text = MakeText(scene, name + "Text", row.text, {38, 14}, {372, 96}, 17, style::kInk, kZ + 3,
                                 &back, Align::Left);
    text.text->bold = false;
}

void BuildPage(Scene& scene, const Page& page) {
    const std::string name = AboutPageName(page.number);
    const std::string close = std::string(kAboutCloseAction) + "(" + std::to_string(page.number) + ")";
    SceneObject& panel = MakeTableWindow(scene, name, page.title, kPageSize, close, kZ);
    for (int n = 0; n < int(std::size(page.rows)); ++n) BuildRow(scene, panel, name, n, page.rows[n]);
    MakeText(scene, name + "Farewell", page.farewell, {0, kRowsTop + kRowStep * 4 - 34}, {440, 36},
             style::kTextMedium - 4, style::kDesk, kZ + 2, &panel);
}

// A badge over the top right corner of a map button, hidden until the
// map's markers show it.
void BuildMarker(Scene& scene, const char* name, const char* buttonName) {
    SceneObject* button = scene.FindObject(buttonName);
    if (button == nullptr || !button->shape) return;
    const Vec2 half = button->shape->size * 0.5f;
    SceneObject& marker = MakeIcon(scene, name, "icon_marker.svg", {half.x - 6, -half.y + 6}, 30, button->z + 3, button);
    marker.active = false;
}

}  // namespace

bool AboutPageExists(int page) {
    return std::any_of(std::begin(kPages), std::end(kPages), [page](const Page& p) { return p.number == page; });
}

void BuildAboutPages(Scene& scene) {
    for (const Page& page : kPages) BuildPage(scene, page);
    BuildMarker(scene, kAboutMarker, kMapAboutButton);
    BuildMarker(scene, kFirstBlockMarker, kMapRewardsButton);
}

}  // namespace krugl
