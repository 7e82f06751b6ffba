#include "ui/screens/AdNotices.h"

#include "engine/Scene.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Above every window of the game, which lie from 40 to 60.
constexpr int kNoticeZ = 70;

struct Notice {
    const char* name;
    const char* title;
    const char* text;
    const char* closeAction;
};

constexpr Notice kNotices[] = {
    {kNoAdWindow, "Пока пусто", "Сейчас рекламы нет.\nПопробуй чуть позже!", "RewardedAdMob.OpenCloseNoAdWindow"},
    {kNoAdWindowTime, "Минутку!", "Реклама была совсем недавно.\nОтдохни немного\nи попробуй снова!",
     "RewardedAdMob.OpenCloseNoAdWindowTime"},
};

void BuildNotice(Scene& scene, const Notice& notice) {
    const std::string name = notice.name;
    SceneObject& panel = MakeWindow(scene, name, {420, 320}, kNoticeZ);
    MakeText(scene, name + "Title", notice.title, {0, -104}, {380, 56}, 40, style::kInk, kNoticeZ + 2, &panel);
    MakeText(scene, name + "Text", notice.text, {0, -16}, {380, 110}, style::kTextSmall, style::kInk, kNoticeZ + 2,
             &panel);
    MakeCaptionButton(scene, name + "Close", "Хорошо", {0, 100}, {240, 68}, style::kCheck, notice.closeAction,
                      "Return Escape", panel, kNoticeZ + 2);
}

}  // namespace

void BuildAdNotices(Scene& scene) {
    for (const Notice& notice : kNotices) BuildNotice(scene, notice);
}

}  // namespace krugl
