/*
 * Builds the boss fight's advert offer once, as a hidden panel whose picture, text and button are
 * its children and so come and go with it.
 */
#include "ui/screens/BossOffer.h"

#include "engine/Scene.h"
#include "ui/scenery/Animations.h"
#include "ui/screens/RewardNotice.h"
#include "ui/widgets/Style.h"
#include "ui/widgets/Widgets.h"
#include "ui/widgets/WindowFrame.h"

namespace krugl {
namespace {

// Left of the monster's panel, over the player's head.
constexpr Vec2 kAt{126, 266};
constexpr Vec2 kSize{236, 72};
constexpr int kZ = 10;  // with the monster's panel, under every window

}  // namespace

void BuildBossOffer(Scene& scene) {
    SceneObject& offer = MakePanel(scene, kAdLoot, kAt, kSize, style::kPanel, 20, kZ);
    offer.shape->outline = style::kGold;
    offer.shape->outlineWidth = 3;
    offer.shape->shadow = true;
    offer.AddAnimator().SetController(PanelAnimations());
    MakeIcon(scene, kAdLootElement, kCrystalIcon, {-90, 0}, 40, kZ + 1, &offer);
    // The box spans -68 to 16, between the picture, which ends at -70, and the button, which
    // starts at 20; longer text shrinks instead of running under them.
    MakeText(scene, kAdLootText, "", {-26, 0}, {84, 40}, 22, style::kGold, kZ + 1, &offer).text->shrinkToFit = true;
    SceneObject& take = MakeCaptionButton(scene, kAdLootButton, "Взять", {66, 0}, {92, 52}, style::kCheck,
                                          "RewardedAdMob.ShowRewardedAd(1)", "", offer, kZ + 1);
    scene.FindObject(CaptionName(kAdLootButton))->text->fontSize = 22;
    take.shape->radius = 16;
    offer.active = false;
}

}  // namespace krugl
