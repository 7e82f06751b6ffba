#pragma once
#include <string>

#include "engine/SceneObject.h"

namespace krugl {

// Edits of an object that may be missing (its lookup has told of the miss)
// or may lack the part: then they do nothing.
inline void SetText(SceneObject* object, const std::string& text) {
    if (object != nullptr && object->text) object->text->text = text;
}

inline void SetUsable(SceneObject* button, bool usable) {
    if (button != nullptr && button->button) button->button->interactable = usable;
}

inline void Show(SceneObject* object, bool shown) {
    if (object != nullptr) object->active = shown;
}

}  // namespace krugl
