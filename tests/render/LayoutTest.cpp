#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "battle/FightKit.h"
#include "platform/sdl/TextCache.h"

using namespace krugl;

namespace {

using Rect = Scene::Rect;

bool Inside(const Rect& inner, const Rect& outer, float marginX, float marginY) {
    return inner.min.x >= outer.min.x + marginX && inner.min.y >= outer.min.y + marginY &&
           inner.min.x + inner.size.x <= outer.min.x + outer.size.x - marginX &&
           inner.min.y + inner.size.y <= outer.min.y + outer.size.y - marginY;
}

// The gap between two rectangles; negative when they overlap.
float Gap(const Rect& a, const Rect& b) {
    const float across = std::max(b.min.x - (a.min.x + a.size.x), a.min.x - (b.min.x + b.size.x));
    const float down = std::max(b.min.y - (a.min.y + a.size.y), a.min.y - (b.min.y + b.size.y));
    return std::max(across, down);
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.min.x)) + "," + std::to_string(int(r.min.y)) + " " +
           std::to_string(int(r.size.x)) + "x" + std::to_string(int(r.size.y)) + ")";
}

// The game's screen in a fight, and its texts measured in the game's font
// as the renderer lays them out.
struct Layout : ::testing::Test {
    FightKit kit;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_XRGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::string failure;
    std::unique_ptr<TextCache> texts = std::make_unique<TextCache>(renderer, KRUGL_ASSET_DIR "/fonts", &failure);

    ~Layout() override {
        texts.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }

    SceneObject& Object(const std::string& name) {
        SceneObject* object = kit.scene->FindObject(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    Rect Box(const std::string& name) { return kit.scene->ScreenRect(Object(name)); }

    // Where the text's letters are drawn: wrapped or shrunk in its box and
    // aligned in it. A wrapped text is as wide as its box; one that needs
    // no wrapping as wide as its letters.
    Rect Drawn(const SceneObject& object) {
        const Text& text = *object.text;
        const int wrap = int(std::lround(text.box.x));
        const TextCache::Rendered* rendered = texts->Get(text, wrap);
        if (rendered == nullptr) return {};
        const int height = rendered->height;
        int width = rendered->width;
        if (!text.shrinkToFit)
            if (const TextCache::Rendered* line = texts->Get(text, 0)) width = std::min(width, line->width);
        const Vec2 centre = object.WorldPosition(), scale = object.WorldScale();
        const float w = float(width) * scale.x, h = float(height) * scale.y;
        const float boxWidth = float(wrap) * scale.x;
        float left = centre.x - w / 2;
        if (text.align == Align::Left) left = centre.x - boxWidth / 2;
        if (text.align == Align::Right) left = centre.x + boxWidth / 2 - w;
        return {{left, centre.y - h / 2}, {w, h}};
    }
};

// Every caption on every button stays on its face, clear of the face's
// sides and of the icon shown with it: "Удвоить за рекламу" ran off its button and under
// its croogl.
TEST_F(Layout, EveryCaptionStaysOnItsButtonAndClearOfItsIcon) {
    ASSERT_TRUE(renderer != nullptr);
    int captions = 0;
    for (const SceneObject* button : kit.scene->Objects()) {
        if (!button->button || !button->shape) continue;
        const Rect face = kit.scene->ScreenRect(*button);
        for (const SceneObject* child : button->Children()) {
            if (!child->text || child->text->text.empty()) continue;
            ++captions;
            const Rect letters = Drawn(*child);
            ASSERT_TRUE(failure.empty()) << failure;
            EXPECT_TRUE(Inside(letters, face, 6, 0))
                << child->name << " " << Describe(letters) << " on " << button->name << " " << Describe(face);
            for (const SceneObject* icon : button->Children()) {
                if (!icon->sprite || !icon->active || !child->active) continue;
                EXPECT_GE(Gap(letters, kit.scene->ScreenRect(*icon)), 2)
                    << child->name << " " << Describe(letters) << " under " << icon->name;
            }
        }
    }
    EXPECT_GT(captions, 40);
}

// Panels of the battle screen that must not touch, with the room kept
// between them: the battle log ran into the monster's panel, the story's
// words into the portrait.
TEST_F(Layout, PanelsOfTheBattleScreenKeepApart) {
    const struct {
        const char *one, *other;
    } pairs[] = {
        {"HudBar", "BattleLog"},
        {"BattleLog", "MobPanel"},
        {"StageBanner", "MobPanel"},
        {"PlayerMonologueRing", "FirstMonologueText0"},
        {"PlayerMonologueRing", "LateMonologueText0"},
        {"FirstMonologueText0", "PlayerMonologueButton"},
    };
    for (const auto& pair : pairs)
        EXPECT_GE(Gap(Box(pair.one), Box(pair.other)), 8)
            << pair.one << " " << Describe(Box(pair.one)) << " / " << pair.other << " " << Describe(Box(pair.other));
}

// The player's words, wrapped in their narrower box, still end above the
// button that closes them.
TEST_F(Layout, EveryMonologueFitsItsBubble) {
    int monologues = 0;
    for (const SceneObject* object : kit.scene->Objects()) {
        if (!object->text || object->name.find("MonologueText") == std::string::npos) continue;
        ++monologues;
        const Rect letters = Drawn(*object);
        EXPECT_TRUE(Inside(letters, kit.scene->ScreenRect(*object), 0, 0))
            << object->name << " " << Describe(letters) << " in " << Describe(kit.scene->ScreenRect(*object));
    }
    EXPECT_GT(monologues, 8);
}

}  // namespace
