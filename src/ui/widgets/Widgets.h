/*
 * Declares the builders that add a panel, text, icon or button to a scene. Each returns the new
 * object, so the caller can change it further or pass its address as the parent of the next piece.
 */
#pragma once
#include <string>

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace krugl {

class Scene;

// Builders of the screen's usual pieces, in screen pixels (centre, size).
SceneObject& MakePanel(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, Color fill,
                       float radius, int z, SceneObject* parent = nullptr);
SceneObject& MakeText(Scene& scene, const std::string& name, const std::string& text, Vec2 centre,
                      Vec2 box, int fontSize, Color color, int z, SceneObject* parent = nullptr,
                      Align align = Align::Center);
// The icon is square: `size` is its width and its height.
SceneObject& MakeIcon(Scene& scene, const std::string& name, const std::string& image, Vec2 centre,
                      float size, int z, SceneObject* parent = nullptr);
SceneObject& MakeButton(Scene& scene, const std::string& name, Vec2 centre, Vec2 size, Color face,
                        const std::string& action, const std::string& key, int z, SceneObject* parent = nullptr);

}  // namespace krugl
