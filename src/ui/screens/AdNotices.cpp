/*
 * Builds the two advert notices from a small table, each a titled message with one button that
 * closes it. The button calls back into RewardedAdMob, which also opens the notices, so no state
 * is kept here.
 */
#include "ui/screens/AdNotices.h"

#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

struct Notice {
    const char* name;
    const char* title;
    const char* text;
    const char* closeAction;
};

// Each closing action must name the method that flips its own window.
constexpr Notice kNotices[] = {
    {kNoAdWindow, "Пока пусто", "Сейчас рекламы нет.\nПопробуй чуть позже!", "RewardedAdMob.OpenCloseNoAdWindow"},
    {kNoAdWindowTime, "Минутку!", "Реклама была совсем недавно.\nОтдохни немного\nи попробуй снова!",
     "RewardedAdMob.OpenCloseNoAdWindowTime"},
};

void BuildNotice(Scene& scene, const Notice& notice) {
    const std::string name = notice.name;
    SceneObject& panel = MakeNotice(scene, name, notice.title, 40, notice.text);
    // Both Return and Escape are bound to the button, as it is the notice's single way out.
    MakeCaptionButton(scene, name + "Close", "Хорошо", {0, 100}, {240, 68}, style::kCheck, notice.closeAction,
                      "Return Escape", panel, kNoticeZ + 2);
}

}  // namespace

void BuildAdNotices(Scene& scene) {
    for (const Notice& notice : kNotices) BuildNotice(scene, notice);
}

}  // namespace krugl
