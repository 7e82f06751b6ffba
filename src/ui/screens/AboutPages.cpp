/*
 * Builds the help pages from one constant table, where each entry holds a page's number, title,
 * four illustrated rows and a parting line, and becomes a window named after that number. The
 * existence check and the list of numbers read the same table, so a page added there is built and
 * reported without further changes. The last step also hangs two markers on the map's buttons,
 * which it finds by name, so the map must already be built.
 */
#include "ui/screens/AboutPages.h"

#include <algorithm>
#include <iterator>

#include "engine/Scene.h"
#include "ui/screens/InfoButtons.h"
#include "ui/screens/StageMapWindow.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Over the map and the other windows, under the notices.
constexpr int kZ = kWindowZ + 20;
// The height has to hold four rows and the farewell: measured from the centre, the rows span -316
// to 258 and the farewell 284 to 320, inside the half height of 360.
constexpr Vec2 kPageSize{492, 720};
// Centre of the first row, relative to the page's centre; negative is up. The others follow at
// -102, 44 and 190.
constexpr float kRowsTop = -248;
// The row height of 136 plus a gap of 10, so a taller row needs a larger step.
constexpr float kRowStep = 146;
constexpr Vec2 kRowSize{460, 136};

// One illustrated line of a page. The pointers refer to string literals, so nothing here owns or
// frees memory.
struct Row {
    const char* icon;
    const char* caption;
    const char* text;
};

// The number is the page's identity: it goes into the window's name and the closing action, so it
// must be unique in the table. All four rows must be filled, because a missing one would leave
// null pointers that BuildPage still passes on to BuildRow.
struct Page {
    int number;
    const char* title;
    Row rows[4];
    const char* farewell;
};

// Pages are found by their number field, not by their place in the table, so the order matters
// only to AboutPageNumbers, which returns it as it stands.
constexpr Page kPages[] = {
    {kBattleAboutPage,
     "Как сражаться",
     {{"icon_check.svg", "Ответ",
       "Набери ответ на кнопках с цифрами и нажми зелёную. Верно — и твоё заклинание летит прямо в монстра!"},
      {"icon_timer.svg", "Часики",
       "Полоска времени тает. Не успел или ошибся — монстр бьёт тебя. Верный ответ добавляет время."},
      {"btn_combo_off.svg", "Комбо",
       "Включи комбо: первый верный ответ заряжает, второй бьёт намного сильнее. Ошибка после заряда выключит комбо."},
      {"proj_fire_0.svg", "Заклинания",
       "Вода дарит больше времени, огонь бьёт сильнее, а воздух с каждым ударом подряд бьёт всё сильнее."}},
     "Смелее, ты справишься!"},
    {kHeroAboutPage,
     "Твой герой",
     {{"icon_level.svg", "Уровни",
       "Покупай уровни за круглы. Каждый уровень даёт +1 к одной силе, какую выберешь сам."},
      {"icon_hp.svg", "Живучесть", "Чем больше живучесть, тем больше у тебя здоровья. Монстрам будет труднее!"},
      {"proj_air_0.svg", "Интеллект", "Интеллект делает заклинания сильнее: монстры падают быстрее."},
      {"icon_croogl.svg", "Удача",
       "С удачей чаще выпадают удачные и критические удары, а из монстров сыплется больше круглов."}},
     "Расти и становись сильнее!"},
    {kPotionsAboutPage,
     "Зелья",
     {{"potion_hp.svg", "Здоровье", "Прибавляет здоровья, чтобы выдержать больше ударов."},
      {"potion_dmg.svg", "Сила", "Твои заклинания бьют сильнее."},
      {"potion_croogls.svg", "Круглы", "Из монстров падает больше круглов."},
      {"potion_speed.svg", "Скорость",
       "Больше времени на каждый ответ. Кнопки «+» и «−» выбирают, насколько сильным будет зелье."}},
     "Зелье действует 20 минут!"},
    {kScrollsAboutPage,
     "Свитки",
     {{"icon_scroll.svg", "Что это", "В свитках записаны хитрости: как считать в уме быстро и без ошибок."},
      {"icon_croogl.svg", "Покупка",
       "Каждый свиток стоит 50 круглов. Они открываются по порядку, один за другим."},
      {"world_zelenera.svg", "Зеленера", "Первые свитки — хитрости сложения."},
      {"world_chernozem.svg", "Чернозём", "Дальше — хитрости умножения."}},
     "Читай и становись мудрее!"},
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
    {kBonusesAboutPage,
     "Вечные бонусы",
     {{"icon_crystal.svg", "Навсегда",
       "Вечный бонус покупается за кристаллы один раз и работает всегда, даже без зелий."},
      {"icon_hp.svg", "Здоровье", "Бонус здоровья делает тебя крепче в каждом бою."},
      {"proj_fire_0.svg", "Урон и круглы", "Другие бонусы прибавляют силы ударам и круглов с монстров."},
      {"icon_star_badge.svg", "Улучшение",
       "Улучшение делает сильнее все твои бонусы сразу. Каждое следующее стоит дороже."}},
     "Копи кристаллы!"},
    {kWorldsAboutPage,
     "Миры",
     {{"world_zelenera.svg", "Зеленера", "Зелёный мир, где всё начинается. Здесь примеры на сложение и вычитание."},
      {"world_chernozem.svg", "Чернозём", "Снежный мир за Зеленерой. Здесь в примерах ждёт умножение."},
      {"icon_lock.svg", "Как попасть",
       "Чернозём откроет последний блок наград Зеленеры на «Легко». Открой его — и выбирай мир здесь."},
      {"icon_map.svg", "Свой путь", "У каждого мира своя карта, свои монстры и свои боссы."}},
     "Вперёд, к новым мирам!"},
    {kHeartsAboutPage,
     "Сердечки",
     {{"icon_heart.svg", "Три сердечка",
       "В каждый бой ты идёшь с тремя сердечками. Кончилось здоровье — теряешь одно и снова полон сил."},
      {"icon_heart_empty.svg", "Поражение",
       "Когда пропадёт последнее сердечко, бой проигран. Но после поражения можно сразу играть снова."},
      {"icon_debaf.svg", "Слабость",
       "После поражения герой ненадолго слабеет: меньше здоровья и урона. Это видно в меню."},
      {"icon_timer.svg", "Отдых",
       "Слабость пройдёт сама через несколько минут, даже когда игра закрыта. Или сними её сразу в меню."}},
     "Отдохни — и снова в бой!"},
};

// Builds row n, counted from 0, as a white plate with its icon, caption and text as children,
// placed relative to the plate's centre. Row 2 of page 4 gets the name "AboutPage4Row2", which
// prefixes its children's names too, so they stay distinct across pages.
void BuildRow(Scene& scene, SceneObject& panel, const std::string& page, int n, const Row& row) {
    const std::string name = page + "Row" + std::to_string(n);
    SceneObject& back = MakePanel(scene, name, {0, kRowsTop + kRowStep * n}, kRowSize, style::kWhite, 20, kZ + 2, &panel);
    back.shape->outline = style::kDesk;
    back.shape->outlineWidth = 2;
    MakeIcon(scene, name + "Icon", row.icon, {-184, 0}, 60, kZ + 3, &back);
    // The caption and the text share the column from -148 to 224, clear of the icon, which ends at
    // -154. The caption takes -62 to -34 in height and the text goes on from there to 62, within
    // the plate's half height of 68.
    MakeText(scene, name + "Caption", row.caption, {38, -48}, {372, 28}, 22, style::kDesk, kZ + 3, &back,
             Align::Left);
    SceneObject& text = MakeText(scene, name + "Text", row.text, {38, 14}, {372, 96}, 17, style::kInk, kZ + 3,
                                 &back, Align::Left);
    text.text->bold = false;
}

void BuildPage(Scene& scene, const Page& page) {
    const std::string name = AboutPageName(page.number);
    // The page number travels inside the action string, for example "Btn.BtnAboutClose(4)", so a
    // single handler can serve every page.
    const std::string close = std::string(kAboutCloseAction) + "(" + std::to_string(page.number) + ")";
    SceneObject& panel = MakeTableWindow(scene, name, page.title, kPageSize, close, kZ);
    for (int n = 0; n < int(std::size(page.rows)); ++n) BuildRow(scene, panel, name, n, page.rows[n]);
    // The slot after the last row, pulled up by 34: -248 + 584 - 34 = 302. The 4 here is the row
    // count of Page and must change with it.
    MakeText(scene, name + "Farewell", page.farewell, {0, kRowsTop + kRowStep * 4 - 34}, {440, 36},
             style::kTextMedium - 4, style::kDesk, kZ + 2, &panel);
}

// A badge over the top right corner of a map button, hidden until the
// map's markers show it.
void BuildMarker(Scene& scene, const char* name, const char* buttonName) {
    SceneObject* button = scene.FindObject(buttonName);
    // A button that is missing or has no shape gets no marker and no error, so a renamed button or
    // a wrong build order shows up only as an absent badge.
    if (button == nullptr || !button->shape) return;
    const Vec2 half = button->shape->size * 0.5f;
    // Set in by 6 from the corner: on a button of 60 by 60 the badge's centre is at (24, -24). As
    // the button's child it moves with it, and the z is taken from the button so that it draws
    // above it.
    SceneObject& marker = MakeIcon(scene, name, "icon_marker.svg", {half.x - 6, -half.y + 6}, 30, button->z + 3, button);
    marker.active = false;
}

}  // namespace

bool AboutPageExists(int page) {
    // A linear search is enough for so short a table. Negative and unknown numbers simply give
    // false.
    return std::any_of(std::begin(kPages), std::end(kPages), [page](const Page& p) { return p.number == page; });
}

std::vector<int> AboutPageNumbers() {
    std::vector<int> numbers;
    for (const Page& page : kPages) numbers.push_back(page.number);
    return numbers;
}

// Must run after the screens whose buttons it decorates, since the markers look theirs up by name.
void BuildAboutPages(Scene& scene) {
    for (const Page& page : kPages) BuildPage(scene, page);
    BuildMarker(scene, kAboutMarker, kMapAboutButton);
    BuildMarker(scene, kFirstBlockMarker, kMapRewardsButton);
    BuildInfoButtons(scene);
}

}  // namespace krugl
