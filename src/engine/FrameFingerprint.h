#pragma once
#include <cstdint>

namespace krugl {

class Scene;
class SceneObject;

// A hash of everything that decides the scene's picture: each drawn
// object's place, size, picture, shape, text, fill and colour in drawing
// order, the camera, the lights and the weather; what a screen cover
// hides is left out. Two frames with the same fingerprint look the same,
// so the second need not be drawn.
std::uint64_t FrameFingerprint(const Scene& scene);
// The same for one shown object alone; it does not count the camera.
std::uint64_t ObjectFingerprint(const SceneObject& object);

}  // namespace krugl
