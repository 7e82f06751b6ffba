#pragma once

namespace krugl {

// What the fight, the hearts and the adverts need from the windows and
// the HUD, and nothing more.
class WindowsForBattle {
public:
    enum class Window { Menu, SessionEnd, ContinueOffer, Shop };

    virtual bool IsOpen(Window window) const = 0;
    // The stage is ending: the end window is on its way.
    virtual void SessionEndComing() = 0;
    virtual void ShowSessionEnd() = 0;
    virtual void OfferToContinue() = 0;
    virtual void ContinueAfterDeath() = 0;
    virtual void ShowFirstDeath() = 0;
    virtual void ShowFirstAnswerHint() = 0;
    // Full hearts again: "again" is pressable, "next" too when the stage
    // is passed.
    virtual void HeartsRefilled(bool nextStageOpen) = 0;
    virtual void LockNextStage() = 0;

    virtual void RefreshHud() = 0;
    virtual void RefreshMenu() = 0;
    virtual void RefreshPortrait() = 0;
    // The character sheet, the HUD and the menu after a level or a purchase.
    virtual void RefreshCharacter() = 0;
    virtual void ShowHearts(int hearts) = 0;
    virtual void ShowEndHitPoints(float hitPoints, float maxHitPoints) = 0;
    virtual void ShowCrystals(int crystals) = 0;
    virtual void TellNoCrystals() = 0;
    virtual void TellNoCroogls() = 0;
    // A refused croogl purchase offered for crystals; its price and what it
    // buys are written by the offer.
    virtual void ShowCrystalOffer() = 0;
    virtual void CloseCrystalOffer() = 0;
    // The buff and debuff indicators after a purchase, a potion's end or
    // the debuff's start or lift.
    virtual void RefreshBuffIndicators() = 0;

protected:
    ~WindowsForBattle() = default;
};

}  // namespace krugl
