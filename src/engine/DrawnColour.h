#pragma once
#include "engine/SceneObject.h"

namespace krugl {

// The colour an object is drawn in: its tint times its button's colour,
// its alpha with the animated look's and its fade. At alpha 0 nothing of
// the object is drawn, its text neither.
inline Color DrawnColour(const SceneObject& object) {
    Color colour = object.tint;
    if (object.button) colour = colour * (object.button->interactable ? object.button->color
                                                                     : object.button->disabledColor);
    colour.a *= object.LookAlpha();
    auto fade = object.material.find("_Fade");
    if (fade != object.material.end()) colour.a *= fade->second;
    return colour;
}

}  // namespace krugl
